// The watchdog under a flood of datagrams: the reading hands the event loop
// back batch after batch, however much waits; a check while the reading is
// behind the queue, or after the system dropped datagrams at the full queue,
// does not hold the silence against the switcher, and a switcher that stops
// answering is given up all the same. The rule's tests run at two shapes of
// the queue: one that holds more datagrams than a batch, where a flood
// leaves batches behind, and one that holds no more, as a stock Linux grants
// the link, where a batch reads the queue whole and only its drops tell that
// it was full.

#include "commandqueue.h"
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
#include <optional>

namespace {

constexpr int floodPerSecond = 5000;

// The link log has a line for every datagram read: quiet while a flood
// comes, so the test's output stays readable.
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

// The batch sizes of the two shapes: a queue of the test room holds several
// of the small batch, and no more than the link's own.
constexpr int smallBatch = 32;
constexpr int linkBatch = Estrin_workdata::ReplyReadBatchSize;

void addShapeColumn()
{
    QTest::addColumn<int>("batch");
}

QByteArray shapeName(int batch)
{
    return batch == smallBatch ? "a queue that holds more than a batch" : "a queue that holds no more than a batch";
}

// Gives the window's command socket the test room and its batch size; how
// many of the datagram the queue then holds, or -1 when that does not fit
// the shape.
int shapeQueue(const WatchedHub &window, int batch, const QByteArray &datagram)
{
    askTestQueueRoom(commandSocketOf(window.hub->link));
    window.hub->link->setReplyBatchSize(batch);
    const int holds = datagramsATestQueueHolds(datagram);
    const bool fits = batch == smallBatch ? holds > 2 * batch : holds > 0 && holds <= batch;
    return fits ? holds : -1;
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
    void readingHandsTheLoopBackBetweenBatches();
    void answersDroppedByAFullQueueAreNotHeldAgainstTheSwitcher_data();
    void answersDroppedByAFullQueueAreNotHeldAgainstTheSwitcher();
    void aFloodGivesASilentSwitcherUpWithin25s_data();
    void aFloodGivesASilentSwitcherUpWithin25s();
};

// A flood from the switcher's address, or from another, that holds no
// heartbeat reply of the switcher's: the check reads through it and gives
// the device up as ever.
void tst_onlyfun_watchdog_flood::silentSwitcherGivenUpThroughAFlood_data()
{
    QTest::addColumn<QVector<QByteArray>>("datagrams");
    QTest::addColumn<QString>("from");
    addShapeColumn();
    const QByteArray heartbeat = TestSwitcher::heartbeatReply();
    QByteArray otherBoard = heartbeat;
    otherBoard[4] = char(0xE0);
    const struct
    {
        const char *name;
        QVector<QByteArray> datagrams;
        const char *from;
    } floods[] = {
        {"heartbeat replies from another address", {heartbeat}, "127.0.0.4"},
        {"malformed datagrams from the switcher's address",
         {QByteArray(), heartbeat.left(19), heartbeat + QByteArray(1037, '\0'), TestSwitcher::sealed(otherBoard),
          QByteArray(1500, char(0xFF))},
         "127.0.0.2"},
        // Statuses are no heartbeat replies.
        {"statuses from the switcher's address", {TestSwitcher::statusReply()}, "127.0.0.2"},
    };
    for (const int batch : {smallBatch, linkBatch}) {
        for (const auto &flood : floods) {
            QTest::newRow((flood.name + QByteArray(", ") + shapeName(batch)).constData())
                << flood.datagrams << QString::fromLatin1(flood.from) << batch;
        }
    }
}

void tst_onlyfun_watchdog_flood::silentSwitcherGivenUpThroughAFlood()
{
    QFETCH(QVector<QByteArray>, datagrams);
    QFETCH(QString, from);
    QFETCH(int, batch);
    const QuietFrameLog quiet;
    TestSwitcher switcher;
    switcher.setAnswersHeartbeat(false);
    switcher.setAnswersFullState(false);
    ModalBoxCloser closer({QStringLiteral("Device offline")});
    WatchedHub window;
    // The largest of the flood's datagrams fills the queue soonest.
    const QByteArray largest = *std::max_element(datagrams.begin(), datagrams.end(),
        [](const QByteArray &a, const QByteArray &b) { return a.size() < b.size(); });
    QVERIFY(shapeQueue(window, batch, largest) > 0);
    // Longer than the test: it ends with the test.
    StatusFlood flood(datagrams, QHostAddress(from), QHostAddress::LocalHost, floodPerSecond, 60);
    flood.start();

    QVERIFY(closer.waitForBoxes(1, 60000));
    QVERIFY(QTest::qWaitFor([&] { return window.exits() == 1; }, 10000));
    const int checksBeforeBox = window.checksAtExit();
    QCOMPARE(closer.texts(), QStringList{QStringLiteral("Device offline")});
    // However fast the reading keeps up with the flood: by the fourth check,
    // 20 s after opening.
    QVERIFY2(checksBeforeBox >= 0 && checksBeforeBox <= 3, qPrintable(QString::number(checksBeforeBox)));
    QVERIFY(flood.sent() > 0);
}

void tst_onlyfun_watchdog_flood::answerBehindAFloodOfStatuses_data()
{
    QTest::addColumn<bool>("ownProcess");
    addShapeColumn();
    for (const int batch : {smallBatch, linkBatch}) {
        // The switcher answers once the program is back, behind all that came.
        QTest::newRow(("switcher in the test's loop, " + shapeName(batch)).constData()) << false << batch;
        // The switcher answers at once, while the program is held up.
        QTest::newRow(("switcher in its own process, " + shapeName(batch)).constData()) << true << batch;
    }
}

// The program is held up in a check, every request answered and read, as
// the switcher starts to flood it with full statuses, five thousand a
// second. The statuses pile up, more than the queue holds, and the system
// drops the rest; the next request goes out once they are read, and the
// program is held up again until past the next check, the flood going on.
// That check keeps the switcher, whether its batch reached the answer or
// not, and whether the answer found room or not; by the next an answer has
// been read, wherever it lay in the queue: at its head when the switcher
// answered at once, behind more statuses than a batch takes in when it
// answered once the program was back and the queue holds more than a batch.
// The flood ends before the window could fall behind it for good on a busy
// machine.
void tst_onlyfun_watchdog_flood::answerBehindAFloodOfStatuses()
{
    QFETCH(bool, ownProcess);
    QFETCH(int, batch);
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
    QVERIFY(shapeQueue(window, batch, TestSwitcher::statusReply()) > 0);
    // Checks half-way between heartbeats, so a check can find every request
    // answered.
    window.hub->watchdog->setIntervals(ms(HeartbeatWatchdog::HeartbeatMs), ms(5500));
    StatusFlood flood({TestSwitcher::statusReply()}, switcherAddress, QHostAddress::LocalHost, floodPerSecond, 2);

    enum class Stage { Answering, PilingUp, Behind, Judged };
    Stage stage = Stage::Answering;
    int requests = 0, answers = 0, checksBeforeJudged = -1, answersBehind = -1;
    QObject::connect(window.hub->link, &Estrin_workdata::on_signals_heartData, &window.owner, [&] { ++answers; });
    QObject::connect(window.hub->watchdogTimer, &QTimer::timeout, &window.owner, [&] {
        if (stage == Stage::Behind && window.checks() == checksBeforeJudged + 1)
            stage = Stage::Judged;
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
    QVERIFY(answers > answersBehind);
}

// Eight batches of lever replies (which no later reply of a batch
// supersedes) wait as the program comes back from a hold, both timers due:
// the heartbeat request, the check and the socket each read at most a batch
// in a turn of the event loop, so a zero timer turns between any two. The
// queue holds more than a batch here alone.
void tst_onlyfun_watchdog_flood::readingHandsTheLoopBackBetweenBatches()
{
    const QuietFrameLog quiet;
    TestSwitcher switcher;
    switcher.setAnswersFullState(false);
    WatchedHub window;
    const int queued = 8 * smallBatch;
    QVERIFY(shapeQueue(window, smallBatch, TestSwitcher::leverReply(0, 0)) > queued);
    QVERIFY(switcher.waitForFrames(1)); // the full-state request: the link is there
    int read = 0, readThisTurn = 0, mostInATurn = 0;
    QObject::connect(window.hub, &onlyFun::getTXSliderDateSignals, &window.owner, [&] {
        ++read;
        mostInATurn = std::max(mostInATurn, ++readThisTurn);
    });
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] { readThisTurn = 0; });
    turn.start(0);
    for (int i = 0; i < queued; ++i)
        switcher.sendReply(TestSwitcher::leverReply(0, quint8(i)), QHostAddress::LocalHost, 7000);
    QThread::msleep(ulong(window.hub->watchdogTimer->remainingTime() + ms(100)));

    QVERIFY(QTest::qWaitFor([&] { return read == queued; }, 30000));
    QVERIFY2(mostInATurn <= 2 * smallBatch,
             qPrintable(QStringLiteral("%1 replies read in one turn").arg(mostInATurn)));
}

void tst_onlyfun_watchdog_flood::answersDroppedByAFullQueueAreNotHeldAgainstTheSwitcher_data()
{
    addShapeColumn();
    for (const int batch : {smallBatch, linkBatch})
        QTest::newRow(shapeName(batch).constData()) << batch;
}

// The switcher answers every request, but in every other check period a
// flood, more than the receive queue holds, comes just before each answer:
// the system drops the answer. Where the queue holds more than a batch, the
// reading falls behind and catches up again before the check; where it
// holds no more, one batch reads it whole, and only the drops tell. Those
// requests are not held against the switcher, check after check.
void tst_onlyfun_watchdog_flood::answersDroppedByAFullQueueAreNotHeldAgainstTheSwitcher()
{
    QFETCH(int, batch);
    const QuietFrameLog quiet;
    TestSwitcher switcher;
    switcher.setAnswersHeartbeat(false);
    switcher.setAnswersFullState(false);
    ModalBoxCloser closer({QStringLiteral("Device offline")});
    WatchedHub window;
    const QByteArray status = TestSwitcher::statusReply();
    const int holds = shapeQueue(window, batch, status);
    QVERIFY(holds > 0);
    // A batch ends at its size alone, however busy the machine.
    window.hub->link->setReadSliceMs(3600 * 1000);

    bool dropping = false;
    int droppingChecks = 0, answersRead = 0, answersReadWhileDropping = 0, droppedRequests = 0;
    QObject::connect(window.hub->link, &Estrin_workdata::on_signals_heartData, &window.owner, [&] {
        ++answersRead;
        answersReadWhileDropping += dropping;
    });
    QObject::connect(window.hub->watchdogTimer, &QTimer::timeout, &window.owner, [&] {
        droppingChecks += dropping;
        // The first period answered, to show the switcher there.
        if (answersRead > 0)
            dropping = !dropping;
    });
    QObject::connect(window.hub->watchdog, &HeartbeatWatchdog::beat, &window.owner, [&] {
        if (dropping) {
            ++droppedRequests;
            for (int i = 0; i < holds + 64; ++i)
                switcher.sendReply(status, QHostAddress::LocalHost, 7000);
        }
        switcher.sendReply(TestSwitcher::heartbeatReply(), QHostAddress::LocalHost, 7000);
    });

    QVERIFY(QTest::qWaitFor([&] { return droppingChecks >= 3 || window.exits() > 0; }, 120000));
    QCOMPARE(closer.texts(), QStringList());
    QCOMPARE(window.exits(), 0);
    QVERIFY(window.hub->watchdogTimer->isActive());
    // Each period with floods had two requests or more, and none of their
    // answers found room.
    QVERIFY2(droppedRequests >= 2 * droppingChecks, qPrintable(QString::number(droppedRequests)));
    QCOMPARE(answersReadWhileDropping, 0);
}

void tst_onlyfun_watchdog_flood::aFloodGivesASilentSwitcherUpWithin25s_data()
{
    addShapeColumn();
    QTest::newRow("the reading kept behind a queue that holds more than a batch") << smallBatch;
    QTest::newRow("datagrams dropped at a queue that holds no more than a batch") << linkBatch;
}

// The switcher answers until the first check that heard it, then falls
// silent, and a flood goes on: where the queue holds more than a batch,
// every status the window applies brings a batch of statuses behind it, so
// that every batch ends behind the queue and none is dropped; where it holds
// no more, every request after the silence brings more than the queue
// holds, so that every check finds datagrams dropped and its batch reads the
// queue whole. No check holds that silence against the switcher until the
// fourth in a row, which gives it up.
void tst_onlyfun_watchdog_flood::aFloodGivesASilentSwitcherUpWithin25s()
{
    QFETCH(int, batch);
    const QuietFrameLog quiet;
    TestSwitcher switcher;
    switcher.setAnswersFullState(false);
    ModalBoxCloser closer({QStringLiteral("Device offline")});
    WatchedHub window;
    const QByteArray status = TestSwitcher::statusReply();
    const int holds = shapeQueue(window, batch, status);
    QVERIFY(holds > 0);
    window.hub->link->setReadSliceMs(3600 * 1000);
    const auto flood = [&](int count) {
        for (int i = 0; i < count; ++i)
            switcher.sendReply(status, QHostAddress::LocalHost, 7000);
    };
    const bool keptBehind = batch == smallBatch;
    if (keptBehind) {
        QObject::connect(window.hub, &onlyFun::getDateSignals, &window.owner, [&] { flood(batch); });
    } else {
        QObject::connect(window.hub->watchdog, &HeartbeatWatchdog::beat, &window.owner, [&] {
            if (!switcher.answersHeartbeat())
                flood(holds + 16);
        });
    }
    window.silenceAfterTheFirstAnswerRead(switcher);
    const std::optional<quint32> dropsBefore = window.hub->link->receiveQueueDrops();
    if (keptBehind)
        flood(2 * batch);

    QVERIFY(closer.waitForBoxes(1, 120000));
    QVERIFY(QTest::qWaitFor([&] { return window.exits() == 1; }, 10000));
    QCOMPARE(closer.texts(), QStringList{QStringLiteral("Device offline")});
    // The check that heard the last answer read: this one when its own batch
    // read it, the next one when a batch of the socket's did.
    const int heardBy = window.checksAtLastAnswer();
    const int checksBeforeBox = window.checksAtExit();
    QVERIFY(heardBy >= 0);
    // The check that heard the last answer came within a period of it: four
    // periods more are 25 s, and the third silent check is too soon.
    const int silentChecks = checksBeforeBox - heardBy;
    QVERIFY2(silentChecks > 3 && silentChecks <= 4,
             qPrintable(QStringLiteral("given up at check %1, the last answer heard by check %2")
                            .arg(checksBeforeBox)
                            .arg(heardBy)));
    // Each shape kept to its own way of flooding.
    if (keptBehind)
        QCOMPARE(window.hub->link->receiveQueueDrops(), dropsBefore);
    else
        QVERIFY(window.hub->link->receiveQueueDrops() != dropsBefore);
}

QTEST_MAIN(tst_onlyfun_watchdog_flood)
#include "tst_onlyfun_watchdog_flood.moc"
