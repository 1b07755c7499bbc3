#pragma once
// One line of a window's face table, as both families of hub windows write
// it: the widget, its idle and its lit image, how its sheet is written
// around the image, and (in the hub model windows) the frame style each
// sheet ends with. The images lie below ":/images/" and the window's
// folder; a row may name another folder.

#include <QString>

// The written forms of a face's sheet; Image* show the image on the
// button, the others stretch it over the button's border.
enum class FaceForm {
    Semicolon,   // QPushButton{border-image:url(...);}
    Spaced,      // QPushButton{border-image: url(...)}
    Bare,        // QPushButton{border-image:url(...)}
    Label,       // QLabel{border-image: url(...)}
    Image,       // QPushButton{image:url(...);}
    ImageSpaced, // QPushButton{image: url(...)}
    ImageBare,   // QPushButton{image:url(...)}
    AsIdle,      // the lit sheet: written as the idle one
};

// The frame style text a sheet ends with: none, or one of the four the hub
// hands out.
enum class FaceFrame { None, White, Green, Red, Yellow };

struct FaceRow {
    const char *object;
    const char *idleImage; // an effect group's images hold "%1" for its effect number
    const char *litImage;
    FaceForm form;
    FaceFrame litFrame = FaceFrame::None;
    int effectGroup = 0;              // 1..10: the image follows transitionPattern
    const char *folder = nullptr;     // nullptr: the window's own
    FaceForm litForm = FaceForm::AsIdle;
};

// Short names for the rows' columns, so that a table reads one face a line:
// `using namespace FaceColumns;` beside the table.
namespace FaceColumns {
using F = FaceForm;
constexpr FaceFrame White = FaceFrame::White;
constexpr FaceFrame Green = FaceFrame::Green;
constexpr FaceFrame Red = FaceFrame::Red;
constexpr FaceFrame Yellow = FaceFrame::Yellow;
} // namespace FaceColumns

// What a window's rows are drawn with: its folder (empty: the images lie
// right below ":/images/") and the frame style texts.
struct FaceScheme {
    QString folder;
    FaceFrame idleFrame = FaceFrame::None;
    QString frames[5]; // by FaceFrame; None stays empty

    QString sheet(const FaceRow &row, bool lit) const;
};
