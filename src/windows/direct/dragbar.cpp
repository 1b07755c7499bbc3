/*
 * Turns mouse events on a title bar into a drag of its parent widget, builds the two-stripe layout
 * for derived bars and ends the program. Press and release pass the same button test before they
 * reach the shared drag state. Each event then goes on to QWidget's own handler, gripped or not.
 */
#include "dragbar.h"

#include "titlestrip.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

DragBar::DragBar(QWidget *parent, Grip grip)
    : QWidget(parent), grip(grip)
{
}

bool DragBar::grips(Qt::MouseButton button) const
{
    return grip == Grip::AnyButton || button == Qt::LeftButton;
}

void DragBar::mousePressEvent(QMouseEvent *event)
{
    if (grips(event->button()))
        drag.press(event);
    QWidget::mousePressEvent(event);
}

void DragBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (grips(event->button()))
        drag.release();
    QWidget::mouseReleaseEvent(event);
}

void DragBar::mouseMoveEvent(QMouseEvent *event)
{
    // No button test here: a move event's button() is always NoButton, so a LeftButton bar would
    // refuse every move.
    drag.move(parentWidget(), event);
    QWidget::mouseMoveEvent(event);
}

QHBoxLayout *DragBar::buildStripes(const QString &upperStyle, const QString &lowerStyle)
{
    QWidget *upper = TitleStrip::stripe(this, upperStyle);
    QWidget *lower = TitleStrip::stripe(this, lowerStyle);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(upper, 6);
    column->addWidget(lower, 1);
    auto *row = new QHBoxLayout(upper);
    row->setContentsMargins(0, 0, 2, 0);
    return row;
}

void DragBar::endProgram()
{
    // The windows' close handlers run before the loop ends; a window that
    // keeps itself open does not keep the program running.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
