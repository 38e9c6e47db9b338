/*
 * Keeps files in a map and plays a disk that fails, dies or fills up at a chosen operation. Every
 * changing method asks nextOperation() once, which counts the call and decides its outcome;
 * reading methods neither count nor fail. Failed writes leave torn content behind, so a test can
 * see how the app copes with it.
 */
#include "support/FakeFileStorage.h"

FileStorage::Entry FakeFileStorage::entryAt(const QString &path) const
{
    const QMutexLocker locked(&m_lock.mutex);
    if (others.contains(path))
        return {Entry::Other};
    return files.contains(path) ? Entry{Entry::File, files.value(path).size()} : Entry{};
}

std::optional<QByteArray> FakeFileStorage::read(const QString &path, qint64 limit) const
{
    const QMutexLocker locked(&m_lock.mutex);
    return isFileOfAtMost(path, limit) ? std::optional(files.value(path)) : std::nullopt;
}

QStringList FakeFileStorage::list(const QString &folder) const
{
    const QMutexLocker locked(&m_lock.mutex);
    QStringList names;
    for (auto path = files.keyBegin(); path != files.keyEnd(); ++path) {
        // Only files directly in the folder count: "a/b/c.jpg" is listed as "c.jpg" for "a/b" and
        // not at all for "a".
        if (path->section(u'/', 0, -2) == folder)
            names << path->section(u'/', -1);
    }
    return names;
}

bool FakeFileStorage::write(const QString &path, const QByteArray &content)
{
    const QMutexLocker locked(&m_lock.mutex);
    const Outcome outcome = nextOperation();
    if (outcome == Outcome::Dead)
        return false;
    const bool works = outcome == Outcome::Works && !diskFull;
    others.remove(path);
    // A failed write has already replaced the old content: of 7 bytes the first 3 remain.
    files.insert(path, works ? content : content.first(content.size() / 2));
    writtenPaths << path;
    largestPiece = std::max(largestPiece, content.size());
    return works;
}

bool FakeFileStorage::writeInPieces(const QString &path, const Pieces &pieces)
{
    const QMutexLocker locked(&m_lock.mutex);
    const Outcome outcome = nextOperation();
    if (outcome == Outcome::Dead)
        return false;
    const bool works = outcome == Outcome::Works && !diskFull;
    QByteArray content;
    int piecesTaken = 0;
    bool refused = false;
    const bool made = pieces([&](QByteArrayView piece) {
        largestPiece = std::max(largestPiece, piece.size());
        // Pieces are counted only in a failing write. With two pieces of 4 bytes, the first is
        // kept whole and 2 bytes of the second, 6 in all.
        if (!works && ++piecesTaken == 2) {
            content.append(piece.first(piece.size() / 2));
            refused = true;
            return false;
        }
        content.append(piece);
        return true;
    });
    // The content ended before a second piece could be refused, so it is cut here.
    if (!works && !refused)
        content.truncate(content.size() / 2);
    others.remove(path);
    files.insert(path, content);
    writtenPaths << path;
    // Also false when `pieces` itself gives up; what it had handed over by then is stored all the
    // same.
    return works && made;
}

bool FakeFileStorage::rename(const QString &from, const QString &to)
{
    const QMutexLocker locked(&m_lock.mutex);
    // The operation is counted first, so renaming a missing file uses up a number too.
    if (nextOperation() != Outcome::Works || !exists(from))
        return false;
    // The target is replaced whichever kind it was, so a path never stands in both `files` and
    // `others`.
    if (others.remove(from)) {
        files.remove(to);
        others.insert(to);
    } else {
        others.remove(to);
        files.insert(to, files.take(from));
    }
    return true;
}

bool FakeFileStorage::remove(const QString &path)
{
    const QMutexLocker locked(&m_lock.mutex);
    if (nextOperation() != Outcome::Works)
        return false;
    files.remove(path);
    others.remove(path);
    return true;
}

bool FakeFileStorage::syncFolder(const QString &)
{
    const QMutexLocker locked(&m_lock.mutex);
    return nextOperation() == Outcome::Works;
}

void FakeFileStorage::failAt(int n)
{
    Q_ASSERT(n >= 1);
    // Operations are numbered from 0: after five of them, failAt(1) names number 5, which is the
    // next.
    m_breakAt = m_operations + n - 1;
    m_dies = false;
}

void FakeFileStorage::dieAt(int n)
{
    failAt(n);
    // Must follow failAt(), which clears it.
    m_dies = true;
}

void FakeFileStorage::fillAt(int n)
{
    Q_ASSERT(n >= 1);
    m_fillAt = m_operations + n - 1;
}

FakeFileStorage::Outcome FakeFileStorage::nextOperation()
{
    // Every call uses up a number, even after the disk has died.
    const int operation = m_operations++;
    if (operation == m_fillAt) {
        // Set before the caller looks at `diskFull`, so the n-th operation itself already meets
        // the full disk if it is a write.
        diskFull = true;
        m_fillAt.reset();
    }
    if (operation == m_breakAt)
        return Outcome::Fails;
    // The chosen operation fails once, leaving its traces; those after it work again, or do
    // nothing if the disk died.
    return m_dies && hasBroken() ? Outcome::Dead : Outcome::Works;
}
