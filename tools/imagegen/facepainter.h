#pragma once

#include <QImage>

#include "imagelook.h"

struct ImageEntry;

// Draws one image of the tree as what it is: a key face in the state colour
// of its folder with its label, a plain background, a panel, a slider handle
// or groove, a lamp, an arrow (in its folder's state colour, if any) or the
// logo. Every image is a small palette image drawn pixel by pixel, so that
// window-sized backgrounds stay cheap.
class FacePainter
{
public:
    QImage paint(const ImageEntry &entry) const;

private:
    static QImage face(const QSize &size, const QColor &fill, const QString &label);
    static QImage background(const QSize &size);
    static QImage panel(const QSize &size);
    static QImage handle(const QSize &size);
    static QImage groove(const QSize &size);
    static QImage lamp(const QSize &size, const QColor &state);
    static QImage arrow(const QSize &size, ImageLook::Kind direction, const QColor &ink);
    static QImage logo(const QSize &size);

    static void drawLabel(QImage &image, const QString &label, int ink);
};
