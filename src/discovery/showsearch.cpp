/*
 * Scans for devices, lists the records the link holds and swaps the list for a control window on a
 * double-click. A scan goes out through the link, whose signal rebuilds the lines from its device
 * table; each line carries the index of its record, and the record's model id picks the opening
 * routine. The list hides while a control window is up, and a return signal leads back to
 * reshowAndRescan(). The link must exist before the interfaces are listed, because filling the box
 * already hands it one.
 */
#include "showsearch.h"
#include "ui_showsearch.h"

#include "belmicui.h"
#include "culvarui.h"
#include "dravon_new.h"
#include "dravonui.h"
#include "estrin.h"
#include "farnel.h"
#include "garvik.h"
#include "hollin.h"
#include "ivrel.h"
#include "kestiv.h"
#include "lornak.h"
#include "mavrel.h"
#include "nolvix.h"
#include "orvane.h"
#include "programwide.h"
#include "screenfit.h"
#include "switcher_data.h"

#include <QIcon>
#include <QListView>

namespace {

const char listStyle[] =
    "QListWidget{background-color:rgba(0,0,0,0);border:0px;outline:0px;font-family: Arial;"
    "font-size: 17px;font-weight: 400;line-height: 20px;text-align: center;color: #9B9B9B;}"
    "QListWidget::Item {width:407px;height:40px;padding:0px, 0px, 0px, 0px;"
    "margin:0px, 0px, 0px, 0px;border: 0px, 0px, 1px, 0px;border-bottom: 1px solid #777777;}"
    "QListWidget::Item:selected {background-color:#506B82;color: #000000;}";

const char interfaceBoxStyle[] =
    "QComboBox{padding: 12px 1px 12px 1px;border-radius: 5px;border: 1px solid #8D8D8D;"
    "background-color: rgba(0,0,0,0);font-family: Arial;font-size: 10px;font-weight: 300;"
    "line-height: 16px;text-align: center;color: #FFFFFF;}"
    "QComboBox QAbstractItemView {outline:0px;width:214px;height:160px;border-radius: 5px;"
    "border: 1px solid #434547;background:#434547;font-family: Arial;font-size: 10px;"
    "font-weight: 300;line-height: 16px;text-align: center;color: #FFFFFF;}"
    "QComboBox QAbstractItemView::item {width:214px;height:40px;padding: 0px 0px 0px 1px;"
    "border-radius: 5px;}"
    "QComboBox QAbstractItemView::item:selected {width:214px;height:40px;"
    "padding: 0px 1px 0px 1px;background-color: #545761;}"
    "QComboBox::drop-down{border:none;}"
    "QComboBox::down-arrow    {background-image: url(:/images/4k/default/setting/Vector 1.png);"
    "width:16px;height:10px;right:1px;}"
    "QComboBox::down-arrow:on {background-image: url(:/images/4k/default/setting/Vector 2.png);"
    "width:16px;height:10px;right:1px;}";

// Whether an interface is up is not asked here, so one that is down but can multicast is still
// offered; listNetworkInterfaces() uses the running state only to choose the current entry.
bool isOfferedInterface(const QNetworkInterface &iface)
{
    const auto flags = iface.flags();
    return flags.testFlag(QNetworkInterface::CanMulticast) && !flags.testFlag(QNetworkInterface::IsLoopBack);
}

// The edition models a double-click opens a window for.
const struct
{
    uint8_t modelId;
    // The table stands outside the class, so the routines it points to have to be public. Their
    // parameter types must match this pointer exactly, QString by value included.
    void (showsearch::*open)(QString, uint8_t, uint8_t, QString, uint8_t, uint8_t);
} editionOpeners[] = {
    {0x28, &showsearch::openDravon_NEW},
    {0x27, &showsearch::openDravon_NEW},
    {modelId4KEdition, &showsearch::openKestiv},
};

} // namespace

showsearch::showsearch(QWidget *parent)
    : QWidget(parent), ui(new Ui::Showsearch)
{
    // Besides building the widgets, this connects the slots named on_<object>_<signal>. The
    // double-click and the interface box have no connect() below, so renaming those slots or their
    // widgets would cut them off.
    ui->setupUi(this);
    // A plain QWidget subclass paints no style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setWindowIcon(QIcon(QStringLiteral(":/images/4k/default/logo.png")));
    setWindowTitle(QStringLiteral("KX-Travix"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    link = new SWITCHER_DATA(this);
    setUpList();
    connect(ui->groupBox_rightWidget, &GroupBox_right::btnScan_clicked, this, &showsearch::m_on_SendCMD_Scan);
    connect(ui->groupBox_rightWidget, &GroupBox_right::btnGrp_clicked, this, &showsearch::m_on_Radbtn_select);
    connect(link, &SWITCHER_DATA::sigend_datapack, this, &showsearch::m_on_ReceiveDatagram);
    connect(ui->groupBox_rightWidget, &GroupBox_right::btnFarnel_clicked, this, &showsearch::openFarnel);
    listNetworkInterfaces();
    styleInterfaceBox();
    addEditionOpeners();
    // The first scan comes last, when the interface has been chosen and the link's signal is
    // connected.
    m_on_SendCMD_Scan();
}

showsearch::~showsearch()
{
    // The form object is no QObject and has no parent to delete it. The link is a child of this
    // widget and goes with it.
    delete ui;
}

void showsearch::setUpList()
{
    ui->listWidget->setItemAlignment(Qt::AlignCenter);
    ui->listWidget->setStyleSheet(QString::fromLatin1(listStyle));
}

// Runs once, from the constructor, so row n of the box and entry n of listedInterfaces are the
// same interface.
void showsearch::listNetworkInterfaces()
{
    ui->comboBox_network_card->clear();
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        if (!isOfferedInterface(iface))
            continue;
        // Must come before addItem(): adding the first entry calls the index slot, which ignores
        // an index that has no interface in the list yet.
        listedInterfaces.append(iface);
        // The first entry becomes current and reaches the link at once.
        ui->comboBox_network_card->addItem(iface.humanReadableName());
        // The last running interface wins: with A down and B and C running, C is preferred.
        if (iface.flags().testFlag(QNetworkInterface::IsRunning))
            preferredInterfaceName = iface.humanReadableName();
    }
    // Selecting by name calls the index slot again if the row changes. In a box that cannot be
    // edited, a name that matches no row leaves the first entry current.
    ui->comboBox_network_card->setCurrentText(preferredInterfaceName);
}

void showsearch::styleInterfaceBox()
{
    // The item rules of the sheet, such as the 40px row height, take effect with a plain QListView
    // as the popup view.
    ui->comboBox_network_card->setView(new QListView(ui->comboBox_network_card));
    ui->comboBox_network_card->setStyleSheet(QString::fromLatin1(interfaceBoxStyle));
}

void showsearch::m_on_Radbtn_select(int idx)
{
    // The keys are the button ids of the radio group. Id 3, the Hollin radio, has no entry, so
    // value() gives a null pointer and the list stays as it is. A filter only rereads the link's
    // table and sends no scan.
    static const QHash<int, void (showsearch::*)()> builders{
        {AllModels, &showsearch::fillDeviceListAll},
        {Family1, &showsearch::fillDeviceListFamily1},
        {Family2, &showsearch::fillDeviceListFamily2},
    };
    if (const auto builder = builders.value(idx))
        (this->*builder)();
}

// The list is emptied and the "all" radio checked before the scan is sent, so lines built from the
// answers are not wiped, and the radio matches the all-models list that m_on_ReceiveDatagram()
// fills.
void showsearch::m_on_SendCMD_Scan()
{
    ui->listWidget->clear();
    ui->groupBox_rightWidget->setModelChecked(true);
    link->sendScan();
}

// The slot is not told which record changed, so the list is rebuilt from the whole table instead
// of gaining a line.
void showsearch::m_on_ReceiveDatagram()
{
    fillDeviceListAll();
}

void showsearch::fillDeviceListAll()
{
    fillDeviceList(AllModels);
}

void showsearch::fillDeviceListFamily1()
{
    fillDeviceList(Family1);
}

void showsearch::fillDeviceListFamily2()
{
    fillDeviceList(Family2);
}

// Lines are made afresh from the link's table, so a selection in the list does not survive a
// refill.
void showsearch::fillDeviceList(DeviceListFilter filter)
{
    ui->listWidget->clear();
    for (int index = 0; index < link->deviceCount(); ++index) {
        const SWITCHER_INFO &record = link->deviceTable[index];
        // A record of model 0x21 named X starts with "X: " in the all-models list and "Belmic: "
        // in the first family list; in the second family list the label is null and the record is
        // skipped. The test is for null, not empty, so a label without a name would still be
        // listed.
        const QString label = deviceListLabel(filter, record.modelId, record.nameText());
        if (label.isNull())
            continue;
        // Giving the list as parent adds the item to it and hands over ownership.
        auto *item = new QListWidgetItem(label + record.ipText(), ui->listWidget);
        // The row cannot stand in for the index: skipped records and the sorting below make the
        // two differ.
        item->setData(RecordIndexRole, index);
    }
    centerListItems();
}

void showsearch::centerListItems()
{
    // The order is that of the text, not of the numbers in it: with equal labels and network
    // parts, an address ending in 10 comes before one ending in 9.
    ui->listWidget->sortItems(Qt::AscendingOrder);
    for (int row = 0; row < ui->listWidget->count(); ++row)
        ui->listWidget->item(row)->setTextAlignment(Qt::AlignCenter);
}

void showsearch::on_listWidget_itemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    bool ok = false;
    const int index = item->data(RecordIndexRole).toInt(&ok);
    // The table belongs to the link and can have changed since the line was made, so the index is
    // checked against the present count before it is used.
    if (!ok || index < 0 || index >= link->deviceCount())
        return;
    // One line is one record: a switcher listed twice still opens one window.
    const SWITCHER_INFO &record = link->deviceTable[index];
    // Set before the opening routine runs, so whatever that routine reaches already sees the new
    // model.
    currentModelId = record.modelId;
    if (const OpenRoutine open = windowOpeners.value(record.modelId))
        open(record.ipText(), record.addressByte1, record.addressByte2, record.secondIpText(),
             record.secondByte1, record.secondByte2);
}

// Binds each table row to this object. insert() replaces an entry with the same model id, so a
// subclass that inserts its own routine later, in its constructor, takes the model over.
void showsearch::addEditionOpeners()
{
    for (const auto &entry : editionOpeners) {
        // Copied out so that the closure holds the member pointer by value.
        const auto open = entry.open;
        windowOpeners.insert(entry.modelId, [this, open](const QString &ip, uint8_t addressByte1,
                                                         uint8_t addressByte2, const QString &secondIp,
                                                         uint8_t secondByte1, uint8_t secondByte2) {
            (this->*open)(ip, addressByte1, addressByte2, secondIp, secondByte1, secondByte2);
        });
    }
}

// The opening routines, one row each: the window, how it is shown, and the
// signal that takes the user back.
namespace {
// The fields of an Opening, by what each value means.
constexpr bool deviceIcon = true, ownIcon = false;
constexpr bool centred = true, wherePlaced = false;
constexpr bool deletedOnReturn = true, deletesItself = false;
} // namespace

// The three values follow the field order of Opening; all are bool, so a swapped pair would still
// compile. Both objects are static because the return handler keeps a reference to the one it was
// given, which must outlive the window.
const showsearch::Opening showsearch::editionOpening = {ownIcon, centred, deletesItself};
const showsearch::Opening showsearch::furtherOpening = {deviceIcon, wherePlaced, deletedOnReturn};

void showsearch::openKestiv(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                            uint8_t secondByte1, uint8_t secondByte2)
{
    openWindow<Kestiv>(editionOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                       secondByte2, &Kestiv::ExitSignals);
}

// Serves both 0x27 and 0x28, as the table of edition openers maps the two ids to it.
void showsearch::openDravon_NEW(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                                uint8_t secondByte1, uint8_t secondByte2)
{
    openWindow<Dravon_NEW>(editionOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                           secondByte2, &Dravon_NEW::ExitSignals);
}

void showsearch::openHollin(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                            uint8_t secondByte1, uint8_t secondByte2)
{
    // No return signal is passed, so no way back is connected and the list stays hidden after this
    // window closes, unless something else shows it. The same holds for Ivrel.
    openWindow<Hollin>(furtherOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                       secondByte2);
}

void showsearch::openIvrel(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                           uint8_t secondByte1, uint8_t secondByte2)
{
    openWindow<Ivrel>(furtherOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                      secondByte2);
}

void showsearch::openLornak(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                            uint8_t secondByte1, uint8_t secondByte2)
{
    openWindow<Lornak>(furtherOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                       secondByte2, &Lornak::ExitSignals);
}

void showsearch::openNolvix(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                            uint8_t secondByte1, uint8_t secondByte2)
{
    openWindow<Nolvix>(furtherOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                       secondByte2, &Nolvix::ExitSignals);
}

void showsearch::openOrvane(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                            uint8_t secondByte1, uint8_t secondByte2)
{
    openWindow<Orvane>(furtherOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                       secondByte2, &Orvane::ExitSignals);
}

void showsearch::openMavrel(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                            uint8_t secondByte1, uint8_t secondByte2)
{
    openWindow<Mavrel>(furtherOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                       secondByte2, &Mavrel::ExitSignals);
}

void showsearch::openEstrin(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                            uint8_t secondByte1, uint8_t secondByte2)
{
    openWindow<Estrin>(furtherOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                       secondByte2, &Estrin::ExitSignals);
}

void showsearch::openGarvik(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                            uint8_t secondByte1, uint8_t secondByte2)
{
    openWindow<Garvik>(furtherOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                       secondByte2, &Garvik::ExitSignals);
}

void showsearch::openBelmicUI(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                              uint8_t secondByte1, uint8_t secondByte2)
{
    // The signal may have any name: the handler takes no arguments, so whatever the signal carries
    // is dropped.
    openWindow<BelmicUI>(furtherOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                         secondByte2, &BelmicUI::m_on_Singnals_returnloginwin);
}

void showsearch::openDravonUI(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                              uint8_t secondByte1, uint8_t secondByte2)
{
    // A different class from the edition's Dravon_NEW: this window gets the device icon, places
    // itself and is deleted on return.
    openWindow<DravonUI>(furtherOpening, ip, addressByte1, addressByte2, secondIp, secondByte1,
                         secondByte2, &DravonUI::ExitSignals);
}

// Works for a class that can be built with a null parent and has a setDeviceInfo() taking these
// six values. The templates are defined in this source file, so only routines here can use them.
template <class Window, class ReturnSignal>
void showsearch::openWindow(const Opening &how, const QString &ip, uint8_t addressByte1,
                            uint8_t addressByte2, const QString &secondIp, uint8_t secondByte1,
                            uint8_t secondByte2, ReturnSignal returnSignal)
{
    // A top-level window of its own.
    auto *window = new Window(nullptr);
    // The address is handed over before the window is shown.
    window->setDeviceInfo(ip, addressByte1, addressByte2, secondIp, secondByte1, secondByte2);
    showInListsPlace(window, how, returnSignal);
}

// Keeps no pointer to the window: after this, only the return handler acts on it. That handler
// refers to how itself, not a copy, so a temporary Opening must not be passed.
template <class Window, class ReturnSignal>
void showsearch::showInListsPlace(Window *window, const Opening &how, ReturnSignal returnSignal)
{
    if (how.deviceIcon)
        window->setWindowIcon(QIcon(QStringLiteral(":/images/StyleSheet/DEVapplication.png")));
    hide();
    // Placed before show(), so the window appears where it belongs.
    if (how.centred)
        ScreenFit::centreOnPrimaryScreen(window);
    window->show();
    // The window owns the connection, so it goes when the window goes; the
    // handler runs inside the window's own emission.
    if constexpr (!std::is_null_pointer_v<ReturnSignal>)
        connect(window, returnSignal, window, [this, window, &how] { returnFromWindow(window, how); },
                Qt::DirectConnection);
}

// Farnel takes no device address and has no way back.
void showsearch::openFarnel()
{
    showInListsPlace(new Farnel(nullptr), furtherOpening);
}

// Unlike the other routines, this one blocks: exec() runs its own event loop, and the list comes
// back in the same call rather than through a signal.
void showsearch::openCulvarUI(QString ip, uint8_t addressByte1, uint8_t addressByte2)
{
    auto *dialog = new CulvarUI(nullptr);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/images/StyleSheet/DEVapplication.png")));
    dialog->setDeviceInfo(ip, addressByte1, addressByte2);
    hide();
    // Nothing accepts the dialog, so every run ends rejected and the dialog
    // goes with its link, socket, timer and boxes.
    dialog->exec();
    // Deleted directly, not with deleteLater(), because exec() has returned and the dialog is no
    // longer running.
    delete dialog;
    reshowAndRescan();
}

void showsearch::returnFromWindow(QWidget *window, const Opening &how)
{
    // Called from within the window's signal: the window is only asked to
    // go, which the event loop carries out after the emission.
    window->close();
    // For the edition windows close() is all that happens, since their Opening says they delete
    // themselves; a second deletion is not requested here.
    if (how.deleteOnReturn)
        window->deleteLater();
    // The list is back and scanning before a window passed to deleteLater() is really gone, so the
    // two exist side by side for a moment.
    reshowAndRescan();
}

// The list returns to the centre of the primary screen, wherever it was before. The new scan also
// clears the lines left from the time before the window opened.
void showsearch::reshowAndRescan()
{
    ScreenFit::centreOnPrimaryScreen(this);
    show();
    m_on_SendCMD_Scan();
}

void showsearch::on_comboBox_network_card_currentIndexChanged(int index)
{
    // A cleared box reports -1; the link keeps the interface it has.
    if (index < 0 || index >= listedInterfaces.size())
        return;
    // Runs for changes by code as well as by the user: with three interfaces offered and only the
    // second running, start-up passes index 0 and then index 1.
    link->setNetworkInterface(listedInterfaces.at(index));
}
