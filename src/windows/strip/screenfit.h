#pragma once
// The strip dialogs place their small dialogs by formulas drawn for one
// desktop; on another they would open off screen, so the result is kept
// inside the available area of the owning window's screen.

#include <QPoint>

class QRect;
class QSize;
class QWidget;

class ScreenFit
{
public:
    // The top-left corner moved so that a window of that size lies inside
    // the area, as far as it fits.
    static QPoint keptInside(const QPoint &topLeft, const QSize &size, const QRect &area);
    // Moves the dialog to the corner, kept inside the owner's screen.
    static void place(QWidget *dialog, const QPoint &topLeft, const QWidget *owner);
    // Width and height of the whole desktop (all screens).
    static QSize desktopSize();
};
