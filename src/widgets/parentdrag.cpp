/*
 * Moves a widget by the distance between successive pointer positions, starting from the one
 * stored at the press.
 */
#include "parentdrag.h"

#include <QMouseEvent>
#include <QWidget>

void ParentDrag::press(const QMouseEvent *event)
{
    m_dragging = true;
    const QPoint at = event->globalPos();
    m_lastX = at.x();
    m_lastY = at.y();
}

void ParentDrag::move(QWidget *parent, const QMouseEvent *event)
{
    if (!m_dragging || !parent)
        return;
    // Global coordinates are needed because local ones shift with the moving parent. A pointer
    // going from x = 100 to 107 moves it by 7.
    const QPoint at = event->globalPos();
    parent->move(parent->pos() + QPoint(at.x() - m_lastX, at.y() - m_lastY));
    m_lastX = at.x();
    m_lastY = at.y();
}

void ParentDrag::release()
{
    m_dragging = false;
}
