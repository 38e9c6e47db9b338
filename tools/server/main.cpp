/*
 * Starts the practice server from the command line and runs it until the event loop ends. main
 * checks the options, loads the practice from the state folder or generates one, applies the
 * database ID, user and password, and begins to listen. With a state folder, the practice is
 * written once at the start and again after each reported change. Errors found on the way go
 * through fail, which ends the program.
 */
#include "platform/desktop/DiskFileStorage.h"
#include "platform/desktop/SystemClock.h"
#include "server/PracticeFile.h"
#include "server/PracticeServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Whether this file exists in the state folder decides between going on with it and generating a
// practice.
const QString stateFile = u"practice.amf"_s;

// As it never returns, functions with a result can call it without returning a value afterwards.
// std::exit does not unwind the stack, so main's local objects are not destroyed.
[[noreturn]] void fail(const QString &message)
{
    QTextStream(stderr) << "wendrix-server: " << message << Qt::endl;
    std::exit(EXIT_FAILURE);
}

// process() ends the program itself on --help or an unknown option. Only --state has no default,
// so isSet tells whether a folder was given.
void parseOptions(QCommandLineParser &options)
{
    options.setApplicationDescription(
        u"A stand-in for the practice server, reachable from this computer only."_s);
    options.addHelpOption();
    options.addOptions({
        {u"port"_s, u"The port to listen on (8480); 0 takes a free one."_s, u"N"_s, u"8480"_s},
        {u"practice"_s, u"The practice to generate (demo)."_s, u"demo|small|large"_s, u"demo"_s},
        {u"times"_s, u"Generates the practice so many times over, in one (1)."_s, u"N"_s, u"1"_s},
        {u"state"_s, u"Keeps the data in this folder across restarts."_s, u"DIR"_s},
        {u"database"_s, u"The database ID (DEMO)."_s, u"ID"_s, u"DEMO"_s},
        {u"user"_s, u"The first veterinarian's user name (anna)."_s, u"NAME"_s, u"anna"_s},
        {u"password"_s, u"Every veterinarian's password (demo)."_s, u"TEXT"_s, u"demo"_s},
    });
    options.process(QCoreApplication::arguments());
}

Practice::Size sizeNamed(const QString &name)
{
    const QHash<QString, Practice::Size> sizes{
        {u"demo"_s, Practice::Size::Demo},
        {u"small"_s, Practice::Size::Small},
        {u"large"_s, Practice::Size::Large},
    };
    // Has to come before the lookup, which would quietly give a default size for an unknown name.
    if (!sizes.contains(name))
        fail(u"--practice takes demo, small or large."_s);
    return sizes[name];
}

quint16 portNamed(const QString &text)
{
    bool ok = false;
    // Fails on empty text, signs such as in "-1" and anything above 65535, while 0 passes.
    const quint16 port = text.toUShort(&ok);
    if (!ok)
        fail(u"--port takes a number from 0 to 65535."_s);
    return port;
}

// A failed read goes on as empty bytes, leaving the verdict to PracticeFile::read. main relies on
// at least one medic, since it writes to medics.front().
Practice load(const FileStorage &state)
{
    // The app's cap for a data file is none of the stand-in's: its state holds the photos too.
    auto practice =
        PracticeFile::read(state.read(stateFile, std::numeric_limits<qint64>::max()).value_or(QByteArray()));
    if (!practice || practice->medics.empty())
        fail(u"%1 holds no practice. %2"_s.arg(state.absolutePath(stateFile), practice.error()));
    return std::move(*practice);
}

/// Ends the program on a failure, since no answer may confirm what a restart would forget.
void save(FileStorage &state, const Practice &practice)
{
    if (!state.replace(stateFile, PracticeFile::write(practice)))
        fail(u"Cannot write %1."_s.arg(state.absolutePath(stateFile)));
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before parseOptions, which reads the arguments from it.
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    parseOptions(options);
    const Practice::Size size = sizeNamed(options.value(u"practice"_s));
    const quint16 port = portNamed(options.value(u"port"_s));
    std::optional<DiskFileStorage> state;
    if (options.isSet(u"state"_s))
        state.emplace(options.value(u"state"_s));

    SystemClock clock;
    // Asked before the first save below, which creates the file; later the answer would be true
    // for a fresh practice too.
    const bool goesOn = state && state->exists(stateFile);
    bool isNumber = false;
    const int times = options.value(u"times"_s).toInt(&isNumber);
    if (!isNumber || times < 1 || times > 100)
        fail(u"--times takes a number from 1 to 100."_s);
    // Only the chosen branch runs, so size and times have no effect on a loaded practice, though
    // wrong values still end the program.
    PracticeServer server(clock, goesOn ? load(*state) : Practice::generate(size, clock.now(), times));
    Practice &practice = server.practice();
    // Applies to a loaded practice as well. Defaults count as values here, so a start without
    // --user sets the first medic back to "anna", whatever the file held.
    practice.office->guid = options.value(u"database"_s);
    practice.medics.front()->user = options.value(u"user"_s);
    server.settings().password = options.value(u"password"_s);
    // Comes before the first save, so a port that cannot be used leaves the state file untouched.
    if (!server.listen(port))
        fail(u"Cannot listen on port %1: %2"_s.arg(port).arg(server.errorString()));

    // Only tests read the list of requests; here it would grow without end.
    QObject::connect(&server, &PracticeServer::requestReceived, &server, &PracticeServer::clearReceived);
    if (state) {
        // Written at once, so that a fresh practice and the options applied above are kept even if
        // no change follows.
        save(*state, practice);
        // The lambda holds references to main's locals, which stay alive because exec() below
        // blocks until the end.
        QObject::connect(&server, &PracticeServer::practiceChanged, &server, [&] { save(*state, practice); });
    }

    // Whether the changes of earlier runs are there, so that nobody takes a fresh practice for lost data.
    const QString folder = state ? QDir(options.value(u"state"_s)).absolutePath() : QString();
    QString origin = u"%1, generated afresh for this run only"_s.arg(options.value(u"practice"_s));
    if (goesOn)
        origin = u"as the last run left it in %1"_s.arg(folder);
    else if (state)
        origin = u"%1, generated afresh and kept in %2"_s.arg(options.value(u"practice"_s), folder);
    // Printed only after listen(), since with --port 0 the port is not known earlier.
    QTextStream(stdout) << "Address:     " << server.address() << '\n'
                        << "Practice:    " << origin << '\n'
                        << "Database ID: " << practice.office->guid << '\n'
                        << "User:        " << practice.medics.front()->user << '\n'
                        << "Password:    " << server.settings().password << Qt::endl;
    return QCoreApplication::exec();
}
