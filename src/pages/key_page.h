#pragma once
// A keyer's level and, for the chroma keyer, its background colour. The
// page's name says which keyer it serves.

#include <cstdint>

#include "keykind.h"
#include "settingspage.h"

class KEY_PAGE : public SettingsPage
{
    Q_OBJECT
public:
    KEY_PAGE(QWidget *parent, onlyFun *fun, QString name);

    // Status bytes 71 to 74: chroma background, luma level, blue and green
    // chroma levels.
    void setKeyFromDevice(uint8_t backgroundByte, uint8_t lumaLevel, uint8_t blueLevel,
                          uint8_t greenLevel);

private:
    void applyKeyKind();

    const QString name;
    const KeyKind kind;
    myLable *titleStrip;
    QLabel *keyLabel;
    QLabel *backgroundLabel;
    QLabel *levelLabel;
    QLabel *nameLabel;
    QComboBox *background;
    QSpinBox *level;
};
