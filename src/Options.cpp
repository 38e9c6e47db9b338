#include "Options.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

bool isLoopback(const QString &host)
{
    return host == "localhost"_L1 || QHostAddress(host).isLoopback();
}

/// The address as it was given, but for a user name or password in it. Shown so even where it is no address
/// at all, which a parsed one would show as empty.
QString withoutUserInfo(QString text)
{
    static const QRegularExpression userInfo(u"^([^/?#]*://)[^/?#]*@"_s);
    return text.replace(userInfo, u"\\1"_s);
}

/// Why the app does not talk to the server at the address; empty when it does. The login password and the
/// practice's records cross the mobile network, so they travel encrypted: plain http only to a server on this
/// device, as the demo and the tests have. A password in the address would show in the process list.
QString faultOfServerAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const bool known = url.scheme() == "https"_L1 || url.scheme() == "http"_L1;
    if (!url.isValid() || !known || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return u"an http or https address, not '%1'"_s.arg(withoutUserInfo(text));
    if (!url.userInfo().isEmpty())
        return u"an address without a user name or password"_s;
    if (url.scheme() == "http"_L1 && !isLoopback(url.host()))
        return u"https, since plain http is only for a server on this computer, not '%1'"_s.arg(text);
    return {};
}

/// Invalid unless the text is a size that a screen can have.
QSize screenSize(const QString &text)
{
    const auto match = QRegularExpression(u"^(\\d{3,4})x(\\d{3,4})$"_s).match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    return std::min(size.width(), size.height()) >= 320 ? size : QSize();
}

Options::Exit refusal(const QString &reason)
{
    return {"wendrix: "_L1 + reason, 2};
}

} // namespace

std::variant<Options, Options::Exit> Options::parse(const QStringList &arguments)
{
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Shows this help."_s);
    const QCommandLineOption server(u"server"_s, u"The practice server, in place of the one of the build."_s,
                                    u"URL"_s);
    const QCommandLineOption dataDir(u"data-dir"_s, u"Where the app keeps its data."_s, u"DIR"_s,
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption screen(
        u"screen"_s,
        u"The screen that the window stands for (1280x800). Where it is larger than "
        "the desktop's free area, the window shows it scaled down to fit; the app is "
        "laid out for the screen's own pixels all the same."_s,
        u"WxH"_s, u"1280x800"_s);
    const QCommandLineOption density(u"density"_s, u"That screen's dots an inch (160)."_s, u"N"_s, u"160"_s);
    const QCommandLineOption cameraFile(u"camera-file"_s, u"A picture that stands in for the camera."_s,
                                        u"PICTURE"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Wendrix Mobil, the veterinarian's app for the farm."_s);
    parser.addOptions({help, server, dataDir, screen, density, cameraFile});
    if (!parser.parse(arguments))
        return refusal(parser.errorText());
    if (parser.isSet(help))
        return Exit{parser.helpText().trimmed()};
    if (!parser.positionalArguments().isEmpty())
        return refusal(u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().constFirst()));

    const Options options{parser.value(server), parser.value(dataDir), screenSize(parser.value(screen)),
                          parser.value(density).toInt(), parser.value(cameraFile)};
    const auto badValue = [&](const QCommandLineOption &option, QLatin1StringView wanted) {
        return refusal(
            u"--%1 wants %2, not '%3'."_s.arg(option.names().constFirst(), wanted, parser.value(option)));
    };
    if (const QString fault = faultOfServerAddress(options.server); parser.isSet(server) && !fault.isEmpty())
        return refusal(u"--server wants %1."_s.arg(fault));
    if (options.dataDir.isEmpty())
        return badValue(dataDir, "a folder"_L1);
    if (!options.screen.isValid())
        return badValue(screen, "a size such as 1080x1920, each side from 320 to 9999"_L1);
    if (options.density < 1 || options.density > 1000)
        return badValue(density, "a whole number from 1 to 1000"_L1);
    if (parser.isSet(cameraFile) && !QFileInfo(options.cameraFile).isFile())
        return badValue(cameraFile, "an existing file"_L1);
    return options;
}
