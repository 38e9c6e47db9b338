#include "utils/PhotoFiles.h"

#include "model/Model.h"

using namespace Qt::StringLiterals;

namespace WendrixUtils {

namespace {

bool isPlainName(const QString &name)
{
    const auto isForbidden = [](QChar c) {
        return "/\\:"_L1.contains(c) || c.category() == QChar::Other_Control;
    };
    return !name.isEmpty() && !name.contains(".."_L1) && std::none_of(name.begin(), name.end(), isForbidden);
}

QString inDataFolder(const QString &name)
{
    return DataFiles::folder + u'/' + name;
}

FileStorage &files()
{
    return Model::getInstance()->platform.files;
}

} // namespace

std::optional<QString> photoPath(const TreatmentImageVO &photo)
{
    if (!isPlainName(photo.uuid))
        return std::nullopt;
    return inDataFolder(photo.fileName());
}

std::optional<QUrl> photoDownloadUrl(const TreatmentImageVO &photo)
{
    if (!photoPath(photo))
        return std::nullopt;
    return QUrl(Model::getInstance()->downloadURL + u'/'
                + QString::fromLatin1(QUrl::toPercentEncoding(photo.fileName())));
}

bool isAnythingAtPhotoName(const TreatmentImageVO &photo)
{
    const auto path = photoPath(photo);
    return path && files().exists(*path);
}

bool setAsideUnlessPhotoFile(const TreatmentImageVO &photo)
{
    const auto path = photoPath(photo);
    if (!path)
        return false;
    // An empty file, as a camera that ended mid-write leaves it, is no photo either.
    if (files().isEmptyFile(*path)) {
        (void)files().setAside(*path);
        return false;
    }
    return files().setAsideUnlessFile(*path, largestPhotoFile);
}

bool isShowablePhotoFile(const TreatmentImageVO &photo)
{
    const auto path = photoPath(photo);
    return path && files().isFileOfAtMost(*path, largestPhotoFile);
}

bool isWholePhotoFile(const TreatmentImageVO &photo)
{
    const auto path = photoPath(photo);
    const auto content = path ? files().read(*path, largestPhotoFile) : std::nullopt;
    return content && photoFormOf(*content) == PhotoForm::Whole;
}

namespace {

bool deleteFileAt(FileStorage &storage, const QString &path)
{
    // A folder at the name cannot be removed as a file; it is set aside, and nothing in it is lost. A file
    // that cannot be removed stays, and so does its record.
    return storage.remove(path)
        || (storage.entryAt(path).kind == FileStorage::Entry::Other && storage.setAside(path));
}

} // namespace

void deletePhotoFilesUnlessNamed(Model &model, const QStringList &fileNames)
{
    if (fileNames.isEmpty())
        return;
    QSet<QString> named;
    for (const auto &photo : model.treatmentImages.source())
        named << photo->fileName();
    const QStringList kept = model.unsent.keptPhotoFiles();
    for (const QString &name : fileNames) {
        if (!named.contains(name) && !kept.contains(name))
            (void)deleteFileAt(model.platform.files, inDataFolder(name));
    }
}

bool isPhotoFileName(const QString &name)
{
    return FileStorage::draftedPath(name).endsWith(".jpg"_L1, Qt::CaseInsensitive);
}

void deleteAllPhotoFiles()
{
    const QStringList names = files().list(DataFiles::folder);
    for (const QString &name : names) {
        if (isPhotoFileName(name))
            files().remove(inDataFolder(name));
    }
    // Else a loss of power could bring them back, and with them the photos of the practice left before.
    (void)files().syncFolder(DataFiles::folder);
}

void clearUnnamedPhotoFiles(Model &model, bool mayBeNamedAside)
{
    FileStorage &storage = model.platform.files;
    QSet<QString> named;
    for (const auto &photo : model.treatmentImages.source())
        named << photo->fileName();
    const QStringList kept = model.unsent.keptPhotoFiles();
    QStringList unnamed;
    QStringList drafts;
    QStringList stillKept;
    for (const QString &name : storage.list(DataFiles::folder)) {
        if (!isPhotoFileName(name) || named.contains(name))
            continue;
        if (kept.contains(name))
            stillKept << name;
        else if (FileStorage::isDraft(name))
            drafts << name;
        else
            unnamed << name;
    }
    // Names that do not reach the store stay kept for the run, and go before the next write of the data
    // files, which a failure stops.
    if (mayBeNamedAside) {
        model.unsent.keepPhotoFiles(kept + unnamed);
        return;
    }
    // A draft is written, renamed and synced within one step, so one found at a start was cut short. A photo
    // file that no photo names was written by a step that ended before its record was stored.
    for (const QString &name : std::as_const(drafts) + unnamed)
        storage.remove(inDataFolder(name));
    if (!drafts.isEmpty() || !unnamed.isEmpty())
        (void)storage.syncFolder(DataFiles::folder);
    if (stillKept.size() != kept.size())
        model.unsent.keepPhotoFiles(stillKept);
}

} // namespace WendrixUtils
