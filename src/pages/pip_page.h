#pragma once
// Picture-in-picture: position, size and border. The position ranges follow
// the chosen size.

#include <cstdint>

#include "picturewindowpage.h"

class PIP_PAGE : public PictureWindowPage
{
    Q_OBJECT
public:
    PIP_PAGE(QWidget *parent, onlyFun *fun);

    // Status bytes 43 to 50, in the order the status readers call them: the
    // size comes before the positions so their ranges already fit.
    // The page's own two; the others are the picture window's.
    void setBorderEnableFromDevice(uint8_t value);
    void setSizeFromDevice(uint8_t value);

private slots:
    void setCoboxSize(int index);

private:
    QComboBox *size;
    QComboBox *borderEnable;
};
