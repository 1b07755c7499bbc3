/*
 * Turns mouse drags into marker moves and device positions, and device positions back into marker
 * moves. Both ways read bound and factors from the table row of the current mode, so the mode has
 * to be set before positions mean anything.
 */
#include "pipmarker.h"

#include "estrin_workdata.h"

#include <QMouseEvent>
#include <algorithm>

// The table is kept by reference and must outlive the marker.
PipMarker::PipMarker(QWidget *parent, const Mode (&modes)[3])
    : QToolButton(parent), modes(modes)
{
}

const PipMarker::Mode *PipMarker::currentMode() const
{
    return mode >= 0 && mode < 3 ? &modes[mode] : nullptr;
}

uint16_t PipMarker::deviceH(int x) const
{
    const Mode *m = currentMode();
    return m ? uint16_t(scaled(x, m->xToH)) : 0;
}

uint16_t PipMarker::deviceV(int y) const
{
    const Mode *m = currentMode();
    // The fraction is dropped: y 10 at a factor of 4.82 gives 48.2, returned as 48.
    return m ? uint16_t(scaled(y, m->yToV)) : 0;
}

void PipMarker::getPIP_SIZ(int sz)
{
    // Stored first, so currentMode already answers for the new size while pullInside runs.
    mode = sz;
    pullInside(sz);
}

void PipMarker::set_H_Vposition_Style(uint16_t Hnum, uint16_t Lnum)
{
    const Mode *m = currentMode();
    if (!m) {
        move(Hnum, Lnum);
        return;
    }
    // An upper limit is enough, since unsigned input and positive factors give nothing below 0. H
    // 1920 at 0.2083 gives about 400, which a bound of 300 cuts to 300.
    move(std::min(scaled(Hnum, m->hToX), m->largestX), std::min(scaled(Lnum, m->vToY), m->largestY));
}

void PipMarker::mousePressEvent(QMouseEvent *event)
{
    dragging = true;
    pressPos = event->globalPos();
    setStyleSheet(QStringLiteral("QToolButton{border:2px solid red;}"));
    QWidget::mousePressEvent(event);
}

void PipMarker::mouseReleaseEvent(QMouseEvent *event)
{
    dragging = false;
    setStyleSheet(QStringLiteral("QToolButton{border:1px solid white;}"));
    QWidget::mouseReleaseEvent(event);
}

void PipMarker::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging) {
        const QPoint at = event->globalPos();
        int x = this->x() + at.x() - pressPos.x();
        int y = this->y() + at.y() - pressPos.y();
        // Each step measures from the previous pointer position, so the offset is not added twice.
        // Global coordinates keep it independent of the marker's own movement.
        pressPos = at;
        if (const Mode *m = currentMode()) {
            x = std::clamp(x, 0, m->largestX);
            y = std::clamp(y, 0, m->largestY);
        }
        logDragStep(x, y);
        move(x, y);
        if (workdata) {
            workdata->sendPipHPosition(deviceH(x));
            workdata->sendPipVPosition(deviceV(y));
        }
    }
    QWidget::mouseMoveEvent(event);
}
