#pragma once
// Press feedback of the set panels: the button shows the red face, the panel
// waits (events are handled meanwhile), does the button's work and shows the
// idle face again. While it waits, the deletion of the window that holds the
// panel is held back, so the work never runs on a deleted link.

#include <functional>

class DeletionDeferral;
class QPushButton;
class QString;

class PanelPress
{
public:
    static QString idleFace();
    static QString redFace();
    // A face setter of a panel key: red (true) or idle.
    static void showFace(QPushButton *button, bool red);

    // The deferral of the window the panel lives in; none for a panel alone.
    void holdHostDeletion(DeletionDeferral *deferral) { hostDeferral = deferral; }

    void press(QPushButton *button, int ms, const std::function<void()> &work = {});

private:
    DeletionDeferral *hostDeferral = nullptr;
};
