/*
 * Draws a joystick and turns mouse drags into pan and tilt commands. A press near the centre grabs
 * the knob, each move then places it and asks for a repaint, and the paint handler sends the
 * position. The moving flag links these steps: only a move sets it, while a press, a release or an
 * image change clears it, so repaints from those send nothing.
 */
#include "joystick_page.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QtMath>
#include <cstdlib>

#include "onlyfun.h"

namespace {

const int grabRadiusSquared = 90 * 90; // a press this close to the centre takes the knob
const int freeRadiusSquared = 74 * 74; // within this the knob follows the pointer
const int ringRadius = 45;             // beyond it the knob sits on this ring
const int maxCoordinate = 128;
const int baseHalf = 64;
const int knobHalf = 30;

const char idleKnob[] = ":/images/Mavrel/StyleSheet/CENTER_2.png";
const char idleBase[] = ":/images/Mavrel/StyleSheet/KX.png";
const char hoverKnob[] = ":/images/Mavrel/StyleSheet/CENTER_3.png";
const char hoverBase[] = ":/images/Mavrel/StyleSheet/KX_S.png";

// The device reads each axis as one byte: the lower half of the base maps
// to 64..127, the upper half to 1..64, the centre to 64.
uint8_t fold(int v)
{
    // Both halves are shifted by 64 in opposite directions: 40 becomes 104 and 100 becomes 36.
    if (v < 64)
        return uint8_t(v + 64);
    if (v == 64)
        return 64;
    return uint8_t(v - 64);
}

} // namespace

Joystick_PAGE::Joystick_PAGE(QWidget *parent)
    : QWidget(parent)
    , baseImage(QLatin1String(idleBase))
    , knobImage(QLatin1String(idleKnob))
{
}

// The hub is kept as a plain pointer and not owned here. While it is null the knob still moves on
// screen but nothing is sent.
void Joystick_PAGE::setJoystickHub(onlyFun *fun)
{
    hub = fun;
}

void Joystick_PAGE::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->localPos().toPoint();
    moving = false;
    qDebug() << "摇杆坐标： " << p;
    // Squared distances are compared, which avoids a square root.
    const QPoint d = p - base;
    if (d.x() * d.x() + d.y() * d.y() <= grabRadiusSquared)
        grabbed = true;
}

void Joystick_PAGE::mouseMoveEvent(QMouseEvent *event)
{
    // Without a grabbing press the drag is ignored, even if it later crosses the knob.
    if (!grabbed)
        return;
    const QPoint p = event->localPos().toPoint();
    const int dx = p.x() - base.x();
    const int dy = p.y() - base.y();

    if (dx * dx + dy * dy > freeRadiusSquared) {
        // Absolute values keep the angle between 0 and 90 degrees, and the branches below restore
        // the signs. For dx = dy = -80, c and s are both 31 (45 * 0.707, truncated), which puts
        // the knob at (33, 33).
        const qreal theta = qAtan2(std::abs(dy), std::abs(dx));
        const int c = int(ringRadius * qCos(theta));
        const int s = int(ringRadius * qSin(theta));
        if (dx > 0 && dy > 0) {
            knob = QPoint(base.x() + c, base.y() + s);
            qDebug() << "第一象限";
        } else if (dx < 0 && dy > 0) {
            knob = QPoint(base.x() - c, base.y() + s);
            qDebug() << "第二象限";
        } else if (dx < 0 && dy < 0) {
            knob = QPoint(base.x() - c, base.y() - s);
            qDebug() << "第三象限";
        } else if (dx > 0 && dy < 0) {
            knob = QPoint(base.x() + c, base.y() - s);
            qDebug() << "第四象限";
        }
        // On an axis line the knob keeps its place.
    } else {
        knob = p;
        qDebug() << "第五象限";
    }

    // The free radius of 74 reaches past the 64-pixel half width, so x = 135 is still followed and
    // must be cut to 128. This also keeps the input of fold within 0..128.
    knob.setX(qBound(0, knob.x(), maxCoordinate));
    knob.setY(qBound(0, knob.y(), maxCoordinate));
    moving = true;
    // Qt may merge several update calls into one repaint, so quick moves can yield a single
    // command with the latest position.
    update();
}

void Joystick_PAGE::mouseReleaseEvent(QMouseEvent *)
{
    // Nothing is sent: the knob only springs back on screen.
    moving = false;
    grabbed = false;
    knob = base;
    update();
}

void Joystick_PAGE::enterEvent(QEvent *)
{
    showImages(hoverKnob, hoverBase);
}

void Joystick_PAGE::leaveEvent(QEvent *)
{
    showImages(idleKnob, idleBase);
}

void Joystick_PAGE::showImages(const char *knobPath, const char *basePath)
{
    knobImage = QLatin1String(knobPath);
    baseImage = QLatin1String(basePath);
    // Entering or leaving the widget also repaints, and clearing the flag keeps that repaint from
    // sending a position.
    moving = false;
    update();
}

void Joystick_PAGE::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(base.x() - baseHalf, base.y() - baseHalf, 2 * baseHalf, 2 * baseHalf),
                       QPixmap(baseImage));
    // Drawn after the base so that the knob lies on top of it.
    painter.drawPixmap(QRect(knob.x() - knobHalf, knob.y() - knobHalf, 2 * knobHalf, 2 * knobHalf),
                       QPixmap(knobImage));

    if (moving && hub) {
        qDebug() << "小圆圆心坐标" << knob;
        qDebug() << "大圆圆心坐标" << base;
        hub->m_on_SendCMD_Joystick(fold(knob.x()), fold(knob.y()));
    }
}
