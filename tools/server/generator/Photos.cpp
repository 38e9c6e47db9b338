/*
 * Paints JPEG pictures in memory and attaches them to treatments that already exist, so
 * addTreatments has to run first. addPhotos fills a record for each picture, then has paintPasture
 * draw it and stores the encoded bytes in practice.photoFiles under the record's file name. The
 * painting draws from the generator's own random sequence, so one draw more or less changes the
 * pictures after it.
 */
#include "server/generator/Generator.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QSize photoSize(1200, 800);

/// A pasture with a barn and a fence, a little different each time.
QImage paintPasture(QRandomGenerator &random)
{
    QImage image(photoSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, 500);
    sky.setColorAt(0, QColor::fromHsv(random.bounded(195, 220), 120, 230));
    sky.setColorAt(1, QColor(0xF6F1E2));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(0xFFE29A));
    painter.drawEllipse(QPoint(random.bounded(150, 1050), 160), 70, 70);

    // Painted back to front, each hill 100 pixels lower and covering part of the one before: hue
    // 115, 105, 95 and brightness 185, 170, 155.
    for (int hill = 0; hill < 3; ++hill) {
        const int level = 380 + hill * 100;
        const int left = level + random.bounded(-160, 60);
        const int right = level + random.bounded(-60, 160);
        QPainterPath slope(QPointF(0, level));
        slope.cubicTo(400, left, 800, right, photoSize.width(), level);
        slope.lineTo(photoSize.width(), photoSize.height());
        slope.lineTo(0, photoSize.height());
        painter.fillPath(slope, QColor::fromHsv(115 - hill * 10, 90 + hill * 35, 185 - hill * 15));
    }

    // At most 799, so the roof's right corner at x + 285 reaches 1084 and stays inside the 1200
    // pixels.
    const int x = random.bounded(100, 800);
    painter.fillRect(x, 470, 260, 170, QColor(0xA8483A));
    painter.fillRect(x + 95, 540, 70, 100, QColor(0x4A342C));
    painter.setBrush(QColor(0x4A342C));
    painter.drawPolygon(QPolygon({{x - 25, 475}, {x + 130, 370}, {x + 285, 475}}));

    const QColor wood(0xEADCC0);
    for (int post = 40; post < photoSize.width(); post += 140)
        painter.fillRect(post, 670, 16, 130, wood);
    for (const int rail : {695, 745})
        painter.fillRect(0, rail, photoSize.width(), 12, wood);
    return image;
}

} // namespace

void Generator::addPhotos()
{
    // The integer division comes first: indexes 0 and 1 give treatment 0, 2 and 3 give 4, 4 and 5
    // give 8. The last of these must stay below the number of treatments.
    for (int index = 0; index < counts.photos; ++index) {
        // Two photos for every fourth of the recent treatments.
        const TreatmentVO &treatment = *practice.treatments[index / 2 * 4];
        TreatmentImageVO &photo = append(practice.treatmentImages);
        photo.imageId = index + 1;
        photo.officeId = practice.office->officeId;
        photo.treatmentId = treatment.treatmentId;
        photo.uuid = uid();
        photo.description = index % 2 == 0 ? "Weide am Stall" : "Auslauf nach der Behandlung";
        photo.entryDate = photo.lastChanged = treatment.treatmentDate;

        // The buffer writes straight into the entry that operator[] creates, and save() opens it
        // for writing itself.
        QBuffer file(&practice.photoFiles[photo.fileName()]);
        paintPasture(random).save(&file, "JPEG", 80);
    }
}
