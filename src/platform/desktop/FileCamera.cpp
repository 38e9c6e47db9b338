/*
 * Launching only arms a timer with no delay; its callback reads the file and emits the picture or
 * a failure.
 */
#include "platform/desktop/FileCamera.h"

#include <QFile>

FileCamera::FileCamera(Clock &clock, QString path)
    : m_path(std::move(path))
    , m_delivery(clock)
{
}

void FileCamera::launch()
{
    m_delivery.start({}, [this] {
        QFile file(m_path);
        if (file.open(QIODevice::ReadOnly))
            emit pictureDelivered(file.readAll());
        else
            emit failed();
    });
}
