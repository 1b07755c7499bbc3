/*
 * Builds the camera control page and ties its controls to the hub. Edits go straight from the
 * widget signals to the hub's command slots, with no conversion in this class. In the other
 * direction the FromDevice setters put reported bytes into the same widgets, as list positions for
 * the combo boxes and as plain numbers for the address and rotation.
 */
#include "cam_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "mylable.h"
#include "onlyfun.h"
#include "pagestyles.h"
#include "spinvalue.h"

namespace {

// The list position is the value exchanged with the device: "9600" is 5 and "115200" is 10.
// Entries must keep their order, and the same holds for the two lists below.
const QStringList baudItems = {"300",  "600",   "1200",  "2400",  "4800",  "9600",
                               "14400", "19200", "38400", "57600", "115200"};
const QStringList protocolItems = {"PELCO D", "PELCO P", "VISCA"};
const QStringList zoomKeyItems = {"ZOOM", "FOCUS"};

const int textRowHeight = 20;
const int comboRowHeight = 24;

} // namespace

CAM_PAGE::CAM_PAGE(QWidget *parent, onlyFun *fun)
    : SettingsPage(parent, fun, QStringLiteral("CAM"), QStringLiteral("CAM"))
{
    titleStrip = makeTitleStrip(QStringLiteral("CAM"), PageStyle::classicTitle);
    placeTitle(titleStrip);

    addressLabel = makeLabel(QStringLiteral("Address"), PageStyle::classicLabelShort);
    baudLabel = makeLabel(QStringLiteral("Baud"), PageStyle::classicLabel);
    protocolLabel = makeLabel(QStringLiteral("Protocol"), PageStyle::classicLabel);
    rotationLabel = makeLabel(QStringLiteral("Rotation_Rote"), PageStyle::classicLabelShort);
    zoomLabel = makeLabel(QStringLiteral("ZOOM"), PageStyle::classicLabel);

    address = new QLineEdit(this);
    // The address is display only: the field cannot be edited and no signal of it is connected.
    address->setReadOnly(true);
    address->setStyleSheet(QStringLiteral("color:#ffffff"));
    baud = makeCombo(baudItems, 0, PageStyle::classicCombo);
    protocol = makeCombo(protocolItems, 0, PageStyle::classicCombo);
    rotation = makeSpin(0, 64, 1, 0,
                        PageStyle::classicSpin(QStringLiteral("padding-left:15px;padding-right:15px;")));
    zoomKey = makeCombo(zoomKeyItems, 0, PageStyle::classicCombo);

    // Row numbers fix the order from top to bottom. Rows with a text or spin field use the lower
    // height, rows with a combo box the taller one.
    placeRow(0, addressLabel, address, textRowHeight, textRowHeight);
    placeRow(1, baudLabel, baud, comboRowHeight, comboRowHeight);
    placeRow(2, protocolLabel, protocol, comboRowHeight, comboRowHeight);
    placeRow(3, rotationLabel, rotation, textRowHeight, textRowHeight);
    placeRow(4, zoomLabel, zoomKey, comboRowHeight, comboRowHeight);

    // Connected last, so filling the lists and setting the first values above sends no command.
    connect(baud, qOverload<int>(&QComboBox::currentIndexChanged), fun,
            &onlyFun::m_on_SendCMD_CAM_Baud);
    connect(protocol, qOverload<int>(&QComboBox::currentIndexChanged), fun,
            &onlyFun::m_on_SendCMD_CAM_Protocol);
    connect(rotation, qOverload<int>(&QSpinBox::valueChanged), fun,
            &onlyFun::m_on_SendCMD_CAM_Rotation);
    connect(zoomKey, qOverload<int>(&QComboBox::currentIndexChanged), fun,
            &onlyFun::m_on_SendCMD_CAM_ZoomKey);
}

// The byte is promoted to int, so it is shown as a decimal number and not as a character: 65 gives
// "65".
void CAM_PAGE::setAddressFromDevice(uint8_t value)
{
    address->setText(QString::number(value));
}

// The byte is used directly as a position in baudItems, so 5 selects "9600".
void CAM_PAGE::setBaudFromDevice(uint8_t value)
{
    baud->setCurrentIndex(value);
}

void CAM_PAGE::setProtocolFromDevice(uint8_t value)
{
    protocol->setCurrentIndex(value);
}

void CAM_PAGE::setRotationFromDevice(uint8_t value)
{
    setSpinValue(rotation, value);
}

void CAM_PAGE::setZoomKeyFromDevice(uint8_t value)
{
    zoomKey->setCurrentIndex(value);
}

// Label and box must go together, or one would be left alone in the row. The box stays connected
// and can still be set while hidden.
void CAM_PAGE::hideZoomRow()
{
    zoomLabel->hide();
    zoomKey->hide();
}
