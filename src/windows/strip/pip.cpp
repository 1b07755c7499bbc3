/*
 * Adds the size and border-enable combos to the shared placement box and passes each change of its
 * controls straight to the link. The base constructor has built the common controls by the time
 * this one runs, and the signals are connected last, so filling the combos and setting the ranges
 * sends nothing.
 */
#include "pip.h"

#include "estrin_workdata.h"
#include "pipchoices.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

PIP::PIP(QWidget *parent, Estrin_workdata *link)
    : PlacementBox(parent, link,
                   {"PIP", WindowRow, "rgb(100,100,100)",
                    "QPushButton{color:#787878;border-radius:0px;font-size:10pt}"})
{
    // Goes with the row's label, which the look above draws grey through WindowRow.
    windowButton->setEnabled(false);
    sizeCombo = makeCombo(this, "sizeCombo", PipChoices::sizes());
    borderEnableCombo = makeCombo(this, "borderEnableCombo", PipChoices::borderEnables());
    placeControl(sizeCombo, SizeRow, 24);
    placeControl(borderEnableCombo, BorderEnableRow);

    using ComboIndex = void (QComboBox::*)(int);
    using SpinValue = void (QSpinBox::*)(int);
    // Where Qt overloads these signals a bare member pointer is ambiguous; the cast picks the form
    // that carries an int.
    const auto comboIndex = static_cast<ComboIndex>(&QComboBox::currentIndexChanged);
    const auto spinValue = static_cast<SpinValue>(&QSpinBox::valueChanged);
    connect(sizeCombo, comboIndex, this, &PIP::setCoboxSize);
    connect(hPosSpin, spinValue, this, &PIP::setSpboxHPosition);
    connect(vPosSpin, spinValue, this, &PIP::setSpboxVPosition);
    connect(borderWidthSpin, spinValue, this, &PIP::setSpboxBorder_Width);
    connect(borderColorCombo, comboIndex, this, &PIP::setCoboxBorder_Color);
    connect(borderEnableCombo, comboIndex, this, &PIP::setCoboxBorder_Enable);
}

// A narrower range pulls a position down and runs its slot, so the clamped
// position goes out before the size: H, then V, then the size.
void PIP::setCoboxSize(int index)
{
    PipChoices::applySizeRanges(index, hPosSpin, vPosSpin);
    link->sendPipSize(uint8_t(index));
}

void PIP::setSpboxHPosition(int value)
{
    // Positions run up to 960, more than one byte holds, hence 16 bits here and 8 for the other
    // values.
    link->sendPipHPosition(uint16_t(value));
}

void PIP::setSpboxVPosition(int value)
{
    link->sendPipVPosition(uint16_t(value));
}

void PIP::setCoboxBorder_Enable(int index)
{
    link->sendPipBorderEnable(uint8_t(index));
}

void PIP::setSpboxBorder_Width(int value)
{
    link->sendPipBorderWidth(uint8_t(value));
}

void PIP::setCoboxBorder_Color(int index)
{
    link->sendPipBorderColor(uint8_t(index));
}
