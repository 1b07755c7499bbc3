#pragma once
// The POP windows: which window, its position and the border. The hub keeps
// the window and border toggles and tells the page what to show.

#include <cstdint>

#include "settingspage.h"

class QPushButton;

class POP_PAGE : public SettingsPage
{
    Q_OBJECT
public:
    POP_PAGE(QWidget *parent, onlyFun *fun);

    // The position boxes are live only while the hub allows positioning.
    void setPositionEnabled(bool enable);

    // Status bytes 60 to 67, in the order the status readers call them.
    void setBorderEnableFromDevice(uint8_t value);
    void setBorderColorFromDevice(uint8_t value);
    void setBorderWidthFromDevice(uint8_t value);
    void setSizeFromDevice(uint8_t value);
    void setHPositionFromDevice(uint8_t hi, uint8_t lo);
    void setVPositionFromDevice(uint8_t hi, uint8_t lo);

private:
    myLable *titleStrip;
    QLabel *windowLabel;
    QLabel *hPositionLabel;
    QLabel *vPositionLabel;
    QLabel *sizeLabel;
    QLabel *borderEnableLabel;
    QLabel *borderWidthLabel;
    QLabel *borderColorLabel;
    QPushButton *windowButton;
    QSpinBox *hPosition;
    QSpinBox *vPosition;
    QPushButton *sizeButton;
    QPushButton *borderEnableButton;
    QSpinBox *borderWidth;
    QComboBox *borderColor;
};
