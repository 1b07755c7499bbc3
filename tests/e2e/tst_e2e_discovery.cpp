// Discovery over a real link: the PC side and the switcher side live in two
// network namespaces joined by a veth pair.
#include "devicelistprobe.h"
#include "logcapture.h"
#include "netnamespace.h"
#include "showsearch.h"
#include "switcheroutput.h"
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
    void programKeepsToTheLogRulesOfItsEnvironment_data();
    void programKeepsToTheLogRulesOfItsEnvironment();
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
    SwitcherOutput switcher(net.start(NetNamespace::B, TestSwitcher::programPath()));
    QVERIFY(switcher.waitUntilListening());

    // Options of its own the program does not have: it ignores them.
    QProcess *program = net.start(NetNamespace::A, QStringLiteral(KX_TRAVIX_PROGRAM),
                                  {QStringLiteral("--no-such-option"), QStringLiteral("extra")});
    QVERIFY(program->waitForStarted());
    PrintedFrame frame;
    QVERIFY(switcher.waitForCode(TestSwitcher::codeDiscovery, &frame));
    QCOMPARE(frame.name, QByteArray("scan"));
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

void TestE2eDiscovery::programKeepsToTheLogRulesOfItsEnvironment_data()
{
    QTest::addColumn<QByteArray>("rules");
    QTest::addColumn<bool>("framesLogged");
    QTest::newRow("no rules") << QByteArray() << true;
    QTest::newRow("frames quieted") << QByteArray("kx.link.debug=false") << false;
    QTest::newRow("all debug off") << QByteArray("*.debug=false") << false;
}

// The tests drop the environment's logging rules for themselves; the
// program, as an operator starts it, still keeps to them.
void TestE2eDiscovery::programKeepsToTheLogRulesOfItsEnvironment()
{
    QFETCH(QByteArray, rules);
    QFETCH(bool, framesLogged);
    NetNamespace net(pcCidr, switcherCidr);
    QVERIFY2(net.isReady(), qPrintable(net.errorString()));
    SwitcherOutput switcher(net.start(NetNamespace::B, TestSwitcher::programPath()));
    QVERIFY(switcher.waitUntilListening());

    if (!rules.isEmpty())
        qputenv("QT_LOGGING_RULES", rules);
    QProcess *program = net.start(NetNamespace::A, QStringLiteral(KX_TRAVIX_PROGRAM));
    qunsetenv("QT_LOGGING_RULES");
    QVERIFY(program->waitForStarted());
    // The scan is logged before it is sent: once it has arrived, its line
    // has been written, if at all.
    PrintedFrame scan;
    QVERIFY(switcher.waitForCode(TestSwitcher::codeDiscovery, &scan));
    program->terminate();
    QVERIFY(program->waitForFinished());
    const QByteArray log = program->readAllStandardError();
    QCOMPARE(log.contains("SendBroadcastBuf"), framesLogged);
}

void TestE2eDiscovery::kxAnswerIsListedAndOtherNamesAreNot()
{
    NetNamespace net(pcCidr, switcherCidr);
    QVERIFY2(net.isReady(), qPrintable(net.errorString()));
    SwitcherOutput stranger(net.start(NetNamespace::B, TestSwitcher::programPath(),
                                      {QStringLiteral("--name"), QStringLiteral("Travix-4K")}));
    QVERIFY(stranger.waitUntilListening());

    // The test's own device list, built inside the PC's namespace, so that
    // its lines can be read.
    QVERIFY(net.enter(NetNamespace::A));
    LogCapture log;
    auto list = std::make_unique<showsearch>();
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    QTRY_COMPARE_WITH_TIMEOUT(examinedReplies(log), 1, 20000);
    QVERIFY(lines(*list).isEmpty());

    SwitcherOutput switcher(net.start(NetNamespace::B, TestSwitcher::programPath()));
    QVERIFY(switcher.waitUntilListening());
    log.clear();
    clickSearch(*list);
    QTRY_COMPARE_WITH_TIMEOUT(examinedReplies(log), 2, 20000);
    QCOMPARE(lines(*list), QStringList{QStringLiteral("KX-Travix-4K: ") + switcherAddress});

    list.reset();
    net.leave();
}

QTEST_MAIN(TestE2eDiscovery)
#include "tst_e2e_discovery.moc"
