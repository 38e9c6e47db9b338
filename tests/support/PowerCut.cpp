/*
 * Carries changing operations out on the disk beneath while keeping a second account of what a
 * loss of power would leave there. begin() decides whether an operation is tracked, cut or
 * refused, touch() records the lasting state of a file's name, log() queues the change, and end()
 * marks the power as gone. syncFolder() moves queued changes into the lasting state; powerOn()
 * picks among the rest and rewrites the disk to match. So touch() has to come before the disk
 * changes, and end() after the logging.
 */
#include "support/PowerCut.h"

#include <limits>

namespace {

constexpr qint64 whole = std::numeric_limits<qint64>::max();

} // namespace

QString PowerCutStorage::Change::folder() const
{
    // A rename belongs to the folder that the file goes to: a/x renamed to b/y stays pending until
    // b is synced, and syncing a does not settle it.
    return (kind == Rename ? to : path).section(u'/', 0, -2);
}

// Changes still pending from an earlier call are forgotten, so what stands on the disk now counts
// as lasting. Seed 7, say, leaves 1 when divided by 3 and so keeps the oldest changes in order.
void PowerCutStorage::cutAt(int n, quint32 seed, Counts counts)
{
    const QMutexLocker locked(&m_lock);
    m_armed = true;
    m_cut = false;
    m_left = n;
    m_counts = std::move(counts);
    m_random.seed(seed);
    m_choice = Choice(seed % 3);
    m_cutOperation.reset();
    m_synced.clear();
    m_pending.clear();
    m_madeFolders.clear();
    m_lastingFolders.clear();
}

void PowerCutStorage::powerOn()
{
    const QMutexLocker locked(&m_lock);
    if (!m_armed)
        return;
    State kept = m_synced;
    QSet<QString> keptFolders = m_lastingFolders;
    const qsizetype turn = m_random.bounded(int(m_pending.size()) + 1);
    for (qsizetype change = 0; change < m_pending.size(); ++change) {
        bool isKept = false;
        switch (m_choice) {
        case Choice::EachOnItsOwn:
            isKept = coinFlip();
            break;
        case Choice::InOrder:
            isKept = change < turn;
            break;
        case Choice::OnlyTheNewest:
            isKept = change == m_pending.size() - 1;
            break;
        }
        // Applied oldest first, so a later kept change to the same name wins. A write queues a
        // removal and a creation: the first alone leaves no file, the second alone the new file,
        // and neither leaves the former one.
        if (isKept)
            apply(kept, keptFolders, m_pending[change]);
    }
    // With a folder goes all that has come into it.
    for (const QString &folder : std::as_const(m_madeFolders)) {
        if (keptFolders.contains(folder))
            continue;
        for (auto file = kept.begin(); file != kept.end(); ++file) {
            // The slash keeps a/b from taking a/bc along, while files at any depth below a/b go.
            if (file.key().startsWith(folder + u'/'))
                file.value().reset();
        }
    }
    for (auto file = kept.cbegin(); file != kept.cend(); ++file) {
        if (m_disk.read(file.key(), whole) == file.value())
            continue;
        if (file.value())
            (void)m_disk.write(file.key(), *file.value());
        else
            m_disk.remove(file.key());
    }
    m_armed = m_cut = false;
    m_counts = {};
    m_synced.clear();
    m_pending.clear();
    m_madeFolders.clear();
    m_lastingFolders.clear();
}

bool PowerCutStorage::makeFolder(const QString &folder)
{
    const Operation operation{Operation::MakeFolder, folder, {}};
    const Step step = begin(operation);
    if (step == Step::Untracked)
        return m_disk.makeFolder(folder);
    if (step == Step::Dead)
        return false;
    const bool cuts = step == Step::Cuts;
    // Asked before the disk makes them, since afterwards they would stand and none would count as
    // new.
    const QStringList missing = missingFolders(folder);
    const bool made = m_disk.makeFolder(folder);
    if (made)
        makeFolders(missing, cuts);
    end(step, operation);
    return made && !cuts;
}

bool PowerCutStorage::write(const QString &path, const QByteArray &content)
{
    const QMutexLocker locked(&m_lock);
    const Operation operation{Operation::Write, path, {}};
    const Step step = begin(operation);
    if (step == Step::Untracked)
        return m_disk.write(path, content);
    return writeTracked(step, operation, content, true);
}

bool PowerCutStorage::writeInPieces(const QString &path, const Pieces &pieces)
{
    const QMutexLocker locked(&m_lock);
    const Operation operation{Operation::Write, path, {}};
    const Step step = begin(operation);
    if (step == Step::Untracked)
        return m_disk.writeInPieces(path, pieces);
    if (step == Step::Dead)
        return false;
    // A cut amid any piece leaves a start of the pieces handed until then, and each such start is a start
    // of all of them.
    QByteArray content;
    // The pieces are gathered in full even when the cut falls here, because writeTracked() draws
    // the length of the start from them. If they fail midway, what they gave is still written, but
    // the caller gets false.
    const bool made = pieces([&content](QByteArrayView piece) {
        content.append(piece);
        return true;
    });
    return writeTracked(step, operation, content, made);
}

bool PowerCutStorage::writeTracked(Step step, const Operation &operation, const QByteArray &content,
                                   bool made)
{
    const QString &path = operation.path;
    if (step == Step::Dead)
        return false;
    touch(path);
    const bool cuts = step == Step::Cuts;
    // For ten bytes the draw runs from 0 to 10, so a cut may leave an empty file or a complete
    // one; the caller gets false either way.
    const QByteArray bytes =
        cuts ? content.first(qsizetype(m_random.bounded(qint64(content.size()) + 1))) : content;
    const bool stood = m_disk.exists(path);
    const QStringList missing = missingFolders(path.section(u'/', 0, -2));
    const bool written = m_disk.write(path, bytes);
    makeFolders(missing, cuts);
    // Whatever stood at the name goes first; the new file may be kept or lost after that.
    if (written || stood != m_disk.exists(path) || m_disk.isFileOfAtMost(path, whole))
        log({Change::Remove, path, {}, {}});
    if (written)
        log({Change::Create, path, {}, bytes});
    else if (m_disk.isFileOfAtMost(path, whole))
        log({Change::Create, path, {}, m_disk.read(path, whole)});
    end(step, operation);
    return written && !cuts && made;
}

bool PowerCutStorage::rename(const QString &from, const QString &to)
{
    const QMutexLocker locked(&m_lock);
    const Operation operation{Operation::Rename, from, to};
    const Step step = begin(operation);
    if (step == Step::Untracked)
        return m_disk.rename(from, to);
    if (step == Step::Dead)
        return false;
    touch(from);
    touch(to);
    const bool cuts = step == Step::Cuts;
    const Content moved = m_disk.read(from, whole);
    // Outside a cut nothing is drawn. A rename done at the cut is still only pending, so powerOn()
    // may undo it.
    const bool renamed = (!cuts || isDoneAtTheCut(Operation::Rename)) && m_disk.rename(from, to);
    if (renamed)
        log({Change::Rename, from, to, moved});
    end(step, operation);
    return renamed && !cuts;
}

bool PowerCutStorage::remove(const QString &path)
{
    const QMutexLocker locked(&m_lock);
    const Operation operation{Operation::Remove, path, {}};
    const Step step = begin(operation);
    if (step == Step::Untracked)
        return m_disk.remove(path);
    if (step == Step::Dead)
        return false;
    touch(path);
    const bool cuts = step == Step::Cuts;
    const bool removed = (!cuts || isDoneAtTheCut(Operation::Remove)) && m_disk.remove(path);
    if (removed)
        log({Change::Remove, path, {}, {}});
    end(step, operation);
    return removed && !cuts;
}

bool PowerCutStorage::syncFolder(const QString &folder)
{
    const QMutexLocker locked(&m_lock);
    const Operation operation{Operation::Sync, folder, {}};
    const Step step = begin(operation);
    if (step == Step::Untracked)
        return m_disk.syncFolder(folder);
    if (step == Step::Dead)
        return false;
    const bool cuts = step == Step::Cuts;
    const bool synced = (!cuts || isDoneAtTheCut(Operation::Sync)) && m_disk.syncFolder(folder);
    if (synced) {
        // Settled in order, so that the last change to a name stands in the lasting state. Changes
        // in other folders, even those within this one, stay pending.
        for (auto change = m_pending.begin(); change != m_pending.end();) {
            if (change->folder() == folder) {
                apply(m_synced, m_lastingFolders, *change);
                change = m_pending.erase(change);
            } else {
                ++change;
            }
        }
    }
    end(step, operation);
    return synced && !cuts;
}

PowerCutStorage::Step PowerCutStorage::begin(const Operation &operation)
{
    if (!m_armed)
        return Step::Untracked;
    if (m_cut)
        return Step::Dead;
    // Operations that m_counts turns down do not lower m_left. With n at 2 and only renames
    // counted, a write works, the first rename takes m_left to 1, and the second takes it to 0 and
    // is cut.
    if ((!m_counts || m_counts(operation)) && --m_left <= 0)
        return Step::Cuts;
    return Step::Works;
}

void PowerCutStorage::end(Step step, const Operation &operation)
{
    if (step != Step::Cuts)
        return;
    m_cut = true;
    m_cutOperation = operation;
    // Called through a copy, so that the callback may replace onCut itself. The change is logged
    // and m_cut set by then, so it may also call powerOn().
    if (const auto cut = onCut)
        cut();
}

// The power may go just before the operation, or just after it. Where only the newest change lasts, it is
// the change that the operation makes, and a sync has not been done.
bool PowerCutStorage::isDoneAtTheCut(Operation::Kind kind)
{
    return m_choice == Choice::OnlyTheNewest ? kind != Operation::Sync : coinFlip();
}

// What stands at a name the first time that it changes has been on the disk for good.
void PowerCutStorage::touch(const QString &path)
{
    // Later changes must not overwrite the entry, as the disk by then holds changes that may yet
    // be lost.
    if (!m_synced.contains(path))
        m_synced.insert(path, m_disk.read(path, whole));
}

void PowerCutStorage::log(Change change)
{
    m_pending << std::move(change);
}

/// The folders on the way to this one that do not stand yet, from the top.
QStringList PowerCutStorage::missingFolders(const QString &folder) const
{
    QStringList missing;
    for (QString each = folder; !each.isEmpty(); each = each.section(u'/', 0, -2)) {
        // A folder may show only by what it lists. For a/b/c where just a stands, the result is
        // a/b, then a/b/c.
        if (m_disk.exists(each) || !m_disk.list(each).isEmpty() || m_madeFolders.contains(each))
            break;
        missing.prepend(each);
    }
    return missing;
}

// Each is synced in its own folder before the next is made in it, so that a cut leaves the first of them.
void PowerCutStorage::makeFolders(const QStringList &folders, bool cuts)
{
    bool lasts = true;
    for (const QString &folder : folders) {
        m_madeFolders << folder;
        // Once one does not last, none below it does, and no further draw is made. Outside a cut
        // they all last.
        lasts = lasts && (!cuts || isDoneAtTheCut(Operation::Sync));
        if (lasts)
            m_lastingFolders.insert(folder);
        else
            log({Change::MakeFolder, folder, {}, {}});
    }
}

// Serves the lasting state at a sync and the copy in powerOn(). A missing file is stored as an
// entry without a value, not left out, so that powerOn() removes what the disk still holds there.
void PowerCutStorage::apply(State &state, QSet<QString> &folders, const Change &change)
{
    switch (change.kind) {
    case Change::MakeFolder:
        folders.insert(change.path);
        break;
    case Change::Create:
        state.insert(change.path, change.content);
        break;
    case Change::Rename:
        // A rename that lasts takes the file along, whether or not its creation has lasted.
        state.insert(change.path, std::nullopt);
        state.insert(change.to, change.content);
        break;
    case Change::Remove:
        state.insert(change.path, std::nullopt);
        break;
    }
}
