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
    static QString sheet(const QString &image, Base base);
    static QString baseSheet(Base base);
    static void show(QAbstractButton *key, const QString &image, Base base);
};
