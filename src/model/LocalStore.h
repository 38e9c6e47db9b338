#pragma once

#include "model/DataFiles.h"
#include "model/FileSet.h"
#include "model/NamedRecords.h"

#include <bitset>
#include <functional>
#include <memory>
#include <vector>

/// Loads the data files into the model and writes them back.
///
/// A save is a request that comes due 500 ms later. The first one due writes every file with an outstanding
/// request, all or nothing, so that records which refer to each other never part on the disk.
class LocalStore
{
public:
    explicit LocalStore(Model &model);

    /// True when the file was there and has been taken into the model.
    bool load(DataFile file);
    void loadAll();

    void requestSave(DataFile file, Resort resort = Resort::Yes);

    /// The write step, at once. True when nothing is left outstanding; a failure has been reported to the
    /// user.
    bool writeOutstanding();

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

    /// Charges a record that a load reads to the device's budget (DeviceBudget). True when it is taken: it
    /// fits, or it `mustStay`, as one that waits for the upload. A file with a record refused is set aside
    /// once the start has loaded what fits, and the refused are named in beyondBudget().
    bool chargeAtLoad(DataFile file, std::size_t charge, bool mustStay);
    NamedRecords &beyondBudget() { return m_beyondBudget; }

private:
    using Files = std::bitset<DataFiles::count>;

    bool openLocalFile(const DataFileRow &row, const QString &path);
    bool saveLocalFile(const DataFileRow &row);
    bool write(Files files);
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
    std::weak_ptr<bool> m_failureNotice; ///< Whether the failure has been told, while a handle lives.
};
