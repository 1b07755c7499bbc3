// Opening an edition window from the device list and coming back: which
// window a line opens, where it appears, and what the way back does to the
// window, the list and the network. Records are built in the test and point
// at a test switcher on 127.0.0.2; scans go out on a veth pair and are
// caught on its broadcast address.
#include "devicelistprobe.h"
#include "privatenetwork.h"
#include "screencentre.h"

#include "editionwindow.h"
#include "estrin.h"
#include "garvik.h"
#include "lornak.h"
#include "mavrel.h"
#include "mainmenu.h"
#include "nolvix.h"
#include "onlyfun.h"
#include "programwide.h"
#include "showsearch.h"
#include "switcher_data.h"
#include "testswitcher.h"
#include "top_page.h"

#include <QComboBox>
#include <QNetworkInterface>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>

using namespace DeviceListProbe;

namespace {

const PrivateNetwork::VethEnd scanEnd{"kxo0", "10.77.8.1/24"};
const PrivateNetwork::VethEnd peerEnd{"kxo1", "10.77.9.1/24"};
const QString scanBroadcast = QStringLiteral("10.77.8.255");
const QString deviceAddress = QStringLiteral("127.0.0.2");

QString lineOf(uint8_t modelId)
{
    return (modelId == modelId4KEdition ? QStringLiteral("KX-Travix-4K: ") : QStringLiteral("KX-Travix-Kel: "))
        + deviceAddress;
}

// Parentless windows that still exist, shown or not: the device list, the
// control windows and their parentless pages.
QList<QWidget *> parentlessWindows()
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget())
            windows << widget;
    }
    return windows;
}

QList<EditionWindow *> editionWindows()
{
    QList<EditionWindow *> windows;
    for (QWidget *widget : parentlessWindows()) {
        if (auto *window = dynamic_cast<EditionWindow *>(widget))
            windows << window;
    }
    return windows;
}

using HubModelOpening = void (showsearch::*)(QString, uint8_t, uint8_t, QString, uint8_t, uint8_t);

// The one parentless window of that class, or null.
template <class Window>
Window *parentlessWindow()
{
    for (QWidget *widget : parentlessWindows()) {
        if (auto *window = qobject_cast<Window *>(widget))
            return window;
    }
    return nullptr;
}

QPushButton *titleBarCloseButton(QWidget *window)
{
    QWidget *titleBar = window->findChild<TOP_PAGE *>();
    for (QPushButton *button : titleBar->findChildren<QPushButton *>()) {
        if (button->styleSheet().contains(QLatin1String("close.png")))
            return button;
    }
    return nullptr;
}

} // namespace

class TestShowsearchOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void doubleClickOpensTheModelsWindow_data();
    void doubleClickOpensTheModelsWindow();
    void exitSignalsBringsTheListBack_data();
    void exitSignalsBringsTheListBack();
    void twoReturnsInARowLeaveOneListBehind();
    void returnKeepsTheProgramRunning();
    void titleBarCloseLeavesTheListHidden();
    void openLornakAndComeBack();
    void lornakTitleBarCloseOnlyHidesIt();
    void openNolvixAndComeBack();
    void openMavrelAndComeBack();
    void openEstrinAndComeBack();
    void openGarvikAndComeBack();

private:
    // Shows the list on the scan interface, gives it one record of the model
    // at the test switcher and double-clicks its line.
    EditionWindow *openFromList(showsearch &list, uint8_t modelId);
    // Lets the list's window go through ExitSignals, as the hub's watchdog
    // or the menu's reset command does it.
    void exitThroughHub(EditionWindow *window);
    // The list shown on the scan interface, then the routine of a hub model
    // window run for the test switcher answering as that model.
    template <class Window>
    Window *openHubModel(showsearch &list, uint8_t modelId, HubModelOpening open);
    // The road every hub model window the list opened takes: a parentless
    // window with the device icon, the list hidden, one full-state request
    // from port 7000; then `whileOpen`; its EXIT key brings the list back,
    // centred and scanning, and has the window deleted.
    void checkHubModelRoutine(showsearch &list, QWidget *window, const std::function<void()> &whileOpen = {});

    std::unique_ptr<TestSwitcher> device;
    std::unique_ptr<TestSwitcher> scans;
};

void TestShowsearchOpen::initTestCase()
{
    QString error;
    QVERIFY2(PrivateNetwork::addVethPair(scanEnd, peerEnd, &error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(
        QNetworkInterface::interfaceFromName(scanEnd.name).flags().testFlag(QNetworkInterface::IsRunning), 10000);
    device = std::make_unique<TestSwitcher>();
    QVERIFY2(device->isBound(), qPrintable(device->errorString()));
    // Bound to the broadcast address alone, it sees the scans and none of
    // the command traffic on port 7000.
    scans = std::make_unique<TestSwitcher>(QHostAddress(scanBroadcast), quint16(7000));
    QVERIFY2(scans->isBound(), qPrintable(scans->errorString()));
    scans->setAnswersDiscovery(false);
}

void TestShowsearchOpen::init()
{
    currentModelId = 0;
    device->clear();
    scans->clear();
}

void TestShowsearchOpen::cleanup()
{
    for (EditionWindow *window : editionWindows())
        window->close();
    QTRY_VERIFY(editionWindows().isEmpty());
}

EditionWindow *TestShowsearchOpen::openFromList(showsearch &list, uint8_t modelId)
{
    if (!list.isVisible()) {
        list.show();
        if (!QTest::qWaitForWindowExposed(&list))
            return nullptr;
    }
    QComboBox *box = interfaceBox(list);
    box->setCurrentIndex(box->findText(scanEnd.name));
    feed(list, {{modelId, "KX-Travix", deviceAddress}});
    doubleClick(list, lineWithText(list, lineOf(modelId)));
    const QList<EditionWindow *> opened = editionWindows();
    return opened.size() == 1 ? opened.first() : nullptr;
}

void TestShowsearchOpen::exitThroughHub(EditionWindow *window)
{
    emit window->hub->ExitSignals();
}

void TestShowsearchOpen::doubleClickOpensTheModelsWindow_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<QString>("menuBackground");

    QTest::newRow("4K 0x69") << 0x69 << "Kestiv" << "settings_bg_4k.png";
    QTest::newRow("Kel 0x28") << 0x28 << "Dravon_NEW" << "settings_bg_kel.png";
    QTest::newRow("Kel 0x27") << 0x27 << "Dravon_NEW" << "settings_bg_kel.png";
}

void TestShowsearchOpen::doubleClickOpensTheModelsWindow()
{
    QFETCH(int, modelId);
    QFETCH(QString, windowClass);
    QFETCH(QString, menuBackground);

    showsearch list;
    EditionWindow *window = openFromList(list, uint8_t(modelId));
    QVERIFY(window);
    QCOMPARE(QString::fromLatin1(window->metaObject()->className()), windowClass);
    QCOMPARE(currentModelId, modelId);
    // The model id was set before the window was built: its menu page took
    // the edition's look from it.
    QVERIFY2(window->mainMenu->styleSheet().contains(menuBackground), qPrintable(window->mainMenu->styleSheet()));

    QVERIFY(!list.isVisible());
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(!window->parentWidget());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->pos(), screenCentreFor(window->size()));

    // The hub got the record's address: the full-state request goes there.
    QVERIFY(device->waitForFrameWithCode(TestSwitcher::codeFullState));
    const ReceivedFrame request = device->framesWithCode(TestSwitcher::codeFullState).first();
    QCOMPARE(request.bytes.size(), 20);
    QCOMPARE(request.bytes.mid(4, 2).toHex(), QByteArray("a5ff"));
    QCOMPARE(request.senderPort, quint16(7000));
}

void TestShowsearchOpen::exitSignalsBringsTheListBack_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<bool>("fromMenu");

    QTest::newRow("4K") << 0x69 << false;
    QTest::newRow("Kel") << 0x28 << false;
    QTest::newRow("4K while the menu page is shown") << 0x69 << true;
    QTest::newRow("Kel while the menu page is shown") << 0x27 << true;
}

void TestShowsearchOpen::exitSignalsBringsTheListBack()
{
    QFETCH(int, modelId);
    QFETCH(bool, fromMenu);

    showsearch list;
    QPointer<EditionWindow> window = openFromList(list, uint8_t(modelId));
    QVERIFY(window);
    QPointer<MainMenu> menu = window->mainMenu;
    if (fromMenu) {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btnSet")), Qt::LeftButton);
        QVERIFY(menu->isVisible());
        QVERIFY(!window->isVisible());
    }
    QCOMPARE(lines(list), QStringList{lineOf(uint8_t(modelId))});
    list.move(40, 30);
    scans->clear();

    exitThroughHub(window);
    // Inside the emission the window only closed; it goes once the event
    // loop runs.
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QVERIFY(list.isVisible());
    QCOMPARE(list.pos(), screenCentreFor(list.size()));
    QVERIFY(lines(list).isEmpty());

    QTRY_VERIFY(window.isNull());
    QVERIFY(menu.isNull());
    QCOMPARE(parentlessWindows(), QList<QWidget *>{&list});
    QVERIFY(scans->waitForFrameWithCode(TestSwitcher::codeDiscovery));
    QCOMPARE(scans->framesWithCode(TestSwitcher::codeDiscovery).first().bytes.size(), SWITCHER_DATA::ClockFrameSize);
}

void TestShowsearchOpen::twoReturnsInARowLeaveOneListBehind()
{
    showsearch list;
    for (const uint8_t modelId : {uint8_t(0x69), uint8_t(0x28)}) {
        QPointer<EditionWindow> window = openFromList(list, modelId);
        QVERIFY(window);
        scans->clear();
        exitThroughHub(window);
        QTRY_VERIFY(window.isNull());
        QVERIFY(scans->waitForFrameWithCode(TestSwitcher::codeDiscovery));
        QVERIFY(scans->receiveAllSent());
        QCOMPARE(scans->framesWithCode(TestSwitcher::codeDiscovery).size(), 1);
    }
    QVERIFY(list.isVisible());
    QCOMPARE(parentlessWindows(), QList<QWidget *>{&list});
}

void TestShowsearchOpen::returnKeepsTheProgramRunning()
{
    // The window closes before the list is shown again, so for a moment no
    // window is on screen: that must not end the running program.
    showsearch list;
    QPointer<EditionWindow> window = openFromList(list, 0x69);
    QVERIFY(window);
    QTimer::singleShot(0, window, [this, window] { exitThroughHub(window); });
    QTimer::singleShot(500, &list, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 7);
    QVERIFY(list.isVisible());
    QTRY_VERIFY(window.isNull());
}

void TestShowsearchOpen::titleBarCloseLeavesTheListHidden()
{
    showsearch list;
    QPointer<EditionWindow> window = openFromList(list, 0x69);
    QVERIFY(window);
    QPointer<MainMenu> menu = window->mainMenu;
    scans->clear();

    QPushButton *close = titleBarCloseButton(window);
    QVERIFY(close);
    // In the running event loop, as in the program: the loop ends by
    // itself, with code 0, before the guard ends it with another.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    QTimer::singleShot(0, close, [close] { QTest::mouseClick(close, Qt::LeftButton); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QTRY_VERIFY(window.isNull());
    QVERIFY(menu.isNull());
    for (QWidget *remaining : parentlessWindows())
        QVERIFY2(!remaining->isVisible(), remaining->metaObject()->className());
    QVERIFY(scans->receiveAllSent());
    QVERIFY(scans->framesWithCode(TestSwitcher::codeDiscovery).isEmpty());
}

template <class Window>
Window *TestShowsearchOpen::openHubModel(showsearch &list, uint8_t modelId, HubModelOpening open)
{
    list.show();
    if (!QTest::qWaitForWindowExposed(&list))
        return nullptr;
    QComboBox *box = interfaceBox(list);
    box->setCurrentIndex(box->findText(scanEnd.name));
    currentModelId = modelId;
    device->clear();
    scans->clear();
    (list.*open)(deviceAddress, 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    return parentlessWindow<Window>();
}

void TestShowsearchOpen::checkHubModelRoutine(showsearch &list, QWidget *window,
                                              const std::function<void()> &whileOpen)
{
    QPointer<QWidget> opened(window);
    QVERIFY(!list.isVisible());
    QVERIFY(opened->isVisible());
    QVERIFY(!opened->parentWidget());
    QVERIFY(!opened->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(opened->windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});

    QVERIFY(device->waitForFrameWithCode(TestSwitcher::codeFullState));
    QVERIFY(device->receiveAllSent());
    const QVector<ReceivedFrame> requests = device->framesWithCode(TestSwitcher::codeFullState);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().bytes, TestSwitcher::frame(0xA5, 0xFF, 0x0A));
    QCOMPARE(requests.first().senderPort, quint16(7000));

    if (whileOpen)
        whileOpen();
    if (QTest::currentTestFailed())
        return;

    list.move(40, 30);
    scans->clear();
    QTest::mouseClick(opened->findChild<QPushButton *>(QStringLiteral("btn_exit")), Qt::LeftButton);
    QVERIFY(!opened.isNull() && !opened->isVisible());
    QVERIFY(list.isVisible());
    QCOMPARE(list.pos(), screenCentreFor(list.size()));
    QTRY_VERIFY(opened.isNull());
    QCOMPARE(parentlessWindows(), QList<QWidget *>{&list});
    QVERIFY(scans->waitForFrameWithCode(TestSwitcher::codeDiscovery));
}

// The hub model routine: the device icon, the list hidden, the window shown
// where it places itself; its EXIT key brings the list back and the window
// is deleted, which it does not do by itself when closed.
void TestShowsearchOpen::openLornakAndComeBack()
{
    showsearch list;
    QPointer<Lornak> window = openHubModel<Lornak>(list, 0x60, &showsearch::openLornak);
    QVERIFY(window);
    checkHubModelRoutine(list, window);
}

// The title bar's close only hides the window: it stays alive, says
// nothing, and the list stays hidden.
void TestShowsearchOpen::lornakTitleBarCloseOnlyHidesIt()
{
    showsearch list;
    QPointer<Lornak> window = openHubModel<Lornak>(list, 0x60, &showsearch::openLornak);
    QVERIFY(window);
    QSignalSpy exits(window.data(), &HubWindow::ExitSignals);
    QPushButton *close = titleBarCloseButton(window);
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    // What the close posted is handled by the marker's wait.
    QVERIFY(scans->receiveAllSent());
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QVERIFY(!list.isVisible());
    QCOMPARE(exits.count(), 0);
    QVERIFY(scans->framesWithCode(TestSwitcher::codeDiscovery).isEmpty());
    delete window.data();
}

// The Nolvix routine is a row of the same opening path: shown where it
// places itself with the device icon, its device asked for the full state
// once, the list back when EXIT is pressed and the window deleted.
void TestShowsearchOpen::openNolvixAndComeBack()
{
    showsearch list;
    QPointer<Nolvix> window = openHubModel<Nolvix>(list, 0x61, &showsearch::openNolvix);
    QVERIFY(window);
    // The device's answer reaches the window: its preview lights.
    checkHubModelRoutine(list, window, [&] {
        device->clear();
        device->setStatus(TestSwitcher::statusReply({{19, 6}}));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btn_ds")), Qt::LeftButton);
        QTRY_VERIFY(window->findChild<QPushButton *>(QStringLiteral("btn_pvw_6"))->styleSheet().contains(
            QLatin1String("green/png/6.png")));
    });
}

// The Mavrel routine is a row of the same path: the device icon, the list
// hidden, the window where it places itself, its full-state request to the
// device; EXIT brings the list back, scanning, and the window goes.
void TestShowsearchOpen::openMavrelAndComeBack()
{
    showsearch list;
    QPointer<Mavrel> window = openHubModel<Mavrel>(list, 0x64, &showsearch::openMavrel);
    QVERIFY(window);
    // A key of the window reaches the device.
    checkHubModelRoutine(list, window, [&] {
        device->clear();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btn_pvw_Still")), Qt::LeftButton);
        QVERIFY(device->waitForFrameWithCode(0xCF));
        QCOMPARE(device->framesWithCode(0xCF).first().bytes, TestSwitcher::frame(0xA5, 0xFF, 0xCF));
    });
}

// The Estrin routine end to end: the window asks the test switcher for its
// state and shows the answer, and its EXIT key brings the list back and
// has the window deleted.
void TestShowsearchOpen::openEstrinAndComeBack()
{
    showsearch list;
    device->setStatus(TestSwitcher::statusReply({{18, 3}}));
    QPointer<Estrin> window = openHubModel<Estrin>(list, 0x60, &showsearch::openEstrin);
    QVERIFY(window);
    checkHubModelRoutine(list, window, [&] {
        QTRY_VERIFY(window->findChild<QPushButton *>(QStringLiteral("btn_pgm_3"))
                        ->styleSheet().contains(QLatin1String("red/png/3.png")));
    });
}

// The Garvik routine takes the same road: the device icon, a frameless
// top-level window where it places itself, one full-state request from
// port 7000; EXIT brings the list back, scanning, and the window goes.
void TestShowsearchOpen::openGarvikAndComeBack()
{
    showsearch list;
    QPointer<Garvik> window = openHubModel<Garvik>(list, 0x53, &showsearch::openGarvik);
    QVERIFY(window);
    QCOMPARE(int(window->windowFlags()), int(Qt::Window | Qt::FramelessWindowHint));
    checkHubModelRoutine(list, window);
}

KX_PRIVATE_NETWORK_TEST_MAIN(TestShowsearchOpen)
#include "tst_showsearch_open.moc"
