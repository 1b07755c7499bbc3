// The watchdog under a flood of datagrams: the check reads through what
// came, however much, and finds a heartbeat reply wherever it lies.

#include "estrin_workdata.h"
#include "heartbeatwatchdog.h"
#include "modalboxcloser.h"
#include "onlyfun.h"
#include "statusflood.h"
#include "switcheroutput.h"
#include "testswitcher.h"
#include "watchedhub.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QUdpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int floodPerSecond = 5000;

// The link logs every datagram it reads: quiet while a flood comes, so the
// test's output stays readable.
struct QuietFrameLog
{
    QuietFrameLog() { QLoggingCategory::setFilterRules(QStringLiteral("kx.link.debug=false")); }
    ~QuietFrameLog() { QLoggingCategory::setFilterRules(QString()); }
};

// kx-test-switcher, a switcher in a process of its own, ended with the test.
struct SwitcherProgram
{
    ~SwitcherProgram()
    {
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
};

// How many statuses a receive queue of the link's size holds here: the
// system counts each datagram's own record against it too, so it is found
// by filling one.
int statusesAQueueHolds()
{
    QUdpSocket queue;
    if (!queue.bind(QHostAddress(QHostAddress::LocalHost), 0))
        return -1;
    queue.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, Estrin_workdata::ReceiveBufferBytes);
    QUdpSocket sender;
    const QByteArray status = TestSwitcher::statusReply();
    for (int i = 0; i < Estrin_workdata::ArrivedReadMost; ++i)
        sender.writeDatagram(status, QHostAddress::LocalHost, queue.localPort());
    int held = 0;
    for (char byte; queue.hasPendingDatagrams() && queue.readDatagram(&byte, 1) >= 0;)
        ++held;
    return held;
}

} // namespace

class tst_onlyfun_watchdog_flood : public QObject
{
    Q_OBJECT

private slots:
    void silentSwitcherGivenUpThroughAFlood_data();
    void silentSwitcherGivenUpThroughAFlood();
    void answerBehindAFloodOfStatuses_data();
    void answerBehindAFloodOfStatuses();
    void heartbeatIntoAFullQueueIsNotHeldAgainstTheSwitcher();
    void windowClosedByAReplyReadBeforeARequest();
};

// A flood from the switcher's address, or from another, that holds no
// heartbeat reply of the switcher's: the check reads through it and gives
// the device up as ever.
void tst_onlyfun_watchdog_flood::silentSwitcherGivenUpThroughAFlood_data()
{
    QTest::addColumn<QVector<QByteArray>>("datagrams");
    QTest::addColumn<QString>("from");
    const QByteArray heartbeat = TestSwitcher::heartbeatReply();
    QByteArray otherBoard = heartbeat;
    otherBoard[4] = char(0xE0);
    QTest::newRow("heartbeat replies from another address")
        << QVector<QByteArray>{heartbeat} << QStringLiteral("127.0.0.4");
    QTest::newRow("malformed datagrams from the switcher's address")
        << QVector<QByteArray>{QByteArray(), heartbeat.left(19), heartbeat + QByteArray(1037, '\0'),
                               TestSwitcher::sealed(otherBoard), QByteArray(1500, char(0xFF))}
        << QStringLiteral("127.0.0.2");
    // Statuses are no heartbeat replies.
    QTest::newRow("statuses from the switcher's address")
        << QVector<QByteArray>{TestSwitcher::statusReply()} << QStringLiteral("127.0.0.2");
}

void tst_onlyfun_watchdog_flood::silentSwitcherGivenUpThroughAFlood()
{
    QFETCH(QVector<QByteArray>, datagrams);
    QFETCH(QString, from);
    const QuietFrameLog quiet;
    TestSwitcher switcher;
    switcher.setAnswersHeartbeat(false);
    switcher.setAnswersFullState(false);
    ModalBoxCloser closer({QStringLiteral("Device offline")});
    WatchedHub window;
    int checksBeforeBox = -1;
    QObject::connect(window.hub, &onlyFun::ExitSignals, &window.owner, [&] { checksBeforeBox = window.checks(); });
    // Longer than the test: it ends with the test.
    StatusFlood flood(datagrams, QHostAddress(from), QHostAddress::LocalHost, floodPerSecond, 60);
    flood.start();

    QVERIFY(closer.waitForBoxes(1, 60000));
    QVERIFY(QTest::qWaitFor([&] { return window.exits() == 1; }, 10000));
    QCOMPARE(closer.texts(), QStringList{QStringLiteral("Device offline")});
    // The first check, or the second where the first came in the same turn
    // as the first heartbeat.
    QVERIFY2(checksBeforeBox == 0 || checksBeforeBox == 1, qPrintable(QString::number(checksBeforeBox)));
    QVERIFY(flood.sent() > 0);
}

void tst_onlyfun_watchdog_flood::answerBehindAFloodOfStatuses_data()
{
    QTest::addColumn<bool>("ownProcess");
    // The switcher answers once the program is back, behind all that came.
    QTest::newRow("switcher in the test's loop") << false;
    // The switcher answers at once, while the program is held up.
    QTest::newRow("switcher in its own process") << true;
}

// The program is held up in a check, every request answered and read, as
// the switcher starts to flood it with full statuses, five thousand a
// second. The statuses pile up; the next request goes out once they are
// read, and the program is held up again until past the next check, the
// flood going on. By the time that check is done, the answer has been read,
// wherever it lay in the queue: at its head when the switcher answered at
// once, behind more statuses than a readyRead takes in when it answered
// once the program was back. The flood ends before the window could fall
// behind it for good on a busy machine.
void tst_onlyfun_watchdog_flood::answerBehindAFloodOfStatuses()
{
    QFETCH(bool, ownProcess);
    const QHostAddress switcherAddress(QStringLiteral("127.0.0.2"));
    const QuietFrameLog quiet;
    SwitcherProgram program;
    std::unique_ptr<TestSwitcher> switcher;
    if (ownProcess) {
        program.process.setStandardOutputFile(QProcess::nullDevice());
        program.process.start(TestSwitcher::programPath(), {QStringLiteral("--bind"), switcherAddress.toString()});
        QVERIFY(SwitcherOutput(&program.process).waitUntilListening());
    } else {
        switcher = std::make_unique<TestSwitcher>(switcherAddress);
    }
    WatchedHub window;
    // Checks half-way between heartbeats, so a check can find every request
    // answered.
    window.hub->watchdog->setIntervals(ms(HeartbeatWatchdog::HeartbeatMs), ms(5500));
    // Two seconds fill no more than the receive queue holds.
    StatusFlood flood({TestSwitcher::statusReply()}, switcherAddress, QHostAddress::LocalHost, floodPerSecond, 2);

    enum class Stage { Answering, PilingUp, Behind, Judged };
    Stage stage = Stage::Answering;
    int requests = 0, answers = 0, checksBeforeJudged = -1, answersBehind = -1;
    bool answerReadByTheCheck = false;
    QObject::connect(window.hub->link, &Estrin_workdata::on_signals_heartData, &window.owner, [&] { ++answers; });
    QObject::connect(window.hub->watchdogTimer, &QTimer::timeout, &window.owner, [&] {
        if (stage == Stage::Behind && window.checks() == checksBeforeJudged + 1) {
            stage = Stage::Judged;
            answerReadByTheCheck = answers > answersBehind;
        }
        if (stage != Stage::Answering || answers == 0 || answers != requests)
            return;
        stage = Stage::PilingUp;
        flood.start();
        QThread::msleep(ms(3000));
    });
    QObject::connect(window.hub->watchdog, &HeartbeatWatchdog::beat, &window.owner, [&] {
        ++requests;
        if (stage != Stage::PilingUp)
            return;
        stage = Stage::Behind;
        checksBeforeJudged = window.checks();
        answersBehind = answers;
        // Past the next check's due time, and a heartbeat period at least.
        QThread::msleep(ulong(std::max(ms(HeartbeatWatchdog::HeartbeatMs),
                                       window.hub->watchdogTimer->remainingTime() + ms(200))));
    });

    // The check that judges, and the next.
    QVERIFY(QTest::qWaitFor(
        [&] { return (checksBeforeJudged >= 0 && window.checks() > checksBeforeJudged + 1) || window.exits() > 0; },
        60000));
    QCOMPARE(window.exits(), 0);
    QVERIFY(window.hub->watchdogTimer->isActive());
    QCOMPARE(int(stage), int(Stage::Judged));
    QVERIFY(answerReadByTheCheck);
}

// A flood keeps the receive queue full while the program is held up between
// heartbeats, and the switcher answers each request at once. A request
// that went out into that full queue would have its answer dropped by the
// system: the program reads what waits before each request, so the answer
// finds room, and the device is kept check after check.
void tst_onlyfun_watchdog_flood::heartbeatIntoAFullQueueIsNotHeldAgainstTheSwitcher()
{
    const int holds = statusesAQueueHolds();
    QVERIFY2(holds > 0 && holds < Estrin_workdata::ArrivedReadMost, qPrintable(QString::number(holds)));
    const QuietFrameLog quiet;
    TestSwitcher switcher;
    switcher.setAnswersHeartbeat(false);
    switcher.setAnswersFullState(false);
    ModalBoxCloser closer({QStringLiteral("Device offline")});
    WatchedHub window;
    const QHostAddress link = QHostAddress::LocalHost;
    const QByteArray status = TestSwitcher::statusReply();

    bool flooding = false;
    int answersRead = 0, checksBeforeFlood = -1, answersBeforeFlood = 0, floodedRequests = 0;
    QObject::connect(window.hub->link, &Estrin_workdata::on_signals_heartData, &window.owner, [&] { ++answersRead; });
    QObject::connect(window.hub->watchdogTimer, &QTimer::timeout, &window.owner, [&] {
        if (!flooding && answersRead > 0) {
            flooding = true;
            checksBeforeFlood = window.checks();
            answersBeforeFlood = answersRead;
        }
    });
    // Runs once the request is out. Flooding, the statuses that come first
    // fill all but a little of the queue, whatever the program read of them
    // before; the answer comes next; and the program is held up past the
    // next request, the queue as full as the program left it.
    QObject::connect(window.hub->watchdog, &HeartbeatWatchdog::beat, &window.owner, [&] {
        if (flooding) {
            ++floodedRequests;
            for (int i = 0; i < holds - 64; ++i)
                switcher.sendReply(status, link, 7000);
        }
        switcher.sendReply(TestSwitcher::heartbeatReply(), link, 7000);
        if (flooding)
            QThread::msleep(ulong(window.hub->heartbeatTimer->remainingTime() + ms(100)));
    });

    QVERIFY(QTest::qWaitFor([&] { return (flooding && window.checks() >= checksBeforeFlood + 3) || window.exits() > 0; },
                            120000));
    QCOMPARE(closer.texts(), QStringList());
    QCOMPARE(window.exits(), 0);
    QVERIFY(window.hub->watchdogTimer->isActive());
    // Every answer but the last one's was read: none was dropped.
    QVERIFY2(answersRead - answersBeforeFlood >= floodedRequests - 1,
             qPrintable(QStringLiteral("%1 answers read of %2 requests")
                            .arg(answersRead - answersBeforeFlood)
                            .arg(floodedRequests)));
}

// The replies read before a heartbeat request include a status whose reader
// closes the window: the request is not sent, and nothing of the window is
// touched after.
void tst_onlyfun_watchdog_flood::windowClosedByAReplyReadBeforeARequest()
{
    const QuietFrameLog quiet;
    TestSwitcher switcher;
    switcher.setAnswersFullState(false);
    TestSwitcher stranger(QHostAddress(QStringLiteral("127.0.0.4")));
    QVERIFY(stranger.isBound());
    auto *window = new WatchedHub;
    QPointer<onlyFun> hub(window->hub);
    // Long periods: the request after the hold is due long before the next.
    window->hub->watchdog->setIntervals(ms(4 * HeartbeatWatchdog::HeartbeatMs), 24 * 3600 * 1000);
    bool heldUp = false;
    int requestDueInMs = -1;
    QObject::connect(window->hub->watchdog, &HeartbeatWatchdog::beat, &window->owner, [&] {
        if (std::exchange(heldUp, true))
            return;
        // More than the readyRead after the hold reads, from a host that is
        // not the switcher, then a status from the switcher; the program is
        // held up past the next request.
        for (int i = 0; i < 3 * Estrin_workdata::ReplyReadBatchSize; ++i)
            stranger.sendReply(TestSwitcher::heartbeatReply(), QHostAddress::LocalHost, 7000);
        switcher.sendReply(TestSwitcher::statusReply(), QHostAddress::LocalHost, 7000);
        QThread::msleep(ulong(window->hub->heartbeatTimer->remainingTime() + ms(400)));
    });
    QObject::connect(window->hub, &onlyFun::getDateSignals, &window->owner, [&] {
        // The request's timer has started its next period once it fired.
        requestDueInMs = window->hub->heartbeatTimer->remainingTime();
        delete window;
    });

    QVERIFY(QTest::qWaitFor([&] { return hub.isNull(); }, 60000));
    QVERIFY(heldUp);
    QVERIFY2(requestDueInMs > 0, "the status was read before the request came due");
    QVERIFY(switcher.receiveAllSent());
    QCOMPARE(switcher.framesWithCode(TestSwitcher::codeHeartbeat).size(), 1);
}

QTEST_MAIN(tst_onlyfun_watchdog_flood)
#include "tst_onlyfun_watchdog_flood.moc"
