#pragma once
// Press feedback as data. A window lists every key it has: which signal of
// the key counts, what the window shows (a face held lit for a pulse, and
// the window's own face step) and which hub member sends the command, and
// whether the face or the command comes first (the face, unless the row
// says CommandFirst). HubWindow connects each key's signal once, to the one
// helper that runs the row, so the order on the wire is the row's, never
// that of connect() calls.

#include <cstdint>

class HubWindow;
class QButtonGroup;
class onlyFun;

enum class PressSignal { Clicked, Pressed, Released };
enum class PressOrder { FaceFirst, CommandFirst };

// Short names for the rows' columns, so that a window's table reads one key
// a line: `using namespace PressColumns;` beside the table.
namespace PressColumns {
constexpr PressSignal Clicked = PressSignal::Clicked;
constexpr PressSignal Pressed = PressSignal::Pressed;
constexpr PressSignal Released = PressSignal::Released;
constexpr PressOrder CommandFirst = PressOrder::CommandFirst;
} // namespace PressColumns

// A window member run as the face part of a key's press.
using FaceStep = void (HubWindow::*)();
// A window member that shows the button of a group id.
using SelectStep = void (HubWindow::*)(uint8_t id);

// A face step or selector of a window derived from HubWindow, as the rows
// hold it.
template <class Window>
constexpr FaceStep faceStep(void (Window::*step)())
{
    return static_cast<FaceStep>(step);
}
template <class Window>
constexpr SelectStep selectStep(void (Window::*step)(uint8_t))
{
    return static_cast<SelectStep>(step);
}

struct KeyPress {
    const char *key;            // the button's object name
    PressSignal signal;
    int pulseMs;                // > 0: the key's face is lit this long, then idle
    FaceStep face;              // run after the pulse's wait (or alone); may be none
    void (onlyFun::*command)(); // may be none
    PressOrder order = PressOrder::FaceFirst;
};

struct GroupPress {
    QButtonGroup *HubWindow::*group;
    SelectStep face;               // may be none: the face follows the hub's signals
    void (onlyFun::*command)(int); // takes the clicked button's id
    PressOrder order = PressOrder::FaceFirst;
};

// A fader or lever and the hub member its value goes to.
struct SliderLink {
    const char *slider;
    void (onlyFun::*command)(int);
};

// Object name and group id of one button.
struct ButtonId {
    const char *object;
    int id;
};
