/*
 * Works out window positions that stay within a screen's available area. Both placing functions
 * pass their wished corner through keptInside before they move the window.
 */
#include "screenfit.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QRect>
#include <QScreen>
#include <QWidget>

QPoint ScreenFit::keptInside(const QPoint &topLeft, const QSize &size, const QRect &area)
{
    // QRect::right() is the last pixel inside, hence the + 1. In an area from 0 to 1919, a window
    // 400 wide wished at 1700 goes to 1520; one 2000 wide gives -80, which the outer qMax raises
    // to 0.
    const int x = qMax(area.left(), qMin(topLeft.x(), area.right() + 1 - size.width()));
    const int y = qMax(area.top(), qMin(topLeft.y(), area.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

void ScreenFit::place(QWidget *dialog, const QPoint &topLeft, const QWidget *owner)
{
    // A dialog not yet shown may still have a size below its hint, so the larger width and height
    // are used.
    const QSize size = dialog->size().expandedTo(dialog->sizeHint());
    dialog->move(keptInside(topLeft, size, owner->window()->screen()->availableGeometry()));
}

QSize ScreenFit::desktopSize()
{
    return QApplication::desktop()->geometry().size();
}

void ScreenFit::centreOnPrimaryScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QPoint centred((available.width() - window->width()) / 2, (available.height() - window->height()) / 2);
    window->move(keptInside(centred, window->size(), available));
}
