// From the device list into the 4K edition window and back, over a real
// link: the PC side (this test's own device list and window) and the switcher
// program live in two network namespaces joined by a veth pair. The switcher
// program is also what a person tries the program with, so its buses must
// visibly follow the window's clicks.
#include "devicelistprobe.h"
#include "kestiv.h"
#include "modalboxcloser.h"
#include "netnamespace.h"
#include "showsearch.h"
#include "switcheroutput.h"
#include "testswitcher.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using namespace DeviceListProbe;

namespace {

const QString pcCidr = QStringLiteral("10.77.31.1/24");
const QString switcherCidr = QStringLiteral("10.77.31.2/24");
const QString switcherAddress = QStringLiteral("10.77.31.2");
const QString broadcastAddress = QStringLiteral("10.77.31.255");

// Whether the button shows a face of the colour: "red" on program, "green"
// on preview, "default" idle.
bool lit(Kestiv *window, const char *objectName, const char *colour)
{
    QWidget *widget = window->findChild<QWidget *>(QLatin1String(objectName));
    return widget && widget->styleSheet().contains(QStringLiteral("/4k/%1/").arg(QLatin1String(colour)));
}

QList<Kestiv *> openWindows()
{
    QList<Kestiv *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Kestiv *>(widget))
            windows << window;
    }
    return windows;
}

} // namespace

class TestE2eWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void silentSwitcherSendsTheUserBackToTheList();
    void busesFollowTheClicks();
};

void TestE2eWindow::initTestCase()
{
    if (!NetNamespace::available())
        QSKIP("needs root and the ip tool for network namespaces");
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void TestE2eWindow::silentSwitcherSendsTheUserBackToTheList()
{
    NetNamespace net(pcCidr, switcherCidr);
    QVERIFY2(net.isReady(), qPrintable(net.errorString()));
    // Answers discovery and the full-state request as a 4K edition switcher,
    // but never the heartbeat.
    QProcess *switcher = net.start(NetNamespace::B, TestSwitcher::programPath(), {QStringLiteral("--no-heartbeat")});
    SwitcherOutput output(switcher);
    QVERIFY(output.waitUntilListening());

    QVERIFY(net.enter(NetNamespace::A));
    ModalBoxCloser boxes({QStringLiteral("Device offline")});
    auto list = std::make_unique<showsearch>();
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    const QString line = QStringLiteral("KX-Travix-4K: ") + switcherAddress;
    QTRY_COMPARE_WITH_TIMEOUT(lines(*list), QStringList{line}, 20000);

    // The scan the list was answered on is printed by now: it cannot pass
    // for the scan after the window.
    PrintedFrame answeredScan;
    QVERIFY(output.waitForCode(TestSwitcher::codeDiscovery, &answeredScan));
    output.skipPrinted();
    doubleClick(*list, lineWithText(*list, line));
    QCOMPARE(openWindows().size(), 1);
    QPointer<Kestiv> window = openWindows().first();
    QVERIFY(window->isVisible());
    QVERIFY(!list->isVisible());

    PrintedFrame request;
    QVERIFY(output.waitForCode(TestSwitcher::codeFullState, &request));
    QCOMPARE(request.bytes.size(), 20);
    QCOMPARE(request.bytes.mid(4, 2).toHex(), QByteArray("a5ff"));
    QCOMPARE(request.destination, switcherAddress);

    // The watchdog gives the silent device up within two of its rounds.
    QVERIFY(boxes.waitForBoxes(1, 30000));
    QCOMPARE(boxes.boxes().first().title, QStringLiteral("Warning"));
    QCOMPARE(boxes.boxes().first().text, QStringLiteral("Device offline"));
    QTRY_VERIFY(window.isNull());
    QVERIFY(openWindows().isEmpty());
    QVERIFY(list->isVisible());

    PrintedFrame scan;
    QVERIFY(output.waitForCode(TestSwitcher::codeDiscovery, &scan));
    QCOMPARE(scan.destination, broadcastAddress);
    QTRY_COMPARE_WITH_TIMEOUT(lines(*list), QStringList{line}, 20000);

    list.reset();
    net.leave();
}

void TestE2eWindow::busesFollowTheClicks()
{
    NetNamespace net(pcCidr, switcherCidr);
    QVERIFY2(net.isReady(), qPrintable(net.errorString()));
    QProcess *switcher = net.start(NetNamespace::B, TestSwitcher::programPath());
    SwitcherOutput output(switcher);
    QVERIFY(output.waitUntilListening());

    QVERIFY(net.enter(NetNamespace::A));
    auto list = std::make_unique<showsearch>();
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    const QString line = QStringLiteral("KX-Travix-4K: ") + switcherAddress;
    QTRY_COMPARE_WITH_TIMEOUT(lines(*list), QStringList{line}, 20000);
    doubleClick(*list, lineWithText(*list, line));
    QCOMPARE(openWindows().size(), 1);
    QPointer<Kestiv> window = openWindows().first();

    // A switcher just switched on: input 1 on program, 2 on preview.
    QTRY_VERIFY_WITH_TIMEOUT(lit(window, "btn_pgm_1", "red"), 20000);
    QVERIFY(lit(window, "btn_pvw_2", "green"));

    const auto click = [&](const char *objectName, quint8 code, const char *printedName) {
        QTest::mouseClick(window->findChild<QWidget *>(QLatin1String(objectName)), Qt::LeftButton);
        PrintedFrame frame;
        QVERIFY(output.waitForCode(code, &frame));
        QCOMPARE(frame.name, QByteArray(printedName));
    };
    click("btn_pvw_3", 0x81, "PVW 3");
    QTRY_VERIFY_WITH_TIMEOUT(lit(window, "btn_pvw_3", "green"), 20000);
    // The window does not swap the buses itself: the switcher's answer does.
    click("btn_cut", 0x83, "CUT");
    QTRY_VERIFY_WITH_TIMEOUT(lit(window, "btn_pgm_3", "red"), 20000);
    QVERIFY(lit(window, "btn_pvw_1", "green"));
    QVERIFY(!lit(window, "btn_pgm_1", "red"));
    click("btn_auto", 0x84, "AUTO");
    QTRY_VERIFY_WITH_TIMEOUT(lit(window, "btn_pgm_1", "red"), 20000);
    QVERIFY(lit(window, "btn_pvw_3", "green"));
    QVERIFY(!lit(window, "btn_pgm_3", "red"));

    delete window.data();
    list.reset();
    net.leave();
}

QTEST_MAIN(TestE2eWindow)
#include "tst_e2e_window.moc"
