#include "facepainter.h"

#include "manifest.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QVector>

#include <cmath>

namespace {
// The windows' own dark grey, and what stands out from it.
const QRgb windowGrey = qRgb(0x2b, 0x2b, 0x2b);
const QRgb transparent = qRgba(0, 0, 0, 0);
const QRgb labelledNeutral = qRgb(0x5a, 0x5a, 0x5a);
const QRgb panelFill = qRgb(0x3d, 0x3d, 0x3d);
const QRgb panelRim = qRgb(0x80, 0x80, 0x80);
const QRgb capFill = qRgb(0xd9, 0xd9, 0xd9);
const QRgb capRim = qRgb(0x8a, 0x8a, 0x8a);
const QRgb grip = qRgb(0x30, 0x30, 0x30);
const QRgb trackFill = qRgb(0x0f, 0x0f, 0x0f);
const QRgb trackRim = qRgb(0x8c, 0x8c, 0x8c);
const QRgb lampOff = qRgb(0x7a, 0x7a, 0x7a);
const QRgb arrowInk = qRgb(0xe6, 0xe6, 0xe6);
const QRgb logoBadge = qRgb(0x2e, 0x6f, 0xd0);
const QRgb logoInk = qRgb(0xff, 0xff, 0xff);

// The program's initials, drawn on the logo.
const char initials[] = "KX";

// Palette index 0 is the ground; the others are the kind's own.
QImage canvas(const QSize &size, const QVector<QRgb> &palette)
{
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(palette);
    image.fill(0);
    return image;
}

void fillRect(QImage &image, const QRect &rect, int index)
{
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            image.setPixel(x, y, uint(index));
    }
}

void strokeRect(QImage &image, const QRect &rect, int index)
{
    fillRect(image, QRect(rect.left(), rect.top(), rect.width(), 1), index);
    fillRect(image, QRect(rect.left(), rect.bottom(), rect.width(), 1), index);
    fillRect(image, QRect(rect.left(), rect.top(), 1, rect.height()), index);
    fillRect(image, QRect(rect.right(), rect.top(), 1, rect.height()), index);
}

QRgb inkOn(const QColor &fill)
{
    return fill.lightness() > 150 ? qRgb(0, 0, 0) : qRgb(0xff, 0xff, 0xff);
}
} // namespace

QImage FacePainter::paint(const ImageEntry &entry) const
{
    const QColor state = entry.look.stateColour(entry.path);
    const ImageLook::Kind kind = entry.look.kind(!entry.label.isEmpty());
    switch (kind) {
    case ImageLook::Kind::Face:
        return face(entry.size, state.isValid() ? state : QColor(labelledNeutral), entry.label);
    case ImageLook::Kind::Background:
        return background(entry.size);
    case ImageLook::Kind::Panel:
        return panel(entry.size);
    case ImageLook::Kind::Handle:
        return handle(entry.size);
    case ImageLook::Kind::Groove:
        return groove(entry.size);
    case ImageLook::Kind::Lamp:
        return lamp(entry.size, state);
    case ImageLook::Kind::Logo:
        return logo(entry.size);
    case ImageLook::Kind::ArrowUp:
    case ImageLook::Kind::ArrowDown:
    case ImageLook::Kind::ArrowLeft:
    case ImageLook::Kind::ArrowRight:
        return arrow(entry.size, kind, state.isValid() ? state : QColor(arrowInk));
    }
    return background(entry.size);
}

QImage FacePainter::face(const QSize &size, const QColor &fill, const QString &label)
{
    QImage image = canvas(size, {fill.rgb(), fill.darker(160).rgb(), inkOn(fill)});
    strokeRect(image, image.rect(), 1);
    if (!label.isEmpty())
        drawLabel(image, label, 2);
    return image;
}

QImage FacePainter::background(const QSize &size)
{
    return canvas(size, {windowGrey});
}

QImage FacePainter::panel(const QSize &size)
{
    QImage image = canvas(size, {panelFill, panelRim});
    strokeRect(image, image.rect(), 1);
    return image;
}

// A cap across the whole image with one grip line across its middle, the way
// a fader knob is ridged.
QImage FacePainter::handle(const QSize &size)
{
    QImage image = canvas(size, {capFill, capRim, grip});
    strokeRect(image, image.rect(), 1);
    const int thickness = size.height() >= 12 ? 2 : 1;
    const int inset = qMax(2, size.width() / 5);
    fillRect(image, QRect(inset, (size.height() - thickness) / 2, size.width() - 2 * inset, thickness), 2);
    return image;
}

// A dark track with a light rim along the image's long side; what lies
// beside it stays transparent. Too thin for a rim, the track is the rim
// colour alone, so that a separator still shows on a dark window.
QImage FacePainter::groove(const QSize &size)
{
    QImage image = canvas(size, {transparent, trackRim, trackFill});
    const bool vertical = size.height() >= size.width();
    const int across = vertical ? size.width() : size.height();
    const int thickness = qBound(qMin(2, across), qMax(across / 4, 2), across);
    const int offset = (across - thickness) / 2;
    const QRect track = vertical ? QRect(offset, 0, thickness, size.height())
                                 : QRect(0, offset, size.width(), thickness);
    if (thickness < 4) {
        fillRect(image, track, 1);
        return image;
    }
    fillRect(image, track, 2);
    strokeRect(image, track, 1);
    return image;
}

// A disc with a darker ring: grey when off, in the state colour when lit.
QImage FacePainter::lamp(const QSize &size, const QColor &state)
{
    const bool lit = state.isValid() && state.lightness() < 200;
    const QColor body = lit ? state : QColor(lampOff);
    QImage image = canvas(size, {transparent, body.darker(170).rgb(), body.rgb()});
    const double cx = (size.width() - 1) / 2.0;
    const double cy = (size.height() - 1) / 2.0;
    const double radius = qMin(size.width(), size.height()) / 2.0 - 0.25;
    const double ring = qMax(1.0, radius / 5);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d <= radius)
                image.setPixel(x, y, d > radius - ring ? 1u : 2u);
        }
    }
    return image;
}

// A filled triangle in the ink with its point the way the arrow points, one
// pixel in from the image's edges.
QImage FacePainter::arrow(const QSize &size, ImageLook::Kind direction, const QColor &ink)
{
    QImage image = canvas(size, {transparent, ink.rgb()});
    const bool vertical = direction == ImageLook::Kind::ArrowUp || direction == ImageLook::Kind::ArrowDown;
    const bool towardsEnd = direction == ImageLook::Kind::ArrowDown || direction == ImageLook::Kind::ArrowRight;
    const int along = (vertical ? size.height() : size.width()) - 2;
    const int across = (vertical ? size.width() : size.height()) - 2;
    const double half = across / 2.0;
    for (int a = 0; a < along; ++a) {
        // a = 0 at the base, along - 1 at the point.
        const double width = half * (1.0 - double(a) / qMax(1, along));
        const int step = towardsEnd ? a : along - 1 - a;
        for (int c = 0; c < across; ++c) {
            if (qAbs(c + 0.5 - half) > width)
                continue;
            if (vertical)
                image.setPixel(1 + c, 1 + step, 1);
            else
                image.setPixel(1 + step, 1 + c, 1);
        }
    }
    return image;
}

QImage FacePainter::logo(const QSize &size)
{
    QImage image = canvas(size, {logoBadge, QColor(logoBadge).darker(160).rgb(), logoInk});
    strokeRect(image, image.rect(), 1);
    drawLabel(image, QString::fromLatin1(initials), 2);
    return image;
}

// The text is rendered unantialiased into a mask no larger than the label
// itself and stamped onto the image with the ink of the palette.
void FacePainter::drawLabel(QImage &image, const QString &label, int ink)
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
                image.setPixel(textRect.x() + x, textRect.y() + y, uint(ink));
        }
    }
}
