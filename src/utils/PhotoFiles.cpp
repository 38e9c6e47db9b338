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

bool photoFileExists(const TreatmentImageVO &photo)
{
    const auto path = photoPath(photo);
    return path && files().exists(*path);
}

bool holdsPhotoFile(const TreatmentImageVO &photo)
{
    const auto path = photoPath(photo);
    if (!path)
        return false;
    // An empty file, as a camera that ended mid-write leaves it, is no photo either.
    if (files().isFile(*path, 0)) {
        (void)files().setAside(*path);
        return false;
    }
    return files().holdsFile(*path, largestPhotoFile);
}

bool isPhotoFile(const TreatmentImageVO &photo)
{
    const auto path = photoPath(photo);
    return path && files().isFile(*path, largestPhotoFile);
}

bool deletePhotoFile(const TreatmentImageVO &photo)
{
    const auto path = photoPath(photo);
    // A folder at the name cannot be removed as a file; it is set aside, and nothing in it is lost. A file
    // that cannot be removed stays, and so does its record.
    return !path || files().remove(*path)
        || (files().entryAt(*path).kind == FileStorage::Entry::Other && files().setAside(*path));
}

bool isPhotoFileName(const QString &name)
{
    return name.endsWith(".jpg"_L1, Qt::CaseInsensitive) || name.endsWith(".jpg.tmp"_L1, Qt::CaseInsensitive);
}

void deleteAllPhotoFiles()
{
    const QStringList names = files().list(DataFiles::folder);
    for (const QString &name : names) {
        if (isPhotoFileName(name))
            files().remove(inDataFolder(name));
    }
}

void deleteUnnamedPhotoFiles(Model &model)
{
    QSet<QString> named;
    for (const auto &photo : model.treatmentImages.source())
        named << photo->fileName();
    for (const QString &kept : model.unsent.keptPhotoFiles())
        named << kept;
    const QStringList names = model.platform.files.list(DataFiles::folder);
    for (const QString &name : names) {
        // A draft is written, renamed and synced within one step of the app, so at a start it is left over.
        if (isPhotoFileName(name) && (!name.endsWith(".jpg"_L1) || !named.contains(name)))
            model.platform.files.remove(inDataFolder(name));
    }
}

} // namespace WendrixUtils
