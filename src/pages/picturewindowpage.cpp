/*
 * Makes the two border inputs and writes device bytes into the inputs of the derived page. The
 * input pointers start null and the derived constructor fills them, so a setter may run only after
 * that. A border byte outside the list or range is dropped, not clamped, and the page keeps what
 * it shows.
 */
#include "picturewindowpage.h"

#include <QComboBox>
#include <QSpinBox>

#include "pagestyles.h"
#include "spinvalue.h"

namespace {

const QStringList borderColorItems = {"White", "Red", "Blue", "Green"};

const int borderWidthMinimum = 2;
const int borderWidthMaximum = 7;

} // namespace

PictureWindowPage::PictureWindowPage(QWidget *parent, onlyFun *fun, const QString &name)
    : SettingsPage(parent, fun, name, name)
{
}

QSpinBox *PictureWindowPage::makeBorderWidth()
{
    return makeSpin(borderWidthMinimum, borderWidthMaximum, 1, borderWidthMinimum, PageStyle::pageSpin);
}

QComboBox *PictureWindowPage::makeBorderColor()
{
    return makeCombo(borderColorItems, -1, PageStyle::pageCombo);
}

void PictureWindowPage::setBorderColorFromDevice(uint8_t value)
{
    // Four colours, so 0 to 3 select and 4 or more changes nothing.
    if (value < borderColorItems.size())
        borderColor->setCurrentIndex(value);
}

void PictureWindowPage::setBorderWidthFromDevice(uint8_t value)
{
    if (value >= borderWidthMinimum && value <= borderWidthMaximum)
        setSpinValue(borderWidth, value);
}

void PictureWindowPage::setHPositionFromDevice(uint8_t hi, uint8_t lo)
{
    // For example 5 and 160 give 5 * 256 + 160 = 1440.
    setSpinValue(hPosition, hi * 256 + lo);
}

void PictureWindowPage::setVPositionFromDevice(uint8_t hi, uint8_t lo)
{
    setSpinValue(vPosition, hi * 256 + lo);
}
