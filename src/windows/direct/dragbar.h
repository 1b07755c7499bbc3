#pragma once
// The base of the direct-link windows' and strip dialogs' title bars: a press
// on the bar and a move drag the window that holds it by the pointer's own
// travel; the release ends the drag.

#include "parentdrag.h"

#include <QWidget>

class QHBoxLayout;

class DragBar : public QWidget
{
    Q_OBJECT

public:
    // Which presses start a drag (and which releases end it).
    enum class Grip { AnyButton, LeftButton };

protected:
    DragBar(QWidget *parent, Grip grip);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // The bar as an upper stripe over a thin lower one (6 : 1); returns the
    // upper stripe's row (margins 0, 0, 2, 0) for the bar to fill.
    QHBoxLayout *buildStripes(const QString &upperStyle, const QString &lowerStyle);

    // What the close buttons do: every window first gets its close event,
    // then the program's event loop ends with 0.
    static void endProgram();

private:
    bool grips(Qt::MouseButton button) const;

    ParentDrag drag;
    Grip grip;
};
