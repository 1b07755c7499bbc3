/*
 * Builds the page's rows and ties the limits of the two position boxes to the selected size. A new
 * size, from the user or from the device, passes through setCoboxSize first and reaches the hub
 * second. While the limits change, the shared pipRangeUpdating is raised, so code run by the
 * position boxes' signals can tell a clamp from an edit. Device sizes or enable values without a
 * matching item are ignored.
 */
#include "pip_page.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <iterator>

#include "mylable.h"
#include "onlyfun.h"
#include "pagestyles.h"
#include "programwide.h"

namespace {

struct PositionRange {
    int hMaximum;
    int vMaximum;
};

// 1920 x 1080 less a quarter, a third or a half, by size index.
const PositionRange sizeRanges[] = {
    {1440, 810}, // Small
    {1280, 720}, // Medium
    {960, 540},  // Large
};
// Taken from the table, so the bounds check in setCoboxSize follows it; sizeItems has to keep the
// same number and order of entries.
const int sizeCount = int(std::size(sizeRanges));
// The tightest row, used for the starting limits while no size is selected.
const PositionRange &largeRange = sizeRanges[2];

const QStringList sizeItems = {"Small", "Medium", "Large"};
const QStringList borderEnableItems = {"OFF", "ON"};

const char titleStyle[] =
    "QLabel{background-color:#D9D9D9;border-top-left-radius:15px;border-top-right-radius:15px;"
    "color:#3A3A3A;font-family: Arial;font-size: 14px;font-weight: 400;line-height: 16px;"
    "text-align: left;}";
const char labelStyle[] = "color:#ffffff;font-family: Arial;font-size: 14px;font-weight: 400;"
                          "line-height: 16px;text-align: left;";

// The byte is unsigned, so the upper bound is the only check needed: with three sizes, 2 passes
// and 3 does not.
bool selectsItem(uint8_t value, const QStringList &items)
{
    return value < items.size();
}

} // namespace

PIP_PAGE::PIP_PAGE(QWidget *parent, onlyFun *fun)
    : PictureWindowPage(parent, fun, QStringLiteral("PIP"))
{
    titleStrip = makeTitleStrip(QStringLiteral("PIP"), titleStyle);
    hPositionLabel = makeLabel(QStringLiteral("H Position"), labelStyle);
    vPositionLabel = makeLabel(QStringLiteral("V Position"), labelStyle);
    sizeLabel = makeLabel(QStringLiteral("Size"), labelStyle);
    borderEnableLabel = makeLabel(QStringLiteral("Border Enable"), labelStyle);
    borderWidthLabel = makeLabel(QStringLiteral("Border Width"), labelStyle);
    borderColorLabel = makeLabel(QStringLiteral("Border Color"), labelStyle);
    hPosition = makeSpin(0, largeRange.hMaximum, 10, 0, PageStyle::pageSpin);
    vPosition = makeSpin(0, largeRange.vMaximum, 10, 0, PageStyle::pageSpin);
    // Starting at -1 makes even a first device value of 0 a change. Had the box started at 0,
    // setting 0 again would emit nothing and the positions would keep the 960 x 540 limits instead
    // of getting 1440 x 810.
    size = makeCombo(sizeItems, -1, PageStyle::pageCombo);
    borderEnable = makeCombo(borderEnableItems, -1, PageStyle::pageCombo);
    borderWidth = makeBorderWidth();
    borderColor = makeBorderColor();

    layOut(titleStrip, {{hPositionLabel, hPosition},
                        {vPositionLabel, vPosition},
                        {sizeLabel, size},
                        {borderEnableLabel, borderEnable},
                        {borderWidthLabel, borderWidth},
                        {borderColorLabel, borderColor}});

    // The ranges must follow a new size before the size command goes out.
    connect(size, qOverload<int>(&QComboBox::currentIndexChanged), this, &PIP_PAGE::setCoboxSize);
    // Direct connections run in the order they were made, so this one has to stay below the
    // setCoboxSize connection.
    connect(size, qOverload<int>(&QComboBox::currentIndexChanged), fun,
            &onlyFun::m_on_SendCMD_PIP_Size);
    connect(hPosition, qOverload<int>(&QSpinBox::valueChanged), fun,
            &onlyFun::m_on_SendCMD_PIP_H_Position);
    connect(vPosition, qOverload<int>(&QSpinBox::valueChanged), fun,
            &onlyFun::m_on_SendCMD_PIP_V_Position);
    connect(borderWidth, qOverload<int>(&QSpinBox::valueChanged), fun,
            &onlyFun::m_on_SendCMD_PIP_Border_Width);
    connect(borderColor, qOverload<int>(&QComboBox::currentIndexChanged), fun,
            &onlyFun::m_on_SendCMD_PIP_Border_Color);
    connect(borderEnable, qOverload<int>(&QComboBox::currentIndexChanged), fun,
            &onlyFun::m_on_SendCMD_PIP_Border_Enable);
}

// Going from Small to Large with the horizontal position at 1400, setRange cuts it to 960 and
// valueChanged fires before setRange returns. The flag therefore has to stay up across both calls.
// Index -1, no selection, leaves the limits alone.
void PIP_PAGE::setCoboxSize(int index)
{
    // A narrower range clamps the positions; the clamped values stay local.
    pipRangeUpdating = true;
    if (index >= 0 && index < sizeCount) {
        hPosition->setRange(0, sizeRanges[index].hMaximum);
        vPosition->setRange(0, sizeRanges[index].vMaximum);
    }
    pipRangeUpdating = false;
}

void PIP_PAGE::setBorderEnableFromDevice(uint8_t value)
{
    if (selectsItem(value, borderEnableItems))
        borderEnable->setCurrentIndex(value);
}

// A changed size has updated the position limits by the time this returns, so a following position
// of 1400 fits under Small. A repeated size emits nothing and the limits stay.
void PIP_PAGE::setSizeFromDevice(uint8_t value)
{
    if (selectsItem(value, sizeItems))
        size->setCurrentIndex(value);
}
