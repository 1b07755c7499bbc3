#pragma once
// Windows are placed by formulas drawn for one desktop; on a smaller screen
// they would open off it, with the title bar and its keys out of reach of a
// frameless window. So every placed top-left corner is kept inside the
// available area of the window's screen.

#include <QPoint>

class QRect;
class QSize;
class QWidget;

class ScreenFit
{
public:
    // The top-left corner moved so that a window of that size lies inside
    // the area, as far as it fits; one larger than the area keeps its
    // top-left corner at the area's.
    static QPoint keptInside(const QPoint &topLeft, const QSize &size, const QRect &area);
    // Moves the dialog to the corner, kept inside the owner's screen.
    static void place(QWidget *dialog, const QPoint &topLeft, const QWidget *owner);
    // Width and height of the whole desktop (all screens).
    static QSize desktopSize();
    // Centres the window by the size of the primary screen's available area
    // alone (the position counts from the screen's origin, not from that of
    // the area), kept inside that area.
    static void centreOnPrimaryScreen(QWidget *window);
};
