/*
 * Halves the spare room each way: 1000 pixels on an 800-pixel area give -100, raised to the area's
 * edge.
 */
#include "screencentre.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

QPoint screenCentreFor(const QSize &size)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    return QPoint(qMax(available.left(), (available.width() - size.width()) / 2),
                  qMax(available.top(), (available.height() - size.height()) / 2));
}
