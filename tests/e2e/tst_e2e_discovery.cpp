// Discovery over a real link: the PC side and the switcher side live in two
// network namespaces joined by a veth pair.
#include "devicelistprobe.h"
#include "logcapture.h"
#include "netnamespace.h"
#include "showsearch.h"
#include "testswitcher.h"

#include <QDateTime>
#include <QtTest>

#include <memory>

using namespace DeviceListProbe;

namespace {

const QString pcCidr = QStringLiteral("10.77.30.1/24");
const QString switcherCidr = QStringLiteral("10.77.30.2/24");
const QString switcherAddress = QStringLiteral("10.77.30.2");
const QString broadcastAddress = QStringLiteral("10.77.30.255");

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
};

PrintedFrame parseLine(const QByteArray &line)
{
    const QList<QByteArray> fields = line.trimmed().split('\t');
    PrintedFrame frame;
    frame.bytes = QByteArray::fromHex(fields.value(0));
    frame.destination = QString::fromLatin1(fields.value(2)).section(QLatin1Char(' '), 1);
    return frame;
}

bool waitForDiscoveryFrame(QProcess *switcher, PrintedFrame *found)
{
    QByteArray pending;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        switcher->waitForReadyRead(200);
        pending += switcher->readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const PrintedFrame frame = parseLine(pending.left(end));
            pending.remove(0, end + 1);
            if (frame.bytes.size() > 16 && quint8(frame.bytes.at(16)) == TestSwitcher::codeDiscovery) {
                *found = frame;
                return true;
            }
        }
    }
    return false;
}

int bcd(const QByteArray &bytes, int offset)
{
    const quint8 value = quint8(bytes.at(offset));
    return (value >> 4) * 10 + (value & 0x0F);
}

// Discovery replies the link examined from the switcher, stored or not.
int examinedReplies(const LogCapture &log)
{
    int count = 0;
    for (const QString &line : log.lines())
        count += line.contains(QLatin1String("addrIP:")) && line.contains(switcherAddress);
    return count;
}

} // namespace

class TestE2eDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programBroadcastsThePcClock();
    void kxAnswerIsListedAndOtherNamesAreNot();
};

void TestE2eDiscovery::initTestCase()
{
    if (!NetNamespace::available())
        QSKIP("needs root and the ip tool for network namespaces");
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void TestE2eDiscovery::programBroadcastsThePcClock()
{
    NetNamespace net(pcCidr, switcherCidr);
    QVERIFY2(net.isReady(), qPrintable(net.errorString()));
    QProcess *switcher = net.start(NetNamespace::B, TestSwitcher::programPath());
    QVERIFY(waitUntilListening(switcher));

    // Options of its own the program does not have: it ignores them.
    QProcess *program = net.start(NetNamespace::A, QStringLiteral(KX_TRAVIX_PROGRAM),
                                  {QStringLiteral("--no-such-option"), QStringLiteral("extra")});
    QVERIFY(program->waitForStarted());
    PrintedFrame frame;
    QVERIFY(waitForDiscoveryFrame(switcher, &frame));
    const QDateTime now = QDateTime::currentDateTime();
    QCOMPARE(frame.destination, broadcastAddress);
    QCOMPARE(frame.bytes.size(), 27);
    const QDateTime sent(QDate(2000 + bcd(frame.bytes, 17), bcd(frame.bytes, 18), bcd(frame.bytes, 19)),
                         QTime(bcd(frame.bytes, 21), bcd(frame.bytes, 22), bcd(frame.bytes, 23)));
    QVERIFY2(sent.isValid() && qAbs(sent.secsTo(now)) <= 10, qPrintable(frame.bytes.toHex(' ')));
    QCOMPARE(bcd(frame.bytes, 20), sent.date().dayOfWeek());
    // Still up: the unknown options did not end it.
    QVERIFY(!program->waitForFinished(500));
}

void TestE2eDiscovery::kxAnswerIsListedAndOtherNamesAreNot()
{
    NetNamespace net(pcCidr, switcherCidr);
    QVERIFY2(net.isReady(), qPrintable(net.errorString()));
    QProcess *stranger = net.start(NetNamespace::B, TestSwitcher::programPath(),
                                   {QStringLiteral("--name"), QStringLiteral("Travix-4K")});
    QVERIFY(waitUntilListening(stranger));

    // The test's own device list, built inside the PC's namespace, so that
    // its lines can be read.
    QVERIFY(net.enter(NetNamespace::A));
    LogCapture log;
    auto list = std::make_unique<showsearch>();
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    QTRY_COMPARE_WITH_TIMEOUT(examinedReplies(log), 1, 5000);
    QVERIFY(lines(*list).isEmpty());

    QProcess *switcher = net.start(NetNamespace::B, TestSwitcher::programPath());
    QVERIFY(waitUntilListening(switcher));
    log.clear();
    clickSearch(*list);
    QTRY_COMPARE_WITH_TIMEOUT(examinedReplies(log), 2, 5000);
    QCOMPARE(lines(*list), QStringList{QStringLiteral("KX-Travix-4K: ") + switcherAddress});

    list.reset();
    net.leave();
}

QTEST_MAIN(TestE2eDiscovery)
#include "tst_e2e_discovery.moc"
