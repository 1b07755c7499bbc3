/*
 * Runs a key press as a fixed sequence: red face, guarded wait, work, idle face. A Gone outcome
 * ends it before the button is touched again.
 */
#include "panelpress.h"

#include "directfaces.h"
#include "guardedwait.h"

#include <QPushButton>

QString PanelPress::idleFace()
{
    return DirectFaces::panelIdle();
}

QString PanelPress::redFace()
{
    return DirectFaces::panelRed();
}

void PanelPress::showFace(QPushButton *button, bool red)
{
    button->setStyleSheet(red ? redFace() : idleFace());
}

void PanelPress::press(QPushButton *button, int ms, const std::function<void()> &work)
{
    button->setStyleSheet(redFace());
    // A panel without a window above it can still be deleted meanwhile.
    if (GuardedWait::keepingWindow(button, ms) == GuardedWait::Outcome::Gone)
        return;
    // Calling an empty std::function would throw. The work must leave the button alive, as its
    // face is set afterwards.
    if (work)
        work();
    button->setStyleSheet(idleFace());
}
