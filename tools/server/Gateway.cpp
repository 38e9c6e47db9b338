/*
 * Turns a decoded AMF request into the bytes of its answer. Gateway::answer looks the operation up
 * in one static table, checks the number and kind of the arguments against the parameters listed
 * there, and only then calls the operation's function. Those functions index and convert their
 * arguments without checking them again, so a table row has to describe what its function reads.
 * Lists are read from the ledger's practice, while uploads go through Ledger::store, which assigns
 * keys and dates. A refusal is an AMF packet as well, either a fault or a null result.
 */
#include "server/Gateway.h"

#include "vo/ClassNames.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// One request, with what its operation works on.
struct Context
{
    QString text(int index) const { return request.arguments[index].to<QString>(); }
    double number(int index) const { return request.arguments[index].to<double>(); }

    template <class T>
    QByteArray result(const T &value) const
    {
        return amf::Envelope::writeResult(request.call, value);
    }
    QByteArray null() const { return result(amf::Value()); }
    QByteArray fault(const QString &message) const
    {
        return amf::Envelope::writeFault(request.call, {u"Server.Processing"_s, message});
    }

    // These are references to what Gateway::answer holds, so no operation may keep a Context
    // beyond its call.
    const amf::Request &request;
    const Gateway::Settings &settings;
    Ledger &ledger;
    // Initialised from ledger, which therefore has to stay declared above it.
    const Practice &practice = ledger.practice;
};

/// None for "". Of the hour that comes twice in autumn it takes the first, so that no change is missed.
Instant sinceDate(const QString &text)
{
    const Instant date = QDateTime::fromString(text, Qt::ISODate);
    // When the clocks go back, 02:30 can mean two instants an hour apart. If the instant one hour
    // earlier prints as the same text, that one is taken; on other days it prints as 01:30 and the
    // parsed instant stands.
    return WendrixUtils::sqlDate(date - 1h) == text ? date - 1h : date;
}

QByteArray office(const Context &call)
{
    // A guid that does not match is answered with null and not with a fault.
    return call.text(0) == call.practice.office->guid ? call.result(call.practice.office) : call.null();
}

QByteArray loginMedic(const Context &call)
{
    // Argument 0 is the office's guid, 1 the user name and 2 the password, which is one setting
    // for all medics. Whichever of them is wrong, the answer is the same null.
    if (call.text(0) == call.practice.office->guid && call.text(2) == call.settings.password) {
        for (const auto &medic : call.practice.medics) {
            if (medic->user == call.text(1) && !medic->deleted)
                return call.result(medic);
        }
    }
    return call.null();
}

QByteArray checkDisabled(const Context &call)
{
    // True unless a medic with this key is neither disabled nor deleted, so an unknown key counts
    // as disabled too.
    return call.result(std::ranges::none_of(call.practice.medics, [&call](const auto &medic) {
        return medic->medicId == call.number(1) && !medic->disabled && !medic->deleted;
    }));
}

QByteArray currentAppVersion(const Context &call)
{
    return call.result(call.settings.currentAppVersion);
}

QByteArray synchronizeDate(const Context &call)
{
    // This is more than a read: the ledger remembers the date it gives and dates later changes no
    // earlier.
    return call.result(call.ledger.synchronizeDate());
}

// Gives the whole list, whatever since-date came with the call, and does not note it as served.
template <auto list>
QByteArray all(const Context &call)
{
    return call.result(call.practice.*list);
}

template <class T>
Records<T> changedSince(Records<T> records, Instant since)
{
    // Works on the by-value copy, so the practice keeps its records. One changed exactly at the
    // since-date stays in, and the invalid date that stands for "" is earlier than any valid one,
    // so that it lets the whole list through.
    std::erase_if(records, [since](const auto &record) { return record->lastChanged < since; });
    return records;
}

template <auto list>
QByteArray changes(const Context &call)
{
    const QByteArray answer = call.result(changedSince(call.practice.*list, sinceDate(call.text(1))));
    // Noted under the called operation's name. checkSynchronizeData passes the same names to
    // isNews(); if they differed, changes already delivered would be reported again.
    call.ledger.serve(call.request.call.operation);
    return answer;
}

QByteArray checkSynchronizeData(const Context &call)
{
    const Instant since = sinceDate(call.text(1));
    std::vector<QString> news;
    // With a since-date of 10:00:00 and a list last served at 10:00:07, a change at 10:00:05 is no
    // news but one at 10:00:08 is. A list is named once, however many of its records are new.
    const auto check = [&](const auto &records, const QString &download, const QString &name) {
        if (std::ranges::any_of(records, [&](const auto &record) {
                return call.ledger.isNews(download, record->lastChanged, since);
            }))
            news.push_back(name);
    };
    check(call.practice.customers, u"getCustomers"_s, u"Kunden"_s);
    check(call.practice.patients, u"getPatients"_s, u"Patienten"_s);
    check(call.practice.treatments, u"getTreatments"_s, u"Behandlungen"_s);
    check(call.practice.schedules, u"getSchedules"_s, u"Termine"_s);
    check(call.practice.medicine, u"getMedicine"_s, u"Arzneien"_s);
    return call.result(news);
}

/// Stores the uploaded record as the first of the classes that it belongs to.
template <class T, class... Others>
QByteArray synchronize(const Context &call)
{
    const amf::Value &argument = call.request.arguments[1];
    // fits() has already required an object here, so get() is not null. A ScheduleVO fails this
    // test for CashVO, CustomerVO and PatientVO and is taken by the fourth instantiation.
    if (argument.get<amf::Object>()->className != QLatin1StringView(amf::className<T>)) {
        if constexpr (sizeof...(Others) > 0)
            return synchronize<Others...>(call);
        else
            return call.fault(u"Records of this class cannot be uploaded."_s);
    }

    const auto record = amf::convert<T>(argument);
    if (!record)
        return call.fault(record.error());
    const double key = call.ledger.store(*record);

    // A refused booking is answered null; the app would refuse -1 just as well.
    return std::is_same_v<T, CashVO> && key == NO_KEY ? call.null() : call.result(key);
}

QByteArray synchronizeTreatmentAndPositions(const Context &call)
{
    const auto bundle = amf::convert<TreatmentAndPositionsVO>(call.request.arguments[1]);
    if (!bundle || !bundle->treatment)
        return call.fault(bundle ? u"The bundle holds no treatment."_s : bundle.error());
    // Stored before its positions because they refer to it by the server key returned here. If it
    // is refused, nothing of the bundle is stored.
    const double treatmentId = call.ledger.store(*bundle->treatment);
    if (treatmentId == NO_KEY)
        return call.null();

    amf::Array entries;
    // Pairs the key a record came with and the key it has now. A treatment sent as -5 and stored
    // as 12, with a position sent as -7 and stored as 31, gives the entries (2, -5, 12, 12) and
    // (3, -7, 31, 12).
    const auto addEntry = [&](const QString &type, double oldId, double newId) {
        entries.push_back(amf::Object{.members = {{u"type"_s, type},
                                                  {u"oldId"_s, oldId},
                                                  {u"newId"_s, newId},
                                                  {u"treatmentId"_s, treatmentId}}});
    };
    addEntry(u"2"_s, bundle->treatment->treatmentId, treatmentId);
    for (const auto &position : bundle->positions) {
        position->treatmentId = treatmentId;
        // store() works on a copy, so positionId is still the uploaded key, in whichever order the
        // two arguments are evaluated.
        addEntry(u"3"_s, position->positionId, call.ledger.store(*position));
    }
    return call.result(entries);
}

// What fits() demands of an argument. OfficeKey and SinceDate test the value as well, the others
// just the type; Gateway::answer then compares a Version with the minimum.
enum class Parameter { Text, Number, OfficeKey, SinceDate, Object, Version };

struct Operation
{
    std::vector<Parameter> parameters;
    QByteArray (*carryOut)(const Context &);
};

const QHash<QString, Operation> &operations()
{
    using enum Parameter;
    static const std::vector download{OfficeKey, SinceDate, Version};
    static const std::vector upload{OfficeKey, Object, Version};
    // The keys are compared with the incoming names as they stand. Respelling one would make calls
    // under the old name end in the fault for an unknown operation.
    static const QHash<QString, Operation> table{
        {u"registerOffice"_s, {{Text, Version}, office}},
        {u"loginMedic"_s, {{Text, Text, Text, Version}, loginMedic}},
        {u"checkDiabled"_s, {{OfficeKey, Number}, checkDisabled}},
        {u"getCurrentAppVersion"_s, {{}, currentAppVersion}},
        {u"checkSynchronizeData"_s, {download, checkSynchronizeData}},
        {u"getSynchronizeDate"_s, {{}, synchronizeDate}},
        {u"synchronize"_s,
         {upload, synchronize<CashVO, CustomerVO, PatientVO, ScheduleVO, TreatmentImageVO>}},
        {u"synchronizeTreatmentAndPositions"_s, {upload, synchronizeTreatmentAndPositions}},
        {u"getOffice"_s, {{Text, Version}, office}},
        {u"getScheduleTypes"_s, {{OfficeKey, Version}, all<&Practice::scheduleTypes>}},
        {u"getMedics"_s, {download, all<&Practice::medics>}},
        {u"getCompanies"_s, {download, changes<&Practice::companies>}},
        {u"getCountries"_s, {download, all<&Practice::countries>}},
        {u"getCustomers"_s, {download, changes<&Practice::customers>}},
        {u"getSpecies"_s, {download, all<&Practice::species>}},
        {u"getPatients"_s, {download, changes<&Practice::patients>}},
        {u"getTreatments"_s, {download, changes<&Practice::treatments>}},
        {u"getTreatmentPositions"_s, {download, changes<&Practice::treatmentPositions>}},
        {u"getSchedules"_s, {download, changes<&Practice::schedules>}},
        {u"getMedicine"_s, {download, changes<&Practice::medicine>}},
        {u"getChargeHistory"_s, {download, changes<&Practice::chargeHistory>}},
        {u"getScales"_s, {download, all<&Practice::scales>}},
        {u"getQSAmountUnits"_s, {download, all<&Practice::qsAmountUnits>}},
        {u"getQSApplications"_s, {download, all<&Practice::qsApplications>}},
        {u"getQSIndications"_s, {download, all<&Practice::qsIndications>}},
        {u"getWaitingTimes"_s, {download, changes<&Practice::waitingTimes>}},
        {u"getTreatmentImages"_s, {download, changes<&Practice::treatmentImages>}},
    };
    return table;
}

bool fits(const amf::Value &argument, Parameter parameter, const Practice &practice)
{
    const auto *text = argument.get<QString>();
    switch (parameter) {
    case Parameter::Text:
        return text;
    case Parameter::SinceDate:
        // The date has to print back as the very text that came, which turns away malformed dates
        // before an operation parses them.
        return text && WendrixUtils::sqlDate(sinceDate(*text)) == *text;
    case Parameter::Number:
    case Parameter::Version:
        // Tests the pointer and not the number, so 0 is accepted.
        return argument.get<double>();
    case Parameter::OfficeKey:
        return argument == practice.office->officeId;
    case Parameter::Object:
        return argument.get<amf::Object>();
    }
    return false;
}

} // namespace

QByteArray Gateway::answer(const amf::Request &request)
{
    const Context call{request, settings, m_ledger};
    const auto operation = operations().constFind(request.call.operation);
    if (request.call.destination != "Wendrix3"_L1 || operation == operations().cend())
        return call.fault(
            u"There is no operation %1.%2."_s.arg(request.call.destination, request.call.operation));
    // Has to come before the loop, which indexes the arguments by the parameters' positions.
    if (request.arguments.size() != operation->parameters.size())
        return call.fault(u"The operation takes %1 arguments."_s.arg(operation->parameters.size()));

    for (int index = 0; const Parameter parameter : operation->parameters) {
        if (!fits(request.arguments[index], parameter, m_ledger.practice))
            return call.fault(u"Argument %1 is not valid."_s.arg(index + 1));
        // number() is reached only after fits() has found a number there. With a minimum of 138,
        // version 137 gets the fault and 138 goes on. The version stands last in the table's rows,
        // so an invalid earlier argument is reported first.
        if (parameter == Parameter::Version && call.number(index) < settings.minimumVersion)
            return amf::Envelope::writeFault(
                request.call, {u"9999"_s, u"The app is outdated."_s, settings.currentAppVersion});
        ++index;
    }
    return operation->carryOut(call);
}
