#pragma once
// A button face: one image of the compiled-in tree as a widget's border
// image, idle or lit. Setting a face replaces the widget's whole style sheet.

#include <QString>

class QWidget;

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
    Face() = default;
    Face(QWidget *widget, const QString &folder, const FaceSpec &spec);

    // Sets the idle or the lit sheet, unless the widget already has it.
    void show(bool lit) const;

    // Resource path (after ":/images/") of the idle or lit image.
    QString image(bool lit) const;

    static QString styleSheet(FaceForm form, const QString &image);

    // "<folder>/<state>/special_effect/GROUP<g>/SFX<n>.png"
    static QString effectImage(const QString &folder, const QString &state, int group,
                               int number);

private:
    QWidget *widget = nullptr;
    QString folder;
    QString idleFile;
    QString litState;
    QString litFile;
    FaceForm form = FaceForm::Semicolon;
    int effectGroup = 0;
    QString idleSheet;
    QString litSheet;
};
