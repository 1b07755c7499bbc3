#pragma once
// Picture-in-picture: position, size and border. The position ranges follow
// the chosen size.

#include <cstdint>

#include "settingspage.h"

class PIP_PAGE : public SettingsPage
{
    Q_OBJECT
public:
    PIP_PAGE(QWidget *parent, onlyFun *fun);

    // Status bytes 43 to 50, in the order the status readers call them: the
    // size comes before the positions so their ranges already fit.
    void setBorderEnableFromDevice(uint8_t value);
    void setBorderColorFromDevice(uint8_t value);
    void setBorderWidthFromDevice(uint8_t value);
    void setSizeFromDevice(uint8_t value);
    void setHPositionFromDevice(uint8_t hi, uint8_t lo);
    void setVPositionFromDevice(uint8_t hi, uint8_t lo);

private slots:
    void setCoboxSize(int index);

private:
    myLable *titleStrip;
    QLabel *hPositionLabel;
    QLabel *vPositionLabel;
    QLabel *sizeLabel;
    QLabel *borderEnableLabel;
    QLabel *borderWidthLabel;
    QLabel *borderColorLabel;
    QSpinBox *hPosition;
    QSpinBox *vPosition;
    QComboBox *size;
    QComboBox *borderEnable;
    QSpinBox *borderWidth;
    QComboBox *borderColor;
};
