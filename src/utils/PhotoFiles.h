#pragma once

#include <QUrl>

#include <optional>

class Model;
class TreatmentImageVO;

namespace WendrixUtils {

/// The largest photo file that a download takes. The app stores photos of at most 1200 x 800 pixels, which
/// take 1.8 MiB at the most, as a JPEG of the finest quality.
inline constexpr qint64 largestPhotoFile = 16 << 20;

/// The photo's file in the file storage. The `uuid` may come from the server; one that could lead out of the
/// data folder gives no path, and the photo then counts as one without a file.
std::optional<QString> photoPath(const TreatmentImageVO &photo);

/// Where the server keeps the photo; none for a photo without a path.
std::optional<QUrl> photoDownloadUrl(const TreatmentImageVO &photo);

/// Whether anything stands at the photo's name, be it a photo or not; whoever reads it checks what it is.
bool isAnythingAtPhotoName(const TreatmentImageVO &photo);

/// Whether a photo file of its own stands at the photo's name, for a photo that the server holds. Whatever
/// else stands there, an empty file included, is set aside (FileStorage::isFileElseSetAside()), so that the
/// photo can be fetched anew.
bool isPhotoFileElseSetAside(const TreatmentImageVO &photo);

/// Whether the photo's file can be shown: a file of its own, no longer than a photo can be.
bool isShowablePhotoFile(const TreatmentImageVO &photo);

/// True when nothing is left at the photo's name. A link goes itself, never what it leads to; whatever
/// is no file and cannot be removed as one, such as a folder, is set aside.
bool deletePhotoFile(const TreatmentImageVO &photo);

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
