#include "stripface.h"

#include <QAbstractButton>

namespace {

// Upper and lower case as the images are named.
const StripFace::Images transitionKeys[] = {
    {"white/MIX.bmp", "green/MIX.bmp"},     {"white/FADE.bmp", "green/FADE.bmp"},
    {"white/up.bmp", "green/UP.bmp"},       {"white/down.bmp", "green/DOWN.bmp"},
    {"white/Left.bmp", "green/LEFT.bmp"},   {"white/Right.bmp", "green/Right.bmp"},
};

} // namespace

const StripFace::Images &StripFace::transitionImages(int type)
{
    return transitionKeys[type - 1];
}

QString StripFace::baseSheet(Base base)
{
    switch (base) {
    case Base::Grey:
        return QStringLiteral(
            "QPushButton{border-radius:5px;background-color:rgb(58,58,58);}QPushButton:hover{border:1px solid "
            "rgb(189,189,189);border-radius:5px}QPushButton:pressed{border:1px solid rgb(86,86,86);"
            "background-color:rgb(213,213,213);border-radius:5px;border-style:flat;};");
    case Base::Red:
        return QStringLiteral(
            "QPushButton{border-radius:5px;background-color:rgb(58,58,58);}QPushButton:hover{border:1px solid "
            "rgb(229,97,97);border-radius:5px}QPushButton:pressed{border:1px solid rgb(86,86,86);"
            "background-color:rgb(205,5,5);border-radius:5px;border-style:flat;}");
    case Base::Green:
        return QStringLiteral(
            "QPushButton{border-radius:5px;background-color:rgb(58,58,58);}QPushButton:hover{border:1px solid "
            "rgb(41,129,36);border-radius:5px}QPushButton:pressed{border:1px solid rgb(86,86,86);"
            "background-color:rgb(19,218,0);border-radius:5px;border-style:flat;}");
    }
    return {};
}

QString StripFace::sheet(const QString &image, Base base)
{
    return QStringLiteral("QPushButton{image:url(:/images/%1);}").arg(image) + baseSheet(base);
}

void StripFace::show(QAbstractButton *key, const QString &image, Base base)
{
    key->setStyleSheet(sheet(image, base));
}
