#include "framesheets.h"

namespace {

// The white one ends with "};", as the switcher software has always had it.
const char *const whiteSheet =
    "QPushButton{border-radius:5px;background-color:rgb(58,58,58);}"
    "QPushButton:hover{border:1px solid rgb(189,189,189);border-radius:5px}"
    "QPushButton:pressed{border:1px solid rgb(86,86,86);background-color:rgb(213,213,213);"
    "border-radius:5px;border-style:flat;};";
const char *const redSheet =
    "QPushButton{border-radius:5px;background-color:rgb(58,58,58);}"
    "QPushButton:hover{border:1px solid rgb(229,97,97);border-radius:5px}"
    "QPushButton:pressed{border:1px solid rgb(86,86,86);background-color:rgb(205,5,5);"
    "border-radius:5px;border-style:flat;}";
const char *const greenSheet =
    "QPushButton{border-radius:5px;background-color:rgb(58,58,58);}"
    "QPushButton:hover{border:1px solid rgb(41,129,36);border-radius:5px}"
    "QPushButton:pressed{border:1px solid rgb(86,86,86);background-color:rgb(19,218,0);"
    "border-radius:5px;border-style:flat;}";
const char *const yellowSheet =
    "QPushButton{border-radius:5px;background-color:rgb(58,58,58);}"
    "QPushButton:hover{border:1px solid rgb(255,201,14);border-radius:5px}"
    "QPushButton:pressed{border:1px solid rgb(86,86,86);background-color:rgb(255,242,0);"
    "border-radius:5px;border-style:flat;}";

} // namespace

QString FrameSheets::white()
{
    return QString::fromLatin1(whiteSheet);
}

QString FrameSheets::red()
{
    return QString::fromLatin1(redSheet);
}

QString FrameSheets::green()
{
    return QString::fromLatin1(greenSheet);
}

QString FrameSheets::yellow()
{
    return QString::fromLatin1(yellowSheet);
}
