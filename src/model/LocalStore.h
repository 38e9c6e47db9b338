#pragma once

#include "model/DataFiles.h"
#include "model/FileSet.h"
#include "model/NamedRecords.h"

#include "model/BusyState.h"

#include <atomic>
#include <bitset>
#include <functional>
#include <memory>
#include <thread>
#include <variant>
#include <vector>

/// Loads the data files into the model and writes them back.
///
/// A save is a request that comes due 500 ms later. The first one due writes every file with an outstanding
/// request, all or nothing, so that records which refer to each other never part on the disk.
///
/// The lists keep their records encoded in parts, of which a save encodes only those that have changed
/// (RecordList::encodeChangedParts()). Off the main thread, as the app saves, those are encoded a slice at a
/// time between events; once none is left, the files' contents are taken as they stand at that moment, in
/// parts that no one changes, and a thread of its own splices and writes them while the app goes on. What
/// is changed meanwhile waits for the next save.
class LocalStore
{
public:
    explicit LocalStore(Model &model);
    ~LocalStore();

    enum class Saving {
        AtOnce,           ///< The write step encodes and writes on the main thread, as a test wants.
        OffTheMainThread, ///< As the app saves.
    };
    void setSaving(Saving saving) { m_saving = saving; }

    /// The most bytes that the main thread encodes between two events, off the main thread: about a
    /// millisecond's work.
    static constexpr qsizetype encodingPerTurn = 256 << 10;
    void setEncodingPerTurn(qsizetype bytes) { m_encodingPerTurn = bytes; }

    /// True when the file was there and has been taken into the model.
    bool load(DataFile file);
    void loadAll();

    void requestSave(DataFile file, Resort resort = Resort::Yes);

    /// The write step, at once, after the save under way has landed. True when nothing is left outstanding;
    /// a failure has been reported to the user.
    bool writeOutstanding();

    /// Whether a save has begun that has not landed yet.
    bool isSaving() const { return m_encoding || m_underWay; }

    /// Whether the lists' parts are still being encoded after the start, off the main thread, so that the
    /// first save after it need not encode them all.
    bool isEncodingAhead() const { return m_encodingAhead; }

    /// Waits for the files that a thread is writing, and takes in how that went. False when it failed.
    bool awaitSaveUnderWay();

    /// While a copy of the handle lives, only the first failed write is told to the user. A synchronisation
    /// writes at many of its steps, and one broken disk is one message. A save asked for meanwhile keeps the
    /// handle until its write step has run.
    using FailureNotice = std::shared_ptr<const void>;
    [[nodiscard]] FailureNotice tellFailureOnce();
    /// Tells the user that a write failed: the data files' or a value of the key-value store that a later
    /// step relies on (KeyValues).
    void reportFailure();

    /// Settles a record that a data file held under the key of another of its records, once every file is
    /// loaded, as what refers to the key lies in other files. Names it in `leftOut` where it is left out;
    /// not where it stays with a key of its own, or was only an older copy.
    using Twin =
        std::function<void(const DataFiles::References &referred, DataFiles::LeftOutAtStart &leftOut)>;
    void noteTwin(DataFile file, Twin settle);

    /// Removes the photo's file once a write of the images file that no longer names the photo has landed, so
    /// that an end of the app before that finds the photo with its picture; a start removes a file that a
    /// cut left behind it (WendrixUtils::clearUnnamedPhotoFiles()). A photo that is named again meanwhile, as
    /// a restored one, keeps its file. Asks for that write.
    void removeFileOnceWritten(const TreatmentImageVO &photo);

    /// Charges a record that a load reads to the device's budget (DeviceBudget). True when it is taken: it
    /// fits, or it `mustStay`, as one that waits for the upload. A file with a record refused is set aside
    /// once the start has loaded what fits, and the refused are named in beyondBudget().
    bool chargeAtLoad(DataFile file, std::size_t charge, bool mustStay);
    NamedRecords &beyondBudget() { return m_beyondBudget; }

private:
    using Files = std::bitset<DataFiles::count>;

    /// What a file is to hold, in a form that no one changes: its bytes, or the parts of its list.
    struct Content
    {
        QString path;
        std::variant<QByteArray, amf::ListParts> bytes;
    };
    using Contents = std::vector<Content>;

    /// A request's share of the save that writes it.
    struct Waiting
    {
        BusyCall busy;
        FailureNotice notice;
    };

    /// What the writing thread hands back. It is done once `landed` is set, whatever met it on its way.
    struct Writing
    {
        std::atomic<bool> landed = false;
        bool written = false;
    };

    /// The save under way. Its thread writes the files and ends; the main thread joins it where it lands,
    /// so that no thread of a save outlives the store, nor does any wait for one that never began.
    struct UnderWay
    {
        quint64 serial = 0;
        std::shared_ptr<Writing> writing;
        std::thread thread;
        Files files;
        Files afterWrite;
        std::vector<Waiting> waiting;
        QStringList letGo; ///< The photo files that go once these files have landed.
    };

    bool openLocalFile(const DataFileRow &row, const QString &path);
    void saveDue(Waiting waiting, quint64 step);
    void encodeSlice();
    void encodeAhead();
    bool encodeChangedParts(Files files, qsizetype budget);
    std::optional<Contents> contentsOf(Files files);
    void beginWriting();
    void land(quint64 serial);
    QStringList takeLetGo(Files files);
    void finish(Files files, Files afterWrite, bool written, const QStringList &letGo);
    static bool writeFiles(FileSet &fileSet, const Contents &contents);
    static void writeOnItsThread(FileSet &fileSet, const Contents &contents, Writing &writing,
                                 const std::function<void()> &land);
    bool landUnderWay();
    bool setAsideIfDamaged(const DataFileRow &row);
    void recoverFromDamage();
    void reportBeyondBudget(const QStringList &setAside);
    void settleTwins();

    Model &m_model;
    FileSet m_fileSet;
    bool m_loaded = false;
    Files m_outstanding;
    Files m_afterWriteDue;
    Files m_damaged;           ///< Unreadable or beyond the budget, and still under their own name.
    Files m_beyond;            ///< Of those, the files loaded as far as the budget goes.
    std::size_t m_charged = 0; ///< What the lists loaded take of the budget.
    NamedRecords m_beyondBudget;
    std::vector<std::pair<DataFile, Twin>> m_twins;
    quint64 m_writeSteps = 0;
    bool m_failureTold = false; ///< The failure of the save under way has been told where it was met.
    std::weak_ptr<bool> m_failureNotice; ///< Whether the failure has been told, while a handle lives.

    Saving m_saving = Saving::AtOnce;
    qsizetype m_encodingPerTurn = encodingPerTurn;
    bool m_encoding = false; ///< Slices of the next save's encoding are under way.
    bool m_encodingAhead = false;
    quint64 m_turns = 0;     ///< Of the encoding; a slice of an earlier one is dropped.
    bool m_dueAgain = false; ///< A request came due while the files were being written.
    std::vector<Waiting> m_waiting;
    std::optional<UnderWay> m_underWay;
    QStringList m_letGo; ///< Photo files whose records the next write of the images file leaves out.
    quint64 m_serials = 0;
};
