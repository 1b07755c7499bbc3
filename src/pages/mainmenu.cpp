#include "mainmenu.h"
#include "ui_mainmenu.h"

#include "echoguardscope.h"
#include "onlyfun.h"
#include "pagestyles.h"
#include "programwide.h"
#include "spinvalue.h"
#include "streamslotreply.h"

#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QListView>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace {

constexpr char whiteLabelStyle[] =
    "width: 100px;height: 16px;font-family: 'Arial';font-style: normal;font-weight: 400;"
    "font-size: 14px;line-height: 16px;color: #FFFFFF;";
constexpr char greyLabelStyle[] =
    "width: 100px;height: 16px;font-family: 'Arial';font-style: normal;font-weight: 400;"
    "font-size: 14px;line-height: 16px;color: #787878;";

constexpr char lineEditStyle[] =
    "QLineEdit{padding: 12px 15px 12px 15px;border-radius: 5px;border: 1px solid #8D8D8D;"
    "background-color: rgba(0,0,0,0);font-family: Arial;font-size: 14px;font-weight: 500;"
    "line-height: 16px;text-align: center;color: #FFFFFF;}";

constexpr char addressPattern[] =
    R"(((2[0-4]\d|25[0-5]|[01]?\d\d?)\.){3}(2[0-4]\d|25[0-5]|[01]?\d\d?))";

constexpr char defaultDns[] = "8.8.8.8";

// What the stream record can carry, in bytes of the local 8-bit form.
constexpr int streamNameLimit = 16;
constexpr int streamUrlLimit = 768;

// true for the first text, false for the second, nothing for any other text
// (compared case-sensitively, as the combo boxes show them).
std::optional<bool> twoWayChoice(const QString &text, const char *first, const char *second)
{
    if (text == QLatin1String(first))
        return true;
    if (text == QLatin1String(second))
        return false;
    return std::nullopt;
}

void setSpinReadOnly(QAbstractSpinBox *spin, bool readOnly)
{
    if (spin->isReadOnly() == readOnly)
        return;
    spin->setReadOnly(readOnly);
    // A box not yet polished reads the property when it is.
    if (spin->testAttribute(Qt::WA_WState_Polished)) {
        spin->style()->unpolish(spin);
        spin->style()->polish(spin);
    }
}

bool isKelEdition(int modelId)
{
    return modelId == 0x27 || modelId == 0x28;
}

// The page's look for the two editions; other models keep the form's.
struct EditionLook
{
    int modelId;
    const char *background;
    int badgeWidth;
    const char *badgeSheet;
};

constexpr EditionLook editionLooks[] = {
    {0x27, "settings_bg_kel.png", 201, "background-image:url(:/images/Kel/default/KX-Travix-Kel.png)"},
    {0x28, "settings_bg_kel.png", 201, "background-image:url(:/images/Kel/default/KX-Travix-Kel.png)"},
    {0x69, "settings_bg_4k.png", 208, "background-image:url(:/images/4k/default/KX-Travix-4K.png)"},
};

// One GPI function list: "OFF", PGM1..PGMn, then the fixed keys, then the
// wipes where the list has them.
struct GpiList
{
    int sourceCount;
    bool kelEditionOnly;
    bool hasBar;
    const char *stillName;
    bool hasWipes;
};

// First match wins, so the Kel edition's four-input row precedes the general one.
constexpr GpiList gpiLists[] = {
    {12, false, false, "STLm", true},
    {6, false, true, "STLm", true},
    {4, true, true, "STILL", false},
    {4, false, true, "STILL", true},
};

constexpr int wipeCount = 10;

QStringList gpiItems(const GpiList &list)
{
    QStringList items{QStringLiteral("OFF")};
    for (int i = 1; i <= list.sourceCount; ++i)
        items << QStringLiteral("PGM%1").arg(i);
    if (list.hasBar)
        items << QStringLiteral("BAR");
    items << QStringLiteral("CUT") << QStringLiteral("AUTO") << QStringLiteral("MUTE")
          << QStringLiteral("FTB") << QString::fromLatin1(list.stillName);
    if (list.hasWipes) {
        for (int i = 1; i <= wipeCount; ++i)
            items << QStringLiteral("WIPE%1").arg(i);
    }
    return items;
}

const GpiList *findGpiList(int sourceCount, int modelId)
{
    for (const GpiList &list : gpiLists) {
        if (list.sourceCount == sourceCount && (!list.kelEditionOnly || isKelEdition(modelId)))
            return &list;
    }
    return nullptr;
}

} // namespace

MainMenu::MainMenu(QWidget *parent, onlyFun *fun)
    // Flags set after the form is built would restyle the whole tree again.
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::MainMenu), hub(fun),
      streamSlotTimer(new QTimer(this))
{
    ui->setupUi(this);

    setWindowTitle(QStringLiteral("KX-Travix"));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_StyledBackground);
    // The page stands in for its window or lies over it: closing it never
    // ends the program, even while the window is hidden behind it.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->widget->setCloseAction([this] { leave(); });

    // The pop-up views go in under the form's own sheet, which the form sets
    // before it builds the controls (set after them, it would restyle every
    // one): they keep its plain frame under the edition's sheet too.
    installWheelFilter();
    applyEditionLook();

    ui->btn_help->setStyleSheet(QStringLiteral("border:0px;border-bottom-width:1px;"));
    ui->comboBoxIPA->setCurrentIndex(1);
    // The DNS field too: whatever Save sends must be an address.
    auto *validator = new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(addressPattern)), this);
    for (QLineEdit *field : {ui->lineIP, ui->lineMask, ui->lineGateWay, ui->lineDNS})
        field->setValidator(validator);
    setSpinReadOnly(ui->spinBoxMIC, true);
    ui->label_6->setStyleSheet(QString::fromLatin1(greyLabelStyle));
    setSpinReadOnly(ui->spinBox_fanSpeed, true);

    if (const ModelCapability *row = currentModelCapability())
        applyCapabilities(*row);

    connectToHub();
    streamSlotTimer->setSingleShot(true);
    // The slot box stays dead for the whole delay: a coarse timer may end it
    // a twentieth early.
    streamSlotTimer->setTimerType(Qt::PreciseTimer);
    connect(streamSlotTimer, &QTimer::timeout, this, &MainMenu::connectStreamSlots);
    streamSlotTimer->start(streamSlotConnectDelayMs);
}

MainMenu::~MainMenu()
{
    delete ui;
}

void MainMenu::applyEditionLook()
{
    for (const EditionLook &look : editionLooks) {
        if (look.modelId != currentModelId)
            continue;
        setStyleSheet(QStringLiteral("QWidget#MainMenu{background-image:url(:/images/4k/default/%1);}")
                          .arg(QString::fromLatin1(look.background))
                      + QString::fromLatin1(PageStyle::pageSpin) + QString::fromLatin1(lineEditStyle)
                      + QString::fromLatin1(PageStyle::pageCombo) + QString::fromLatin1(PageStyle::fixedField));
        // The controls read the form's sheet as they were built, and Qt keeps
        // its parsed copy of it until the page has been polished with rules
        // of its own (setStyleSheet restyles only a polished page). Polishing
        // the page alone now makes its first showing read this sheet.
        style()->polish(this);
        ui->label_bk_4K_Kel->setFixedWidth(look.badgeWidth);
        ui->label_bk_4K_Kel->setStyleSheet(QString::fromLatin1(look.badgeSheet));
        return;
    }
}

void MainMenu::installWheelFilter()
{
    for (QAbstractSpinBox *spin : findChildren<QAbstractSpinBox *>())
        spin->installEventFilter(this);
    for (QComboBox *combo : findChildren<QComboBox *>()) {
        combo->setView(new QListView());
        combo->installEventFilter(this);
    }
}

void MainMenu::applyCapabilities(const ModelCapability &row)
{
    hasStreamBoard = row.hasStreamBoard != 0;
    if (hasStreamBoard) {
        for (QLabel *label : {ui->label_8, ui->label_9, ui->label_18, ui->label_19, ui->label_21, ui->lineStreamIP})
            label->setStyleSheet(QString::fromLatin1(whiteLabelStyle));
    } else {
        hideStreamColumn();
    }

    if (row.hasGpi != 0) {
        fillGpiLists(row.gpiSourceCount);
    } else {
        for (QLabel *label : {ui->label_11, ui->label_12, ui->label_13, ui->label_14, ui->label_15, ui->label_16})
            label->setStyleSheet(QString::fromLatin1(greyLabelStyle));
    }

    ui->comboBoxPGM->addItems(formatTextList(row.formatTable));

    const bool editable = row.networkEditable != 0;
    ui->comboBoxIPA->setEnabled(editable);
    ui->btnSave->setEnabled(editable);
    if (!editable)
        ui->label_2->setStyleSheet(QString::fromLatin1(greyLabelStyle));

    if (row.hasHdrCfg != 1) {
        ui->comboBoxHDR_CFG->hide();
        ui->label_26->hide();
    }
}

void MainMenu::hideStreamColumn()
{
    const QWidgetList streamWidgets{
        ui->lineDNS,        ui->label_27,         ui->label_7,          ui->label_10,
        ui->label_17,       ui->label_20,         ui->label_8,          ui->label_9,
        ui->label_18,       ui->label_19,         ui->label_21,         ui->lineStreamIP,
        ui->combIndex,      ui->combRtmpRate,     ui->combVideoQuality, ui->combStorageType,
        ui->combName,       ui->combURL,          ui->combEncoding,     ui->combStreamType,
    };
    for (QWidget *w : streamWidgets)
        w->hide();
    // The network block takes the top of the emptied stream column.
    const struct {
        QWidget *widget;
        int x;
        int y;
    } placements[] = {
        {ui->label_2, 960, 223},  {ui->comboBoxIPA, 1088, 210}, {ui->label_3, 960, 270},
        {ui->lineIP, 1088, 260},  {ui->label_5, 960, 321},      {ui->lineMask, 1088, 310},
        {ui->label_24, 960, 370}, {ui->lineGateWay, 1088, 360}, {ui->btnSave, 1236, 440},
    };
    for (const auto &p : placements)
        p.widget->move(p.x, p.y);
}

void MainMenu::fillGpiLists(int gpiSourceCount)
{
    const GpiList *list = findGpiList(gpiSourceCount, currentModelId);
    if (!list)
        return;
    const QStringList items = gpiItems(*list);
    for (int port = 0; port < 6; ++port)
        gpiBox(port)->addItems(items);
}

QComboBox *MainMenu::gpiBox(int port) const
{
    QComboBox *const boxes[] = {ui->comboBox_GPI1, ui->comboBox_GPI2, ui->comboBox_GPI3,
                                ui->comboBox_GPI4, ui->comboBox_GPI5, ui->comboBox_GPI6};
    return boxes[port];
}

void MainMenu::connectToHub()
{
    using IndexMember = void (onlyFun::*)(int);
    const IndexMember gpiMembers[] = {&onlyFun::m_on_SendCMD_GPI1, &onlyFun::m_on_SendCMD_GPI2,
                                      &onlyFun::m_on_SendCMD_GPI3, &onlyFun::m_on_SendCMD_GPI4,
                                      &onlyFun::m_on_SendCMD_GPI5, &onlyFun::m_on_SendCMD_GPI6};
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    for (int port = 0; port < 6; ++port)
        connect(gpiBox(port), indexChanged, hub, gpiMembers[port]);
    connect(ui->comboBoxPGM, indexChanged, hub, &onlyFun::m_on_SendCMD_PGM_OUT);
    connect(ui->comboBoxHDR_CFG, indexChanged, hub, &onlyFun::m_on_SendCMD_HDR_CFG);
    connect(ui->btnReset, &QPushButton::clicked, hub, &onlyFun::m_on_SendCMD_Reset);
    connect(this, &MainMenu::saveIP_Signals, hub, &onlyFun::m_on_SendCMD_SetIP);
    connect(this, &MainMenu::saveIP_DNS_Signals, hub, &onlyFun::m_on_SendCMD_SetIP_DNS);
    connect(ui->comboBox_fanCtrl, indexChanged, hub, &onlyFun::m_on_SendCMD_FAN_mod);
    connect(ui->spinBox_fanSpeed, QOverload<int>::of(&QSpinBox::valueChanged), hub,
            &onlyFun::m_on_SendCMD_FAN_speed);
    connect(this, &MainMenu::setStreamData, hub, &onlyFun::m_on_SendCMD_SET_STREAM_DATA);
    connect(ui->combRtmpRate, indexChanged, hub, &onlyFun::m_on_SendCMD_RtmpRate);
    connect(ui->combVideoQuality, indexChanged, hub, &onlyFun::m_on_SendCMD_VideoQuality);
}

void MainMenu::setStreamSlotConnectDelay(int ms)
{
    streamSlotTimer->setInterval(ms);
}

// The timer is single-shot and started with the page: stopped, it has fired.
bool MainMenu::streamSlotsConnected() const
{
    return !streamSlotTimer->isActive();
}

void MainMenu::connectStreamSlots()
{
    connect(hub, &onlyFun::getStreamData, this, &MainMenu::readStreamData);
    connect(ui->combIndex, QOverload<int>::of(&QComboBox::currentIndexChanged), hub,
            &onlyFun::m_on_SendCMD_SET_STREAM_INDEX);
}

bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    const bool valueWidget = watched->inherits("QAbstractSpinBox") || watched->inherits("QComboBox");
    if (valueWidget && event->type() == QEvent::Wheel)
        return true;
    return QWidget::eventFilter(watched, event);
}

void MainMenu::on_btn_back_clicked()
{
    emit goBack();
}

// The close key: the page closes, then asks its window to go back (one that
// hid itself for the page shows again). Nothing touches the page after the
// signal, as a slot may delete it.
void MainMenu::leave()
{
    close();
    emit goBack();
}

void MainMenu::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // A close of the program's own (the close key's, the window's on its
    // way back) asks nothing more. Qt lets a slot delete the page inside its
    // close event.
    if (event->spontaneous())
        emit goBack();
}

void MainMenu::on_btn_help_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(supportUrl), QUrl::TolerantMode));
}

// ---------------------------------------------------------------------------
// Network block

void MainMenu::setCurrentIP(const QString &ip)
{
    ipText = ip;
    if (hasStreamBoard)
        ui->lineStreamIP->setText(ip);
    ui->lineIP->setText(ip);
    maskText = QStringLiteral("255.255.255.0");
    ui->lineMask->setText(maskText);
    gatewayText = ip.left(ip.lastIndexOf(QLatin1Char('.')) + 1) + QLatin1Char('1');
    ui->lineGateWay->setText(gatewayText);
}

void MainMenu::on_comboBoxIPA_currentTextChanged(QString arg1)
{
    const std::optional<bool> choice = twoWayChoice(arg1, "Dynamic", "Static");
    if (!choice)
        return;
    const bool dynamic = *choice;
    ipMode = dynamic ? 1 : 0;
    for (QLineEdit *field : {ui->lineIP, ui->lineMask, ui->lineGateWay, ui->lineDNS})
        field->setReadOnly(dynamic);
    const QString style = QString::fromLatin1(dynamic ? greyLabelStyle : whiteLabelStyle);
    for (QLabel *label : {ui->label_27, ui->label_3, ui->label_5, ui->label_24})
        label->setStyleSheet(style);
}

// A half-typed address ("192.168.1.") would reach the switcher as x.y.z.0 and
// leave the link aimed at an address that does not parse, so Save waits until
// every filled-in field holds four numbers.
bool MainMenu::addressFieldsComplete() const
{
    for (const QLineEdit *field : {ui->lineIP, ui->lineMask, ui->lineGateWay, ui->lineDNS}) {
        if (!field->text().isEmpty() && !field->hasAcceptableInput())
            return false;
    }
    return true;
}

void MainMenu::on_btnSave_clicked()
{
    if (!addressFieldsComplete())
        return;

    if (!ui->lineIP->text().isEmpty())
        ipText = ui->lineIP->text();
    if (!ui->lineMask->text().isEmpty())
        maskText = ui->lineMask->text();
    if (!ui->lineGateWay->text().isEmpty())
        gatewayText = ui->lineGateWay->text();

    const ModelCapability *row = currentModelCapability();
    if (!row)
        return;

    if (row->hasStreamBoard != 0) {
        dnsText = ui->lineDNS->text();
        if (dnsText.isEmpty())
            dnsText = QString::fromLatin1(defaultDns);
        emit saveIP_DNS_Signals(ipText, maskText, gatewayText, dnsText, ipMode);
    } else {
        emit saveIP_Signals(ipText, maskText, gatewayText, ipMode);
    }
}

// ---------------------------------------------------------------------------
// Stream column

// The record holds 16 name bytes and 768 URL bytes; longer texts are refused
// rather than cut, so the switcher never stores a truncated stream key.
bool MainMenu::refuseOverlongText(int size, int limit, const char *message)
{
    if (size <= limit)
        return false;
    // The box takes the focus; without the blocker the URL field's focus-out
    // would finish editing a second time and stack another box.
    const QSignalBlocker blocker(ui->combURL);
    QMessageBox::warning(this, QStringLiteral("Warning"), QString::fromLatin1(message));
    return true;
}

void MainMenu::on_combURL_editingFinished()
{
    const auto index = static_cast<uint8_t>(ui->combIndex->currentIndex());
    const QString nameText = ui->combName->text();
    const QString urlText = ui->combURL->text();
    if (nameText.isEmpty() || urlText.isEmpty())
        return;

    QByteArray name = nameText.toLocal8Bit();
    QByteArray url = urlText.toLocal8Bit();
    if (refuseOverlongText(name.size(), streamNameLimit, "OtherName Text Errors")
        || refuseOverlongText(url.size(), streamUrlLimit, "Url Text Errors"))
        return;

    emit setStreamData(index, static_cast<uint8_t>(name.size()), name.data(),
                       static_cast<uint16_t>(url.size()), url.data());
}

bool MainMenu::isListedSlot(uint8_t index) const
{
    return index < ui->combIndex->count();
}

void MainMenu::readStreamData(QByteArray data)
{
    const std::optional<StreamSlotReply> reply = StreamSlotReply::fromDatagram(data);
    const bool slotData = reply && reply->leadingByte == 0;
    // The record of a slot the box does not list cannot be shown under any
    // slot it does (a URL typed next would go to the wrong slot): the page
    // keeps what it shows.
    if (slotData && !isListedSlot(reply->record.slotIndex))
        return;
    ui->combName->clear();
    ui->combURL->clear();
    if (!slotData)
        return;
    {
        // Showing the device's slot must not send that slot back; the hub
        // still reads the slot's record a moment later.
        EchoGuardScope guard;
        ui->combIndex->setCurrentIndex(reply->record.slotIndex);
    }
    ui->combName->setText(reply->nameText());
    ui->combURL->setText(reply->urlText());
}

void MainMenu::setStreamFromDevice(uint8_t index, uint8_t rtmpRate, uint8_t videoQuality,
                                   uint8_t encoding, uint8_t storage)
{
    // An unlisted slot would blank the box and ask for that slot's record.
    if (isListedSlot(index))
        ui->combIndex->setCurrentIndex(index);
    ui->combRtmpRate->setCurrentIndex(rtmpRate);
    ui->combEncoding->setCurrentIndex(encoding);
    ui->combVideoQuality->setCurrentIndex(videoQuality);
    ui->combStorageType->setCurrentIndex(storage);
    ui->combStorageType->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Device block

void MainMenu::on_comboBox_fanCtrl_currentTextChanged(QString arg1)
{
    const std::optional<bool> choice = twoWayChoice(arg1, "Custom", "Auto");
    if (!choice)
        return;
    const bool custom = *choice;
    setSpinReadOnly(ui->spinBox_fanSpeed, !custom);
    ui->label_6->setStyleSheet(QString::fromLatin1(custom ? whiteLabelStyle : greyLabelStyle));
}

void MainMenu::setVersionInfo(uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t,
                              uint8_t, uint8_t, uint8_t, uint8_t)
{
    // The page keeps no version display; the readers call this for every model.
}

void MainMenu::setMicFromDevice(uint8_t value)
{
    setSpinValue(ui->spinBoxMIC, int(value) - 18);
}

void MainMenu::setPgmOutFromDevice(uint8_t code)
{
    if (!activeFormatTable)
        return;
    for (int i = 0; i < formatCount; ++i) {
        if (activeFormatTable[i] == code) {
            formatIndex = i;
            break;
        }
    }
    ui->comboBoxPGM->setCurrentIndex(formatIndex);
}

void MainMenu::setGpiFromDevice(int port, uint8_t index)
{
    gpiBox(port)->setCurrentIndex(index);
}

void MainMenu::setGPI1FromDevice(uint8_t index) { setGpiFromDevice(0, index); }
void MainMenu::setGPI2FromDevice(uint8_t index) { setGpiFromDevice(1, index); }
void MainMenu::setGPI3FromDevice(uint8_t index) { setGpiFromDevice(2, index); }
void MainMenu::setGPI4FromDevice(uint8_t index) { setGpiFromDevice(3, index); }
void MainMenu::setGPI5FromDevice(uint8_t index) { setGpiFromDevice(4, index); }
void MainMenu::setGPI6FromDevice(uint8_t index) { setGpiFromDevice(5, index); }

void MainMenu::setHdrCfgFromDevice(uint8_t index)
{
    ui->comboBoxHDR_CFG->setCurrentIndex(index);
}

void MainMenu::setFanModeFromDevice(uint8_t index)
{
    ui->comboBox_fanCtrl->setCurrentIndex(index);
}

void MainMenu::setFanSpeedFromDevice(uint8_t hi, uint8_t lo)
{
    setSpinValue(ui->spinBox_fanSpeed, hi * 256 + lo);
}

void MainMenu::setAudioDelayFromDevice(uint8_t value)
{
    setSpinValue(ui->spinBoxAudioDelay, value);
    ui->spinBoxAudioDelay->setEnabled(false);
}

void MainMenu::setLineGainFromDevice(uint8_t value)
{
    setSpinValue(ui->spinBoxLineGain, value * 3);
    ui->spinBoxLineGain->setEnabled(false);
}
