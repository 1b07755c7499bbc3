#pragma once
// Key faces of the strips: one image rule followed by a base sheet that
// draws hover and pressed in the face's colour. White images are idle, green
// selected or preview, red program and acting keys.

#include <QString>

class QAbstractButton;

class StripFace
{
public:
    enum class Base { Grey, Red, Green };
    // Most strips fill the key with their own grey. The middle strips and the
    // Culvar dialog leave the key bare over the box behind it; the middle
    // strips' idle key presses a lighter grey (196, not 213).
    enum class Backing { Filled, Bare, BareMiddle };

    // Idle and selected image of a key.
    struct Images
    {
        const char *idle;
        const char *selected;
    };

    // MIX, FADE, up, down, left and right, by the transition type 1..6 that
    // goes out.
    static const Images &transitionImages(int type);

    // "QPushButton{image:url(:/images/<image>);}" + the base sheet.
    static QString sheet(const QString &image, Base base, Backing backing = Backing::Filled);
    static QString baseSheet(Base base, Backing backing = Backing::Filled);
    // Sets the face only when the key shows another (restyle).
    static void show(QAbstractButton *key, const QString &image, Base base,
                     Backing backing = Backing::Filled);
    // A face of the middle strips, and of the Culvar boxes that share their
    // look: "QPushButton{image: url(:/images/<image>)}", then the bare idle or
    // green base.
    static QString middleSheet(const QString &image, bool selected);
};
