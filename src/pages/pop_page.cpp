/*
 * Builds the page's rows and mirrors state that the hub holds. A click on the window or border
 * button only sends a command; the caption changes when the hub answers with setWinText or
 * setWinBorderText, or when a status byte sets the border text. The position boxes start disabled
 * and follow POP_CUT_WindowSignals, which also switches their labels between white and grey. Size
 * is a disabled button that shows a fixed caption.
 */
#include "pop_page.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "mylable.h"
#include "onlyfun.h"
#include "pagestyles.h"
#include "restyle.h"

namespace {

// Ends in a semicolon so that a colour rule can be appended directly; whiteLabel and greyLabel
// depend on that.
const char labelBase[] =
    "font-family: Arial;font-size: 14px;font-weight: 400;line-height: 16px;text-align: left;";

QString whiteLabel()
{
    return QLatin1String(labelBase) + QStringLiteral("color:#ffffff;");
}

QString greyLabel()
{
    return QLatin1String(labelBase) + QStringLiteral("color:#787878");
}

const char stateButtonStyle[] =
    "QPushButton{color:#ffffff;border-radius:0px;font-family: Arial;font-size: 14px;"
    "font-weight: 500;line-height: 16px;text-align:center center;color: #FFFFFF;}"
    "QPushButton:hover{background-color:rgb(83,83,83);}";
const char sizeButtonStyle[] = "font-weight:400; color:#787878;border-radius:0px;font-size:10pt;";


struct BorderText {
    uint8_t value;
    const char *text;
};
// Captions by status value; a value not listed here leaves the button's text unchanged.
const BorderText borderTexts[] = {{0, "OFF"}, {1, "ON"}};

} // namespace

POP_PAGE::POP_PAGE(QWidget *parent, onlyFun *fun)
    : PictureWindowPage(parent, fun, QStringLiteral("POP"))
{
    titleStrip = makeTitleStrip(QStringLiteral("POP"), PageStyle::pageTitle);
    // The Window label's style lacks the closing semicolon.
    windowLabel = makeLabel(QStringLiteral("Window"), whiteLabel().chopped(1));
    hPositionLabel = makeLabel(QStringLiteral("H Position"), whiteLabel());
    vPositionLabel = makeLabel(QStringLiteral("V Position"), whiteLabel());
    sizeLabel = makeLabel(QStringLiteral("Size"), greyLabel());
    borderEnableLabel = makeLabel(QStringLiteral("Border Enable"), whiteLabel());
    borderWidthLabel = makeLabel(QStringLiteral("Border Width"), whiteLabel());
    borderColorLabel = makeLabel(QStringLiteral("Border Color"), whiteLabel());

    windowButton = new QPushButton(QStringLiteral("1"), this);
    windowButton->setStyleSheet(stateButtonStyle);
    // Limits that keep a window of half the width and height inside 1920 x 1080: 1920 - 960 = 960
    // and 1080 - 540 = 540. They never change, as the size is fixed.
    hPosition = makeSpin(0, 960, 10, 0, PageStyle::pageSpin);
    vPosition = makeSpin(0, 540, 10, 0, PageStyle::pageSpin);
    sizeButton = new QPushButton(QStringLiteral("Large"), this);
    sizeButton->setStyleSheet(sizeButtonStyle);
    // Disabled and without a clicked connection, the button serves as a read-only field in the
    // row.
    sizeButton->setEnabled(false);
    borderEnableButton = new QPushButton(QStringLiteral("ON"), this);
    borderEnableButton->setStyleSheet(stateButtonStyle);
    borderWidth = makeBorderWidth();
    borderColor = makeBorderColor();

    // The false on the first row keeps layOut from giving the Window label and button the fixed
    // sizes, so the layout sizes them.
    layOut(titleStrip, {{windowLabel, windowButton, false},
                        {hPositionLabel, hPosition},
                        {vPositionLabel, vPosition},
                        {sizeLabel, sizeButton},
                        {borderEnableLabel, borderEnableButton},
                        {borderWidthLabel, borderWidth},
                        {borderColorLabel, borderColor}});

    connect(windowButton, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_POP_WINDOW);
    connect(borderEnableButton, &QPushButton::clicked, fun,
            &onlyFun::m_on_SendCMD_POP_BORDER_ENABLE);
    connect(hPosition, qOverload<int>(&QSpinBox::valueChanged), fun, &onlyFun::m_on_SendCMD_POP_H);
    connect(vPosition, qOverload<int>(&QSpinBox::valueChanged), fun, &onlyFun::m_on_SendCMD_POP_V);
    connect(borderWidth, qOverload<int>(&QSpinBox::valueChanged), fun,
            &onlyFun::m_on_SendCMD_POP_BORDER_WIDTH);
    connect(borderColor, qOverload<int>(&QComboBox::currentIndexChanged), fun,
            &onlyFun::m_on_SendCMD_POP_BORDER_COLOR);
    // The hub decides when positioning is possible; the page does not work it out from the window
    // number.
    connect(fun, &onlyFun::POP_CUT_WindowSignals, this, &POP_PAGE::setPositionEnabled);
    // Passing this as the context object ends the connection when the page is destroyed, so the
    // lambda cannot run on a dead page. The border text connection below relies on the same.
    connect(fun, &onlyFun::setWinText, this,
            [this](const QString &text) { windowButton->setText(text); });
    connect(fun, &onlyFun::setWinBorderText, this,
            [this](const QString &text) { borderEnableButton->setText(text); });

    // Closed until the hub reports that positioning is allowed, so no position can be entered
    // before then.
    hPosition->setEnabled(false);
    vPosition->setEnabled(false);
}

// Labels and boxes change together, because the grey text is what marks the rows as unavailable
// beside the disabled boxes.
void POP_PAGE::setPositionEnabled(bool enable)
{
    // Every full status calls this, mostly with the state the page shows.
    const QString style = enable ? whiteLabel() : greyLabel();
    restyle(hPositionLabel, style);
    restyle(vPositionLabel, style);
    hPosition->setEnabled(enable);
    vPosition->setEnabled(enable);
}

// Setting the text does not emit clicked, so a status update sends no border command back to the
// hub.
void POP_PAGE::setBorderEnableFromDevice(uint8_t value)
{
    for (const BorderText &entry : borderTexts) {
        if (entry.value == value)
            borderEnableButton->setText(QLatin1String(entry.text));
    }
}

void POP_PAGE::setSizeFromDevice(uint8_t)
{
    // The POP size is fixed at "Large"; the device's size byte is ignored.
}
