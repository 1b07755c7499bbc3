#pragma once
// What the PIP and POP pages share: a picture window's position and border.
// Each page builds the rows in its own order and keeps its own size and
// border-enable controls.

#include <cstdint>

#include "settingspage.h"

class PictureWindowPage : public SettingsPage
{
public:
    // Status bytes, as the status readers pass them on.
    void setBorderColorFromDevice(uint8_t value);
    void setBorderWidthFromDevice(uint8_t value);
    void setHPositionFromDevice(uint8_t hi, uint8_t lo);
    void setVPositionFromDevice(uint8_t hi, uint8_t lo);

protected:
    // The window's name is the page's title and object name.
    PictureWindowPage(QWidget *parent, onlyFun *fun, const QString &name);

    QSpinBox *makeBorderWidth();
    QComboBox *makeBorderColor();

    myLable *titleStrip = nullptr;
    QLabel *hPositionLabel = nullptr;
    QLabel *vPositionLabel = nullptr;
    QLabel *sizeLabel = nullptr;
    QLabel *borderEnableLabel = nullptr;
    QLabel *borderWidthLabel = nullptr;
    QLabel *borderColorLabel = nullptr;
    QSpinBox *hPosition = nullptr;
    QSpinBox *vPosition = nullptr;
    QSpinBox *borderWidth = nullptr;
    QComboBox *borderColor = nullptr;
};
