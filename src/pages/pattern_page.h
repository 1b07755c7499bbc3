#pragma once
// The pattern generator: type, position, size, stretching and count.

#include <QVector>
#include <cstdint>

#include "settingspage.h"

class PATTERN_PAGE : public SettingsPage
{
    Q_OBJECT
public:
    // One field per row, in row order.
    enum Field { Pattern, HPosition, VPosition, Size, HStretching, VStretching, PatternNum };

    PATTERN_PAGE(QWidget *parent, onlyFun *fun);

    // Pattern and PatternNum come as one status byte, the others as a word.
    void setPatternByte(Field field, uint8_t value);
    void setPatternWord(Field field, uint8_t hi, uint8_t lo);

private:
    myLable *titleStrip;
    QVector<QLabel *> labels;
    QVector<QSpinBox *> spins;
};
