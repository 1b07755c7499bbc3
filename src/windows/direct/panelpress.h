#pragma once
// Press feedback of the set panels: the button shows the red face, the panel
// waits (events are handled meanwhile), does the button's work and shows the
// idle face again. While it waits, the deletion of the window that holds the
// panel is held back, so the work never runs on a deleted link.

#include <functional>

class QPushButton;
class QString;

class PanelPress
{
public:
    static QString idleFace();
    static QString redFace();
    // A face setter of a panel key: red (true) or idle.
    static void showFace(QPushButton *button, bool red);

    static void press(QPushButton *button, int ms, const std::function<void()> &work = {});
};
