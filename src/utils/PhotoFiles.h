#pragma once

#include <QImage>
#include <QUrl>

#include <optional>

class Model;
class TreatmentImageVO;

/// What a photo file is: its name, the name of its draft, whether it holds a whole photo, and how it is
/// decoded. The camera writes it, the viewer shows it, the upload sends it and the download stores it, and
/// each judges it here.
namespace WendrixUtils {

/// The largest photo file that a download takes. The app stores photos of at most 1200 x 800 pixels, which
/// take 1.8 MiB at the most, as a JPEG of the finest quality.
inline constexpr qint64 largestPhotoFile = 16 << 20;

/// A picture of 16 million pixels; a photo file that claims more is no photo of the practice.
inline constexpr qint64 largestPhotoPixels = 16 << 20;

/// What the camera app may deliver, before the app brings it down to a photo's size: 512 MiB decoded.
inline constexpr qint64 largestCameraPixels = qint64(128) << 20;

/// What the bytes of a photo file are.
enum class PhotoForm {
    Whole, ///< A JPEG whose picture data decode to the last line: the one form that is stored or sent.
    Empty,
    CutShort, ///< Its picture data stop before the last line, whatever marker follows them.
    Damaged,  ///< The decoder reports corrupt picture data.
    TooManyPixels,
    NoJpeg, ///< No JPEG, or one whose headers are cut or broken.
};

/// Decodes the picture data to the last line without keeping the picture, bounded in memory and time by
/// largestPhotoPixels. A photo is whole only when the decoder meets neither a marker nor the end of the file
/// before the last line, and reports no fault of the data; the end marker after the picture data may be
/// missing, as some encoders write it. Any thread may call it.
PhotoForm photoFormOf(QByteArrayView content);

/// Why a photo file of this form is neither sent nor stored, as the alerts' details say it:
/// "klaue.jpg: leere Datei". Empty for a whole one.
QString whyNoPhoto(const QString &fileName, PhotoForm form);

/// The picture of a whole photo file, upright; a null one for any other.
QImage decodePhoto(const QByteArray &content);

/// The picture that the camera app delivered, in any format that Qt reads, upright; a null one for bytes
/// that are none or claim more than largestCameraPixels. Any thread may call it.
QImage decodeCameraPicture(const QByteArray &content);

/// The photo's file in the file storage. The `uuid` may come from the server; one that could lead out of the
/// data folder gives no path, and the photo then counts as one without a file.
std::optional<QString> photoPath(const TreatmentImageVO &photo);

/// Where the server keeps the photo; none for a photo without a path.
std::optional<QUrl> photoDownloadUrl(const TreatmentImageVO &photo);

/// Whether anything stands at the photo's name, be it a photo or not; whoever reads it checks what it is.
bool isAnythingAtPhotoName(const TreatmentImageVO &photo);

/// Sets aside whatever stands at the photo's name unless it is a photo file of its own, an empty file
/// included (FileStorage::setAsideUnlessFile()), so that the photo can be fetched anew; says whether such a
/// file stands there. For a photo that the server holds.
bool setAsideUnlessPhotoFile(const TreatmentImageVO &photo);

/// Whether the photo's file can be shown: a file of its own, no longer than a photo can be.
bool isShowablePhotoFile(const TreatmentImageVO &photo);

/// Whether the photo's file is a whole photo (photoFormOf()), which the viewer shows and the upload sends.
bool isWholePhotoFile(const TreatmentImageVO &photo);

/// Removes the files of these names, but not one that a photo names or that is kept on purpose
/// (UnsentRecords::keptPhotoFiles()). A link goes itself, never what it leads to; whatever is no file and
/// cannot be removed as one, such as a folder, is set aside. Called once the records are out of the images
/// file (LocalStore::removeFileOnceWritten()).
void deletePhotoFilesUnlessNamed(Model &model, const QStringList &fileNames);

/// Whether the name in the data folder is that of a photo file, or of its draft while it is written.
bool isPhotoFileName(const QString &name);

/// Removes every photo file and draft of the data folder, for good.
void deleteAllPhotoFiles();

/// Called at the start, once every data file has been read. Removes the drafts of photo files, which an end
/// of the app amid a write leaves, and the photo files that no photo names, which an end between a file
/// and its record leaves, but never one that was kept on purpose (UnsentRecords::keptPhotoFiles()), as the
/// file of a photo that the start left out is. Where a data file has been set aside, that file may name any
/// of them: then none is removed, and those that no photo names are kept on purpose from now on.
void clearUnnamedPhotoFiles(Model &model, bool mayBeNamedAside);

} // namespace WendrixUtils
