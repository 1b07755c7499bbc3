/*
 * Turns clicks and value changes in the POP box into commands on the shared link. The constructor
 * adds two keys to the controls used from PlacementBox and connects them all to slots that send at
 * once. Choosing a window sets a flag that both position slots check first, while the border slots
 * send without it.
 */
#include "pop.h"

#include "estrin_workdata.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

namespace {
const char keySheet[] =
    "QPushButton{color:#ffffff;border-radius:0px;font-size:10pt}QPushButton:hover{background-color:rgb(83,83,83);}";
} // namespace

POP::POP(QWidget *parent, Estrin_workdata *link)
    : PlacementBox(parent, link, {"POP", SizeRow, "rgb(25,25,25)", keySheet})
{
    sizeButton = new QPushButton(QStringLiteral("Large"), this);
    sizeButton->setObjectName(QStringLiteral("sizeButton"));
    // Disabled and connected to nothing: the key only displays its fixed text.
    sizeButton->setEnabled(false);
    sizeButton->setStyleSheet(QLatin1String(keySheet));
    borderButton = new QPushButton(QStringLiteral("On"), this);
    borderButton->setObjectName(QStringLiteral("borderButton"));
    borderButton->setStyleSheet(QLatin1String(keySheet));
    placeControl(sizeButton, SizeRow);
    placeControl(borderButton, BorderEnableRow);

    using ComboIndex = void (QComboBox::*)(int);
    using SpinValue = void (QSpinBox::*)(int);
    // The cast names the int signature, so the right signal is picked where Qt overloads it.
    const auto spinValue = static_cast<SpinValue>(&QSpinBox::valueChanged);
    connect(windowButton, &QPushButton::clicked, this, &POP::setlwindowindex);
    connect(borderButton, &QPushButton::clicked, this, &POP::setbtnBorder_Enable);
    connect(hPosSpin, spinValue, this, &POP::setSpboxHPosition);
    connect(vPosSpin, spinValue, this, &POP::setSpboxVPosition);
    connect(borderWidthSpin, spinValue, this, &POP::setSpboxBorder_Width);
    connect(borderColorCombo, static_cast<ComboIndex>(&QComboBox::currentIndexChanged), this,
            &POP::setCoboxBorder_Color);
}

POP::~POP() = default;

// Successive clicks send window 1, 2, 1, ...
void POP::setlwindowindex()
{
    // The toggle holds what the next click sends: false gives 1 and turns it true, so the click
    // after gives 2.
    const uint8_t window = m_windowToggle ? 2 : 1;
    link->sendPopWindow(window);
    windowButton->setText(QString::number(window));
    m_windowToggle = !m_windowToggle;
    // Nothing here clears this again, so one click opens the position slots for the life of the
    // box.
    windowChosen = true;
}

bool POP::windowIsChosen()
{
    if (windowChosen)
        return true;
    // The box is modal and holds the caller until it is answered. Yes and No end alike: the
    // position is not sent.
    QMessageBox::warning(this, QStringLiteral("Warning"), QStringLiteral("please choose Window source"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return false;
}

void POP::setSpboxHPosition(int value)
{
    if (windowIsChosen())
        link->sendPopHPosition(uint16_t(value));
}

void POP::setSpboxVPosition(int value)
{
    if (windowIsChosen())
        link->sendPopVPosition(uint16_t(value));
}

// The key reads "On" from the start, so the first click sends 1 and keeps
// "On"; the second sends 0 and shows "Off".
void POP::setbtnBorder_Enable()
{
    borderOn = !borderOn;
    link->sendPopBorderEnable(borderOn ? 1 : 0);
    borderButton->setText(borderOn ? QStringLiteral("On") : QStringLiteral("Off"));
}

void POP::setSpboxBorder_Width(int value)
{
    // Sent as one byte, unlike the positions, which go out as 16 bits.
    link->sendPopBorderWidth(uint8_t(value));
}

void POP::setCoboxBorder_Color(int index)
{
    link->sendPopBorderColor(uint8_t(index));
}
