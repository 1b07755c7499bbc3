/*
 * Builds the page from one table: a row gives a spin box its label, limits, step, start value and
 * the hub slot that takes its changes. Table, labels and spins share one index, and the Field enum
 * has to run in the same order, since the setters use it to pick the spin box. Edits travel from
 * valueChanged to the hub, device values come in through the setters.
 */
#include "pattern_page.h"

#include <QLabel>
#include <QSpinBox>

#include "mylable.h"
#include "onlyfun.h"
#include "pagestyles.h"
#include "spinvalue.h"

namespace {

struct PatternRow {
    const char *label;
    const char *labelStyle;
    int minimum;
    int maximum;
    int step;
    int initial;
    // Height of the spin box alone; the label beside it is placed with a fixed 20.
    int height;
    void (onlyFun::*send)(int);
};

const PatternRow patternRows[] = {
    {"Pattern", PageStyle::classicLabelShort, 0, 9, 1, 0, 20, &onlyFun::m_on_SendCMD_PATTERN_Type},
    {"H Position", PageStyle::classicLabel, 0, 1920, 10, 0, 20,
     &onlyFun::m_on_SendCMD_PATTERN_H_Position},
    {"V Position", PageStyle::classicLabel, 0, 1080, 10, 0, 20,
     &onlyFun::m_on_SendCMD_PATTERN_V_Position},
    {"Size", PageStyle::classicLabelShort, 50, 1080, 2, 50, 20, &onlyFun::m_on_SendCMD_PATTERN_Size},
    {"H Stretching", PageStyle::classicLabel, 0, 255, 1, 0, 20,
     &onlyFun::m_on_SendCMD_PATTERN_H_Stretch},
    {"V Stretching", PageStyle::classicLabel, 0, 255, 1, 0, 20,
     &onlyFun::m_on_SendCMD_PATTERN_V_Stretch},
    {"Pattern Num", PageStyle::classicLabel, 0, 5, 1, 0, 24, &onlyFun::m_on_SendCMD_PATTERN_Num},
};

} // namespace

PATTERN_PAGE::PATTERN_PAGE(QWidget *parent, onlyFun *fun)
    : SettingsPage(parent, fun, QStringLiteral("PATTERN"), QStringLiteral("PATTERN"))
{
    titleStrip = makeTitleStrip(QStringLiteral("PATTERN"), PageStyle::classicTitle);
    placeTitle(titleStrip);

    const QString spinStyle = PageStyle::classicSpin();
    for (const PatternRow &row : patternRows) {
        QLabel *label = makeLabel(QString::fromLatin1(row.label), row.labelStyle);
        QSpinBox *spin = makeSpin(row.minimum, row.maximum, row.step, row.initial, spinStyle);
        // spins.size() serves as the row number, so the row is placed before the append: 0 for
        // Pattern, 6 for Pattern Num.
        placeRow(spins.size(), label, spin, 20, row.height);
        labels.append(label);
        spins.append(spin);
    }

    for (int n = 0; n < spins.size(); ++n)
        connect(spins[n], qOverload<int>(&QSpinBox::valueChanged), fun, patternRows[n].send);
}

void PATTERN_PAGE::setPatternByte(Field field, uint8_t value)
{
    setSpinValue(spins[field], value);
}

void PATTERN_PAGE::setPatternWord(Field field, uint8_t hi, uint8_t lo)
{
    // High byte first: 7 and 128 give 7 * 256 + 128 = 1920.
    setSpinValue(spins[field], hi * 256 + lo);
}
