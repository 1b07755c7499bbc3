#pragma once
// The POP windows: which window, its position and the border. The hub keeps
// the window and border toggles and tells the page what to show.

#include <cstdint>

#include "picturewindowpage.h"

class QPushButton;

class POP_PAGE : public PictureWindowPage
{
    Q_OBJECT
public:
    POP_PAGE(QWidget *parent, onlyFun *fun);

    // The position boxes are live only while the hub allows positioning.
    void setPositionEnabled(bool enable);

    // Status bytes 60 to 67, in the order the status readers call them.
    // The page's own two; the others are the picture window's.
    void setBorderEnableFromDevice(uint8_t value);
    void setSizeFromDevice(uint8_t value);

private:
    QLabel *windowLabel;
    QPushButton *windowButton;
    QPushButton *sizeButton;
    QPushButton *borderEnableButton;
};
