/*
 * Shows the picture-in-picture settings in one group and keeps two paths apart. A user's change
 * runs a slot that sends the value through the link; a value from the device enters through a
 * setter that blocks the control's signals, so no slot runs. The size rules the positions on both
 * paths: it sets their ranges, and the user's positions are held back until a size is chosen.
 */
#include "plane_right.h"

#include "directcodes.h"
#include "estrin_workdata.h"
#include "pagestyles.h"
#include "pipchoices.h"
#include "stripstyles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox *makeSpin(const char *name, int minimum, int maximum, int step)
{
    auto *spin = new QSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setStyleSheet(QLatin1String(StripStyle::spinBox));
    return spin;
}

QComboBox *makeCombo(const char *name, const QStringList &items)
{
    auto *combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    // Device setters and sizeChosen rely on this start state: -1 means that neither the user nor
    // the device has given a value.
    combo->setCurrentIndex(-1);
    combo->setStyleSheet(QLatin1String(PageStyle::classicCombo));
    return combo;
}

// Both ends count as inside.
bool inRange(int value, int minimum, int maximum)
{
    return value >= minimum && value <= maximum;
}

} // namespace

Plane_Right::Plane_Right(QWidget *parent, Estrin_workdata *link)
    : QWidget(parent)
    , m_link(link)
{
    setStyleSheet(QStringLiteral("background-color:rgb(58,58,58);"));
    buildLayout();
    // Comes last, so the values and ranges set while building reach no slot.
    connectControls();
}

void Plane_Right::buildLayout()
{
    m_group = new QGroupBox(QStringLiteral("PIP"), this);
    m_group->setObjectName(QStringLiteral("groupBox_pip"));
    m_group->setStyleSheet(QLatin1String(StripStyle::groupBox));

    // Start ranges for the time without a size; choosing one replaces them through
    // applySizeRanges.
    hPositionSpin = makeSpin("hPositionSpin", 0, 960, 10);
    vPositionSpin = makeSpin("vPositionSpin", 0, 960, 10);
    sizeCombo = makeCombo("sizeCombo", PipChoices::sizes());
    borderEnableCombo = makeCombo("borderEnableCombo", PipChoices::borderEnables());
    borderWidthSpin = makeSpin("borderWidthSpin", 2, 7, 1);
    borderColorCombo = makeCombo("borderColorCombo", PipChoices::borderColours());

    // The order here is the order of the rows on screen. The controls have no parent yet; adding
    // them to the grid gives them to m_group.
    const std::pair<const char *, QWidget *> rows[] = {
        {"H_Position", hPositionSpin},       {"V_Position", vPositionSpin},
        {"Size", sizeCombo},                 {"Border_Enable", borderEnableCombo},
        {"Border_Width", borderWidthSpin},   {"Border_Color", borderColorCombo},
    };
    auto *grid = new QGridLayout(m_group);
    int row = 0;
    for (const auto &[text, control] : rows) {
        auto *label = new QLabel(QLatin1String(text));
        label->setStyleSheet(QStringLiteral("font-weight:600;color:#3b73a0;"));
        grid->addWidget(label, row, 0, Qt::AlignCenter);
        control->setMinimumSize(80, 24);
        grid->addWidget(control, row, 1);
        ++row;
    }

    auto *box = new QVBoxLayout(this);
    // The empty labels above and below share the height with the group as 1 : 3 : 1, which keeps
    // it centred at about three fifths.
    box->addWidget(new QLabel, 1);
    box->addWidget(m_group, 3);
    box->addWidget(new QLabel, 1);
    box->setContentsMargins(50, 5, 50, 5);
}

void Plane_Right::connectControls()
{
    using ComboIndex = void (QComboBox::*)(int);
    using SpinValue = void (QSpinBox::*)(int);
    const auto comboIndex = static_cast<ComboIndex>(&QComboBox::currentIndexChanged);
    const auto spinValue = static_cast<SpinValue>(&QSpinBox::valueChanged);
    connect(sizeCombo, comboIndex, this, &Plane_Right::on_coboxIndexChanged_Size);
    connect(hPositionSpin, spinValue, this, &Plane_Right::on_spboxValueChanged_Hposition);
    connect(vPositionSpin, spinValue, this, &Plane_Right::on_spboxValueChanged_Vposition);
    connect(borderWidthSpin, spinValue, this, &Plane_Right::on_spboxValueChanged_BorderWidth);
    connect(borderColorCombo, comboIndex, this, &Plane_Right::on_coboxIndexChanged_BorderColor);
    connect(borderEnableCombo, comboIndex, this, &Plane_Right::on_coboxIndexChanged_BorderEnable);
}

// A narrower range pulls a position down and runs its slot, so the clamped
// position goes out before the size.
void Plane_Right::on_coboxIndexChanged_Size(int idx)
{
    // The combo already holds the new index at this point, so when a clamped position runs its
    // slot, sizeChosen passes and no warning appears.
    PipChoices::applySizeRanges(idx, hPositionSpin, vPositionSpin);
    m_link->sendPipSize(uint8_t(idx));
}

// Asks for a size when there is none, as the allowed positions depend on it. The spin keeps the
// value the user set; only the sending is held back.
bool Plane_Right::sizeChosen()
{
    if (sizeCombo->currentIndex() != -1)
        return true;
    QMessageBox::warning(this, QStringLiteral("Warning"), QStringLiteral("please choose Size"), QMessageBox::Yes);
    return false;
}

void Plane_Right::on_spboxValueChanged_Hposition(int value)
{
    if (sizeChosen())
        m_link->sendPipHPosition(uint16_t(value));
}

void Plane_Right::on_spboxValueChanged_Vposition(int value)
{
    if (sizeChosen())
        m_link->sendPipVPosition(uint16_t(value));
}

void Plane_Right::on_coboxIndexChanged_BorderColor(int idx)
{
    m_link->sendPipBorderColor(uint8_t(idx));
}

void Plane_Right::on_spboxValueChanged_BorderWidth(int value)
{
    m_link->sendPipBorderWidth(uint8_t(value));
}

void Plane_Right::on_coboxIndexChanged_BorderEnable(int idx)
{
    m_link->sendPipBorderEnable(uint8_t(idx));
}

// The setters show the device's state without running the slots: sending it
// back would echo every status reply, and a clamped or size-less position
// would change the device or warn about a choice the user never made. A spin
// box repaints on every setValue, so an unchanged value is left alone.
void Plane_Right::setBorderEnableFromDevice(uint8_t value)
{
    const QSignalBlocker quiet(borderEnableCombo);
    // The combo has two items, and an index past the end would clear the choice; a larger code
    // leaves the last state showing.
    if (value <= 1)
        borderEnableCombo->setCurrentIndex(value);
}

void Plane_Right::setBorderColorFromDevice(uint8_t value)
{
    const QSignalBlocker quiet(borderColorCombo);
    if (value <= 3)
        borderColorCombo->setCurrentIndex(value);
}

void Plane_Right::setBorderWidthFromDevice(uint8_t value)
{
    const QSignalBlocker quiet(borderWidthSpin);
    // setValue would clamp a value outside the range: 9 would show as 7, a width the device did
    // not report. Such a value is ignored instead.
    if (inRange(value, 2, 7) && borderWidthSpin->value() != value)
        borderWidthSpin->setValue(value);
}

void Plane_Right::setSizeFromDevice(uint8_t value)
{
    // Tested before anything is touched, so an unknown code changes neither the combo nor the
    // ranges.
    if (!DirectCodes::isPipSize(value))
        return;
    const QSignalBlocker quietSize(sizeCombo);
    // The position spins need blocking too: a narrower range can pull them down, and their slots
    // would send the clamped values to the device.
    const QSignalBlocker quietH(hPositionSpin);
    const QSignalBlocker quietV(vPositionSpin);
    sizeCombo->setCurrentIndex(value);
    PipChoices::applySizeRanges(value, hPositionSpin, vPositionSpin);
}

// Joins the two bytes with the high one first: 3 and 192 give 3 * 256 + 192 = 960. setValue clamps
// to the range in force, so a new size has to be set before the position that belongs to it.
void Plane_Right::setHPositionFromDevice(uint8_t high, uint8_t low)
{
    const QSignalBlocker quiet(hPositionSpin);
    if (hPositionSpin->value() != high * 256 + low)
        hPositionSpin->setValue(high * 256 + low);
}

void Plane_Right::setVPositionFromDevice(uint8_t high, uint8_t low)
{
    const QSignalBlocker quiet(vPositionSpin);
    // Here 2 and 28 give 540. The comparison uses the value before clamping, so a position above
    // the range is set again on each call.
    if (vPositionSpin->value() != high * 256 + low)
        vPositionSpin->setValue(high * 256 + low);
}
