// From the device list into the 4K edition window and back, over a real
// link: the PC side (this test's own device list and window) and the switcher
// program live in two network namespaces joined by a veth pair.
#include "devicelistprobe.h"
#include "kestiv.h"
#include "modalboxcloser.h"
#include "netnamespace.h"
#include "showsearch.h"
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

bool waitUntilListening(QProcess *switcher)
{
    QByteArray said;
    QDeadlineTimer deadline(10000);
    while (!said.contains("listening") && !deadline.hasExpired()) {
        switcher->waitForReadyRead(200);
        said += switcher->readAllStandardError();
    }
    return said.contains("listening");
}

// One frame as kx-test-switcher prints it: hex bytes, "from ...", "to ADDR".
struct PrintedFrame
{
    QByteArray bytes;
    QString destination;

    int code() const { return bytes.size() > 16 ? quint8(bytes.at(16)) : -1; }
};

// Reads the switcher's printed frames in the order it received them, while
// the event loop keeps running for the window under test.
class SwitcherOutput
{
public:
    explicit SwitcherOutput(QProcess *switcher) : switcher(switcher) {}

    // Drops every frame printed so far.
    void skipPrinted()
    {
        switcher->readAllStandardOutput();
        pending.clear();
    }

    // Takes frames until one with the code comes; false on timeout.
    bool waitForCode(quint8 code, PrintedFrame *found, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] { return takeUntil(code, found); }, timeoutMs);
    }

private:
    bool takeUntil(quint8 code, PrintedFrame *found)
    {
        pending += switcher->readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QList<QByteArray> fields = pending.left(end).trimmed().split('\t');
            pending.remove(0, end + 1);
            PrintedFrame frame{QByteArray::fromHex(fields.value(0)),
                               QString::fromLatin1(fields.value(2)).section(QLatin1Char(' '), 1)};
            if (frame.code() == code) {
                *found = frame;
                return true;
            }
        }
        return false;
    }

    QProcess *switcher;
    QByteArray pending;
};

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
    QVERIFY(waitUntilListening(switcher));
    SwitcherOutput output(switcher);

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
