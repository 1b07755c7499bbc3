#include "facepainter.h"

#include "manifest.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {
struct StateColour {
    const char *segment;
    QRgb fill;
};

// Folder name -> face colour: idle faces light, selected green, pressed or
// programme red, auxiliary yellow.
const StateColour stateColours[] = {
    {"default", qRgb(0xe6, 0xe6, 0xe6)},
    {"white", qRgb(0xf4, 0xf4, 0xf4)},
    {"green", qRgb(0x2e, 0xa0, 0x43)},
    {"red", qRgb(0xc8, 0x2a, 0x2a)},
    {"yellow", qRgb(0xe8, 0xc5, 0x2a)},
};

const QRgb labelledNeutral = qRgb(0x5a, 0x5a, 0x5a);
const QRgb plainDark = qRgb(0x2b, 0x2b, 0x2b);
} // namespace

QColor FacePainter::fillFor(const QString &path, bool hasLabel)
{
    if (!hasLabel)
        return QColor(plainDark);
    const QStringList segments = path.split(QLatin1Char('/'));
    for (const QString &segment : segments) {
        for (const StateColour &state : stateColours) {
            if (segment == QLatin1String(state.segment))
                return QColor(state.fill);
        }
    }
    return QColor(labelledNeutral);
}

QImage FacePainter::paint(const ImageEntry &entry) const
{
    const bool hasLabel = !entry.label.isEmpty();
    const QColor fill = fillFor(entry.path, hasLabel);
    QImage image = frame(entry.size, fill);
    if (hasLabel)
        drawLabel(image, entry.label);
    return image;
}

// Palette images keep the files small, and are built directly: backgrounds
// can be window sized, and painting and reducing those would dominate the
// build step. Index 0 is the fill, 1 the border, 2 the label.
QImage FacePainter::frame(const QSize &size, const QColor &fill)
{
    QImage image(size, QImage::Format_Indexed8);
    const QColor text = fill.lightness() > 150 ? Qt::black : Qt::white;
    image.setColorTable({fill.rgb(), fill.darker(160).rgb(), text.rgb()});
    image.fill(0);
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    for (int x = 0; x <= right; ++x) {
        image.setPixel(x, 0, 1);
        image.setPixel(x, bottom, 1);
    }
    for (int y = 0; y <= bottom; ++y) {
        image.setPixel(0, y, 1);
        image.setPixel(right, y, 1);
    }
    return image;
}

// The text is rendered unantialiased into a mask no larger than the label
// itself and stamped onto the face with the text colour.
void FacePainter::drawLabel(QImage &image, const QString &label) const
{
    const QRect box = image.rect().adjusted(2, 1, -2, -1);
    if (box.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleStrategy(QFont::NoAntialias);
    int pixelSize = qMax(6, qMin(box.height() * 6 / 10, 40));
    font.setPixelSize(pixelSize);
    while (pixelSize > 6 && QFontMetrics(font).horizontalAdvance(label) > box.width())
        font.setPixelSize(--pixelSize);

    const QRect textRect = QFontMetrics(font)
                               .boundingRect(box, Qt::AlignCenter, label)
                               .intersected(box);
    if (textRect.isEmpty())
        return;
    QImage mask(textRect.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(box.translated(-textRect.topLeft()), Qt::AlignCenter, label);
    }
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (qAlpha(mask.pixel(x, y)) > 127)
                image.setPixel(textRect.x() + x, textRect.y() + y, 2);
        }
    }
}
