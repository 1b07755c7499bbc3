#pragma once
// The edition windows' faces: each is one image of the compiled-in tree as
// a widget's border image, written in one of four forms, idle from the
// window's "default" folder and lit from its "green" or "red" one.

#include <QString>

// The four written forms of a face's style sheet.
enum class FaceForm {
    Semicolon, // QPushButton{border-image:url(...);}
    Spaced,    // QPushButton{border-image: url(...)}
    Bare,      // QPushButton{border-image:url(...)}
    Label,     // QLabel{border-image: url(...)}
};

// One line of a window's face table.
struct FaceSpec {
    const char *object;    // widget object name in the form
    const char *idleFile;  // in <folder>/default
    const char *litState;  // "green" or "red"
    const char *litFile;   // in <folder>/<litState>
    FaceForm form;
    const char *folder = nullptr; // nullptr: the window's own folder
    int effectGroup = 0;          // 1..10: the image follows transitionPattern
};

class Face
{
public:
    // The idle or lit sheet of a face line; an effect group's sheet holds
    // "%1" for the group's effect number.
    static QString sheet(const FaceSpec &spec, const QString &windowFolder, bool lit);

    static QString styleSheet(FaceForm form, const QString &image);

    // "<folder>/<state>/special_effect/GROUP<g>/SFX<n>.png"
    static QString effectImage(const QString &folder, const QString &state, int group,
                               const QString &number);
    static QString effectImage(const QString &folder, const QString &state, int group, int number);
};
