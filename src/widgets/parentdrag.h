#pragma once

class QMouseEvent;
class QWidget;

// Moves a frameless page or window by its title strip: the parent follows
// the pointer by the pointer's own displacement, from press to release.
class ParentDrag
{
public:
    void press(const QMouseEvent *event);
    void move(QWidget *parent, const QMouseEvent *event);
    void release();

private:
    bool m_dragging = false;
    int m_lastX = 0;
    int m_lastY = 0;
};
