/*
 * Shows a bar with one key and runs the address dialog behind it. A click builds a new dialog,
 * blocks in its exec and deletes it afterwards, so the member pointers to its widgets are good
 * only while it is open. The group builders work differently: they put their controls on a holder
 * given by the caller and subscribe to the link's datagrams, which then fill the edits. In both
 * cases the texts are checked here before the link gets them, since it is handed ready bytes.
 */
#include "plane_botton.h"

#include "estrin_workdata.h"
#include "ipv4rule.h"
#include "pagestyles.h"
#include "removedefaultkeys.h"
#include "screenfit.h"
#include "streamboardreply.h"
#include "streamrecord.h"
#include "stripstyles.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// Modal: the caller goes on only after the user has answered.
void warn(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QStringLiteral("Warning"), text, QMessageBox::Yes);
}

// Made without a parent; the layout it is added to hands it to that layout's widget, which then
// owns it.
QLabel *fieldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgb(220,220,220);"));
    return label;
}

// The combo shows 1 to 8, while its indexes 0 to 7 are what the link is given.
constexpr int urlRecords = 8;

} // namespace

Plane_Botton::Plane_Botton(QWidget *parent, Estrin_workdata *link)
    : QWidget(parent)
    , m_link(link)
{
    setObjectName(QStringLiteral("bwidgt"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so. The sheet's selector matches the object name set above, so the two have to change
    // together and child widgets stay unaffected.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#bwidgt{border-image: url(:/images/StyleSheet/bottom_label_2.png);}"));
    buildLayout();
}

void Plane_Botton::buildLayout()
{
    auto *bar = new QHBoxLayout(this);
    bar->setContentsMargins(5, 5, 45, 10);
    setButton = new QPushButton(this);
    setButton->setObjectName(QStringLiteral("btn_set"));
    setButton->setFixedSize(20, 20);
    setButton->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/StyleSheet/set_1.png)}"
                                            "QPushButton:hover{border-image: url(:/images/StyleSheet/set_black.png)}"));
    bar->addWidget(setButton);
    // The expanding spacer takes all the spare width and keeps the key at the left end.
    bar->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    connect(setButton, &QPushButton::clicked, this, &Plane_Botton::on_btnclicked_SET);
}

// The 110 is the width the dialog is asked to have. On a 1920 x 1080 desktop base is 1810 / 8 =
// 226 and half is 540, which gives (106, 900) at normal size and (66, 500) when maximised.
QPoint Plane_Botton::dialogPosition(const QSize &desktop, bool normalSize)
{
    const int base = (desktop.width() - 110) / 8;
    const int half = desktop.height() / 2;
    return normalSize ? QPoint(base - 120, half + 360) : QPoint(base - 160, half - 40);
}

void Plane_Botton::on_btnclicked_SET()
{
    // Has no parent, so destroying this bar while the dialog is open does not delete it as well;
    // the delete after exec is what ends its life.
    dialog = new QDialog;
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setObjectName(QStringLiteral("_dlog"));
    dialog->setStyleSheet(QStringLiteral(
        "QDialog#_dlog{background-color:rgb(58,58,58);border:1px solid rgb(83, 83,83);border-radius:5px;};"));
    // Both sheets have to be filled before buildMainIpGroup, which applies them to its edit and
    // key.
    buttonStyle = QStringLiteral(
        "QPushButton{color:rgb(200,200,200);border-image: url(:/images/StyleSheet/button.png);border:3px solid "
        "rgb(100, 100, 100)}QPushButton:pressed{border-image: url(:/images/StyleSheet/btn.bmp);border:3px solid "
        "rgb(83, 83,83);border-radius:15px};");
    editStyle = QStringLiteral("background-color:rgb(220,220,220);border:1px solid rgb(58, 58,58);border-radius:5px;");

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QHBoxLayout;
    title->setContentsMargins(0, 0, 2, 0);
    auto *logo = new QLabel;
    logo->setFixedSize(90, 20);
    logo->setStyleSheet(QStringLiteral("image: url(:/images/StyleSheet/devlog.png);"));
    auto *close = new QPushButton;
    close->setObjectName(QStringLiteral("btn_close"));
    close->setStyleSheet(QStringLiteral("QPushButton{image: url(:/images/StyleSheet/close.png);color: white;"
                                        "border-radius:0px;}QPushButton:hover{background-color:white;}"));
    title->addWidget(logo);
    title->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    title->addWidget(close);
    connect(close, &QPushButton::clicked, this, &Plane_Botton::on_btnclicked_Close);
    switcherGroup = new QGroupBox(QStringLiteral("SWITCHER IP"));
    switcherGroup->setStyleSheet(QLatin1String(StripStyle::groupBox));
    column->addLayout(title, 0);
    column->addWidget(switcherGroup, 1);
    // Needs switcherGroup to exist, as it installs its row on it.
    buildMainIpGroup();
    // Makes the title's widgets and the group children of the dialog. Until then the dialog has no
    // keys below it, so removeDefaultKeys has to come after this.
    dialog->setLayout(column);
    // Return after typing an address would press the close key, and the
    // dialog would vanish with nothing sent; Set IP is for the mouse alone.
    removeDefaultKeys(dialog);

    dialog->resize(110, 20);
    ScreenFit::place(dialog, dialogPosition(ScreenFit::desktopSize(), normalSize), this);

    // Nothing accepts the dialog: every run ends rejected and deletes it.
    QPointer<Plane_Botton> alive(this);
    // exec runs its own event loop, in which this bar may be destroyed. The member could then no
    // longer be read, so a local copy is what gets shown and deleted, and the member is cleared
    // only if the QPointer still finds the bar alive.
    QDialog *shown = dialog;
    shown->exec();
    delete shown;
    if (alive)
        dialog = nullptr;
}

// The widgets made here end up owned by the dialog and die with it. The slot that reads mainIpEdit
// is reached from a key in the same dialog, so the edit exists whenever it runs.
void Plane_Botton::buildMainIpGroup()
{
    auto *row = new QHBoxLayout(switcherGroup);
    auto *label = new QLabel(QStringLiteral("IP ADDR"));
    label->setStyleSheet(QStringLiteral("color: rgb(220,220,220);"));
    mainIpEdit = new QLineEdit(m_link->mainTargetIp());
    mainIpEdit->setObjectName(QStringLiteral("edit_main_ip"));
    mainIpEdit->setFixedSize(110, 20);
    mainIpEdit->setAlignment(Qt::AlignCenter);
    mainIpEdit->setStyleSheet(editStyle);
    mainIpEdit->setValidator(Ipv4Rule::validator(mainIpEdit));
    mainSetIpButton = new QPushButton(QStringLiteral("Set IP"));
    mainSetIpButton->setObjectName(QStringLiteral("btn_set_ip"));
    mainSetIpButton->setStyleSheet(buttonStyle);
    row->addWidget(label);
    row->addWidget(mainIpEdit);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(mainSetIpButton);
    connect(mainSetIpButton, &QPushButton::clicked, this, &Plane_Botton::on_btnclicked_SetIP);
}

// Text that does not make a whole address (too few parts, an empty or
// out-of-range number, a fifth part) would send a wrong address and aim every
// later command at it, so it is refused, as an unfinished address always was.
void Plane_Botton::on_btnclicked_SetIP()
{
    const QString text = mainIpEdit->text();
    if (text.isEmpty()) {
        warn(this, QStringLiteral("Text cannot be empty"));
        return;
    }
    // A validator lets half-typed text stand, and a key click does not consult it, so the text is
    // checked again. Unlike the empty text above, a refusal here shows no message.
    if (!Ipv4Rule::isComplete(text))
        return;
    m_link->setDeviceIp(Ipv4Rule::bytes(text), text);
}

// Reads editStyle at the moment of the call; a later change of that string does not reach edits
// already made. The caller has to add the edit to a layout, which gives it an owner.
QLineEdit *Plane_Botton::makeAddressEdit(const QString &text, const char *name)
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignCenter);
    edit->setStyleSheet(editStyle);
    edit->setValidator(Ipv4Rule::validator(edit));
    return edit;
}

QPushButton *Plane_Botton::makeButton(const QString &text, const char *name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(buttonStyle);
    return button;
}

// Prefills the edits from the addresses the link holds, so the group shows something before the
// first datagram comes in. The group is a child of holder and the grid makes the controls children
// of the group, so deleting holder removes them all.
void Plane_Botton::buildHisGroup(QWidget *holder)
{
    hisGroup = new QGroupBox(QStringLiteral("HIS IP"), holder);
    hisGroup->setStyleSheet(QLatin1String(StripStyle::groupBox));
    hisIpEdit = makeAddressEdit(m_link->streamBoardIp(), "edit_his_ip");
    hisMaskEdit = makeAddressEdit(m_link->streamBoardMask(), "edit_his_mask");
    hisGatewayEdit = makeAddressEdit(m_link->streamBoardGateway(), "edit_his_gateway");
    hisDnsEdit = makeAddressEdit(m_link->streamBoardDns(), "edit_his_dns");
    hisReadButton = makeButton(QStringLiteral("Read Staus"), "btn_read_his");
    hisSetIpButton = makeButton(QStringLiteral("Set IP"), "btn_set_his_ip");
    hisSetDnsButton = makeButton(QStringLiteral("Set DNS"), "btn_set_dns");

    auto *grid = new QGridLayout(hisGroup);
    grid->addWidget(fieldLabel(QStringLiteral("IP ADDR")), 0, 0);
    grid->addWidget(hisIpEdit, 0, 1);
    grid->addWidget(hisReadButton, 0, 6);
    grid->addWidget(fieldLabel(QStringLiteral("SUBNET")), 1, 0);
    grid->addWidget(hisMaskEdit, 1, 1);
    grid->addWidget(fieldLabel(QStringLiteral("GATEWAY")), 2, 0);
    grid->addWidget(hisGatewayEdit, 2, 1);
    grid->addWidget(hisSetIpButton, 2, 2);
    // An empty label that holds the column between the Set IP key and the DNS fields.
    grid->addWidget(new QLabel, 2, 3);
    grid->addWidget(fieldLabel(QStringLiteral("DNS")), 2, 4);
    grid->addWidget(hisDnsEdit, 2, 5);
    grid->addWidget(hisSetDnsButton, 2, 6);

    connect(hisSetDnsButton, &QPushButton::clicked, this, &Plane_Botton::on_btnclicked_SetDNS);
    connect(hisSetIpButton, &QPushButton::clicked, this, &Plane_Botton::on_btnclicked_SetHisIP);
    connect(hisReadButton, &QPushButton::clicked, this, &Plane_Botton::on_btnclicked_ReadHis);
    // With holder as the context the connection ends when holder is destroyed, and the reader
    // cannot write to edits that died with it. The lambda also captures the bar, which therefore
    // has to live at least as long as holder.
    connect(m_link, &Estrin_workdata::on_signals_allData, holder,
            [this](const QByteArray &data) { on_ToShow_HisInfo(data); });
}

void Plane_Botton::buildUrlGroup(QWidget *holder)
{
    urlGroup = new QGroupBox(QStringLiteral("URL"), holder);
    urlGroup->setStyleSheet(QLatin1String(StripStyle::groupBox));
    urlIndexCombo = new QComboBox;
    urlIndexCombo->setObjectName(QStringLiteral("combo_url_index"));
    for (int record = 1; record <= urlRecords; ++record)
        urlIndexCombo->addItem(QString::number(record));
    // Adding the first item selected it; with -1 both the read and the set key do nothing until
    // the user picks a record.
    urlIndexCombo->setCurrentIndex(-1);
    urlIndexCombo->setFixedSize(80, 20);
    urlIndexCombo->setStyleSheet(QLatin1String(PageStyle::classicCombo));
    urlNameEdit = new QLineEdit;
    urlNameEdit->setObjectName(QStringLiteral("edit_url_name"));
    urlNameEdit->setFixedSize(110, 20);
    urlNameEdit->setStyleSheet(editStyle);
    urlEdit = new QLineEdit;
    urlEdit->setObjectName(QStringLiteral("edit_url"));
    urlEdit->setStyleSheet(editStyle);
    urlReadButton = makeButton(QStringLiteral("Read Status"), "btn_read_url");
    urlSetButton = makeButton(QStringLiteral("Set Url"), "btn_set_url");

    auto *grid = new QGridLayout(urlGroup);
    grid->addWidget(fieldLabel(QStringLiteral("Index")), 0, 0);
    grid->addWidget(urlIndexCombo, 0, 1);
    grid->addWidget(urlReadButton, 0, 2);
    grid->addWidget(fieldLabel(QStringLiteral("Other Name")), 1, 0);
    grid->addWidget(urlNameEdit, 1, 1);
    grid->addWidget(fieldLabel(QStringLiteral("Url")), 2, 0);
    grid->addWidget(urlEdit, 2, 1);
    grid->addWidget(urlSetButton, 2, 2);

    connect(urlSetButton, &QPushButton::clicked, this, &Plane_Botton::on_btnclicked_Set_Url);
    connect(urlReadButton, &QPushButton::clicked, this, &Plane_Botton::on_btnclicked_ReadUrl);
    // Tied to holder for the same reason as the reader in buildHisGroup. With both groups built,
    // each datagram runs both readers.
    connect(m_link, &Estrin_workdata::on_signals_allData, holder,
            [this](const QByteArray &data) { on_ToShow_HisUrl(data); });
}

void Plane_Botton::on_btnclicked_ReadHis()
{
    // Does not wait for an answer: the edits change only when the link next emits
    // on_signals_allData and on_ToShow_HisInfo runs.
    m_link->readStreamBoardIp();
}

// As the main board's address: only whole addresses are sent, since the
// texts become the board's target.
void Plane_Botton::on_btnclicked_SetHisIP()
{
    // The order matters, as the call below picks address, mask and gateway by position. All three
    // are checked before anything is sent, so one unfinished text holds back the whole set.
    const QStringList texts{hisIpEdit->text(), hisMaskEdit->text(), hisGatewayEdit->text()};
    for (const QString &text : texts) {
        if (!Ipv4Rule::isComplete(text))
            return;
    }
    m_link->setStreamBoardIp(Ipv4Rule::bytes(texts.at(0)), Ipv4Rule::bytes(texts.at(1)),
                             Ipv4Rule::bytes(texts.at(2)), texts);
}

void Plane_Botton::on_btnclicked_SetDNS()
{
    const QString text = hisDnsEdit->text();
    if (!Ipv4Rule::isComplete(text))
        return;
    m_link->setStreamBoardDns(Ipv4Rule::bytes(text), text);
}

// Runs for each datagram the link passes on and replaces the text in all four edits, including
// text typed but not yet sent. setText does not go through the validator, so whatever the reply
// yields is shown. The link then gets the same four texts, read back from the edits.
void Plane_Botton::on_ToShow_HisInfo(QByteArray data)
{
    using Address = StreamBoardReply::Address;
    const StreamBoardReply reply(data);
    hisIpEdit->setText(reply.addressText(Address::Ip));
    hisMaskEdit->setText(reply.addressText(Address::Mask));
    hisGatewayEdit->setText(reply.addressText(Address::Gateway));
    hisDnsEdit->setText(reply.addressText(Address::Dns));
    m_link->setStreamBoardInfo(hisIpEdit->text(), hisMaskEdit->text(), hisGatewayEdit->text(),
                               hisDnsEdit->text());
}

void Plane_Botton::on_ToShow_HisUrl(QByteArray data)
{
    const StreamBoardReply reply(data);
    const int index = reply.urlIndex();
    // Records 0 to 7 are selected; 8 or more becomes -1, which clears the choice. A negative index
    // passes through and clears it too. The name and URL are shown in either case.
    urlIndexCombo->setCurrentIndex(index < urlRecords ? index : -1);
    urlNameEdit->setText(reply.urlName());
    urlEdit->setText(reply.url());
}

void Plane_Botton::on_btnclicked_ReadUrl()
{
    const int index = urlIndexCombo->currentIndex();
    // Without this test the cast below would turn -1, no record chosen, into 255.
    if (index < 0)
        return;
    m_link->readStreamBoardUrl(uint8_t(index));
}

void Plane_Botton::on_btnclicked_Set_Url()
{
    const int index = urlIndexCombo->currentIndex();
    if (index < 0)
        return;
    // Latin-1 takes one byte for each character, so the sizes compared below are those of the data
    // handed to the link. A text that exactly fills its capacity still passes, and both are
    // checked before the call, so a record is not sent with only one good part.
    const QByteArray name = urlNameEdit->text().toLatin1();
    const QByteArray url = urlEdit->text().toLatin1();
    if (name.size() > StreamRecord::NameCapacity) {
        warn(this, QStringLiteral("OtherName Text Errors"));
        return;
    }
    if (url.size() > StreamRecord::UrlCapacity) {
        warn(this, QStringLiteral("Url Text Errors"));
        return;
    }
    m_link->setStreamBoardUrl(uint8_t(index), name, url);
}

void Plane_Botton::on_btnclicked_Close()
{
    // Closing rejects the dialog and lets the exec in on_btnclicked_SET return, which then deletes
    // it. Deleting it here would destroy the close key during its own click.
    if (dialog)
        dialog->close();
}
