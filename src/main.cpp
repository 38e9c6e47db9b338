/*
 * Starts the desktop app in a fixed order: read the command line, claim the data folder, then
 * bring up the window system, the platform and the app. A refusal ends the process before a
 * display is needed. The objects are locals of main, so on return the app is destroyed first,
 * while the platform and the folder's lock still exist.
 */
#include "Options.h"
#include "WendrixMobile3.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DiskFileStorage.h"
#include "platform/desktop/InstanceLock.h"

#include <QGuiApplication>
#include <QIcon>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int endWith(const Options::Exit &exit)
{
    std::fprintf(exit.code == 0 ? stdout : stderr, "%s\n", qPrintable(exit.text));
    return exit.code;
}

/// Needs no display, so that help and refusals come everywhere.
std::variant<Options, Options::Exit> parseCommandLine(int argc, char *argv[])
{
    // Qt allows one application object at a time; this one is gone on return, before main makes
    // the QGuiApplication.
    const QCoreApplication application(argc, argv);
    return Options::parse(QCoreApplication::arguments());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(u"wendrix"_s);
    const auto parsed = parseCommandLine(argc, argv);
    if (const auto *exit = std::get_if<Options::Exit>(&parsed))
        return endWith(*exit);
    const Options &options = std::get<Options>(parsed);

    // Two instances on one folder would overwrite each other's files.
    DiskFileStorage dataFolder(options.dataDir);
    const bool made = dataFolder.makeFolder({});
    // A local of main, so that the folder stays claimed until the event loop has ended.
    const InstanceLock lock(dataFolder);
    if (!made || !lock.allowsStart()) {
        const bool inUse = lock.state() == InstanceLock::State::InUse;
        const QString holder = lock.holder().isEmpty() ? QString() : u" (process %1)"_s.arg(lock.holder());
        const QString reason = inUse ? u"is in use by another instance"_s + holder : u"cannot be written"_s;
        // One arg call fills both places in a single pass, so a folder name that contains %2 is
        // left as it is.
        return endWith({u"wendrix: The data folder '%1' %2."_s.arg(options.dataDir, reason), 1});
    }
    if (lock.state() == InstanceLock::State::Unkept) {
        std::fprintf(stderr,
                     "wendrix: The file system of the data folder '%s' keeps no locks, so a second "
                     "instance on this folder cannot be kept off. Start no other on it.\n",
                     qPrintable(options.dataDir));
    }

    // Every size in the app is in device pixels.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Must come after the qputenv, as Qt reads the scaling setting while this object is
    // constructed.
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(u"wendrix"_s);
    QGuiApplication::setWindowIcon(QIcon(u":/qt/qml/Wendrix/Styles/icons/logo.svg"_s));

    DesktopPlatform desktop(options.dataDir, options.screen, options.density, options.cameraFile);
    const WendrixMobile3 app(desktop.platform(), options.server, desktop.device().windowScale());
    return QGuiApplication::exec();
}
