#pragma once

#include <QSize>
#include <QStringList>

#include <variant>

/// The command line of the desktop program.
struct Options
{
    /// The program is not to start: it prints the text and ends.
    struct Exit
    {
        QString text;
        int code = 0;
    };

    static std::variant<Options, Exit> parse(const QStringList &arguments);

    QString server;
    QString dataDir;
    QSize screen{1280, 800};
    int density = 160;
    QString cameraFile;
};
