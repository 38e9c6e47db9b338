#include "support/FakeFileStorage.h"

FileStorage::Entry FakeFileStorage::entryAt(const QString &path) const
{
    if (others.contains(path))
        return {Entry::Other};
    return files.contains(path) ? Entry{Entry::File, files.value(path).size()} : Entry{};
}

std::optional<QByteArray> FakeFileStorage::read(const QString &path, qint64 limit) const
{
    return isFile(path, limit) ? std::optional(files.value(path)) : std::nullopt;
}

QStringList FakeFileStorage::list(const QString &folder) const
{
    QStringList names;
    for (auto path = files.keyBegin(); path != files.keyEnd(); ++path) {
        if (path->section(u'/', 0, -2) == folder)
            names << path->section(u'/', -1);
    }
    return names;
}

bool FakeFileStorage::write(const QString &path, const QByteArray &content)
{
    const Outcome outcome = nextOperation("write", path);
    if (outcome == Outcome::Dead)
        return false;
    const bool works = outcome == Outcome::Works && !diskFull;
    qsizetype kept = works ? content.size() : content.size() / 2;
    // Power may go at any byte.
    if (outcome == Outcome::Fails && m_cuts)
        kept = qsizetype(m_random.bounded(qint64(content.size()) + 1));
    // Whatever stood at the name goes first, which a cut may keep while it loses the new file.
    others.remove(path);
    log({Change::Remove, path, {}, {}});
    files.insert(path, content.first(kept));
    log({Change::Create, path, {}, files.value(path)});
    writtenPaths << path;
    return works;
}

bool FakeFileStorage::rename(const QString &from, const QString &to)
{
    const Outcome outcome = nextOperation("rename", to);
    // A cut may fall after the rename has been done, and before it was reported.
    const bool cutAfterwards = outcome == Outcome::Fails && m_cuts && m_random.bounded(2) == 0;
    if ((outcome != Outcome::Works && !cutAfterwards) || !exists(from))
        return false;
    if (others.remove(from)) {
        files.remove(to);
        others.insert(to);
    } else {
        others.remove(to);
        files.insert(to, files.take(from));
    }
    log({Change::Rename, from, to, {}});
    return outcome == Outcome::Works;
}

bool FakeFileStorage::remove(const QString &path)
{
    const Outcome outcome = nextOperation("remove", path);
    const bool cutAfterwards = outcome == Outcome::Fails && m_cuts && m_random.bounded(2) == 0;
    if (outcome != Outcome::Works && !cutAfterwards)
        return false;
    files.remove(path);
    others.remove(path);
    log({Change::Remove, path, {}, {}});
    return outcome == Outcome::Works;
}

bool FakeFileStorage::syncFolder(const QString &folder)
{
    const Outcome outcome = nextOperation("sync", folder);
    const bool cutAfterwards = outcome == Outcome::Fails && m_cuts && m_random.bounded(2) == 0;
    if (outcome != Outcome::Works && !cutAfterwards)
        return false;
    takeOverPlantedFiles();
    for (auto change = m_unsynced.begin(); change != m_unsynced.end();) {
        if (change->folder() != folder) {
            ++change;
            continue;
        }
        apply(m_synced, *change);
        change = m_unsynced.erase(change);
    }
    return outcome == Outcome::Works;
}

void FakeFileStorage::failAt(int n)
{
    m_breakAt = m_operations + n;
    m_dies = false;
    m_cuts = false;
}

void FakeFileStorage::dieAt(int n)
{
    failAt(n);
    m_dies = true;
}

void FakeFileStorage::cutAt(int n, quint32 seed)
{
    dieAt(n);
    m_cuts = true;
    m_random.seed(seed);
    m_cutOperation = {};
}

void FakeFileStorage::powerOn()
{
    takeOverPlantedFiles();
    QMap<QString, QByteArray> kept = m_synced;
    for (const Change &change : std::as_const(m_unsynced)) {
        if (m_random.bounded(2) == 0)
            apply(kept, change);
    }
    m_unsynced.clear();
    files = m_synced = m_expected = kept;
    m_cuts = m_dies = false;
    repair();
}

FakeFileStorage::Outcome FakeFileStorage::nextOperation(const char *kind, const QString &path)
{
    takeOverPlantedFiles();
    const int operation = m_operations++;
    if (operation == m_breakAt) {
        if (m_cuts)
            m_cutOperation = {QString::fromLatin1(kind), path};
        return Outcome::Fails;
    }
    return m_dies && hasBroken() ? Outcome::Dead : Outcome::Works;
}

void FakeFileStorage::log(Change change)
{
    m_unsynced << std::move(change);
    m_expected = files;
}

// A test that puts a file in place by itself means a file that has long been on the disk.
void FakeFileStorage::takeOverPlantedFiles()
{
    if (files.size() == m_expected.size()
        && std::equal(files.cbegin(), files.cend(), m_expected.cbegin(),
                      [](const auto &a, const auto &b) {
                          return a.constData() == b.constData() && a.size() == b.size();
                      })
        && std::equal(files.keyBegin(), files.keyEnd(), m_expected.keyBegin())) {
        return;
    }
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const auto expected = m_expected.constFind(file.key());
        if (expected == m_expected.cend() || expected->constData() != file->constData()
            || expected->size() != file->size())
            m_synced.insert(file.key(), file.value());
    }
    for (auto file = m_expected.keyBegin(); file != m_expected.keyEnd(); ++file) {
        if (!files.contains(*file))
            m_synced.remove(*file);
    }
    m_expected = files;
}

void FakeFileStorage::apply(QMap<QString, QByteArray> &files, const Change &change)
{
    switch (change.kind) {
    case Change::Create:
        files.insert(change.path, change.content);
        break;
    case Change::Rename:
        if (files.contains(change.path))
            files.insert(change.to, files.take(change.path));
        break;
    case Change::Remove:
        files.remove(change.path);
        break;
    }
}
