// From the device list into the 4K edition window and back, over a real
// link: the PC side (this test's own device list and window) and the switcher
// program live in two network namespaces joined by a veth pair.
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
    ModalBoxCloser boxes;
    auto list = std::make_unique<showsearch>();
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    const QString line = QStringLiteral("KX-Travix-4K: ") + switcherAddress;
    QTRY_COMPARE_WITH_TIMEOUT(lines(*list), QStringList{line}, 5000);

    QTest::qWait(200);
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
    QVERIFY(boxes.waitForBoxes(1, 15000));
    QCOMPARE(boxes.boxes().first().title, QStringLiteral("Warning"));
    QCOMPARE(boxes.boxes().first().text, QStringLiteral("Device offline"));
    QTRY_VERIFY(window.isNull());
    QVERIFY(openWindows().isEmpty());
    QVERIFY(list->isVisible());

    PrintedFrame scan;
    QVERIFY(output.waitForCode(TestSwitcher::codeDiscovery, &scan));
    QCOMPARE(scan.destination, broadcastAddress);
    QTRY_COMPARE_WITH_TIMEOUT(lines(*list), QStringList{line}, 5000);

    list.reset();
    net.leave();
}

QTEST_MAIN(TestE2eWindow)
#include "tst_e2e_window.moc"
