#pragma once
// Button faces of the direct-link windows and their set panels. A face is a
// button's whole style sheet; setting one replaces the last.

#include <QString>

class DirectFaces
{
public:
    // Dark push buttons, differing in text colour (with matching hover border
    // and pressed background).
    enum class Text { White, Red, Green };
    static QString dark(Text text);
    // The set panels write their two faces as literals: the idle one is the
    // white dark face with a closing ";", the red one the red dark face.
    static QString panelIdle();
    static QString panelRed();

    // Gradient faces with black text: silver idle, red lit, grey disabled.
    enum class Gradient { Silver, Red, Grey };
    static QString gradient(Gradient gradient);

    // "QGroupBox{border:<width>px solid <colour>;}"
    static QString frame(int width, const QString &colour);
};
