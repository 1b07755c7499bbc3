// Heartbeat and offline watchdog with their timers running, on periods a
// quarter of the real ones (WatchedHub). What the tests assert is counted in
// checks, not in milliseconds.

#include "commandqueue.h"
#include "estrin_workdata.h"
#include "heartbeatwatchdog.h"
#include "logcapture.h"
#include "modalboxcloser.h"
#include "onlyfun.h"
#include "periods.h"
#include "testswitcher.h"
#include "watchedhub.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <utility>

class tst_onlyfun_watchdog : public QObject
{
    Q_OBJECT

private slots:
    void periodsOfAFreshHub();
    void silenceAfterAnswersWarnsOnce();
    void answersFromAnotherAddressDoNotCount();
    void givenUpNoSoonerThanACheckAfterOpening();
    void heldUpProgramIsNoSilence_data();
    void heldUpProgramIsNoSilence();
    void windowClosedByAReplyTheCheckReads();
    void theCheckReadsWhatWaits_data();
    void theCheckReadsWhatWaits();
    void lateOrSparseAnswersKeepTheDevice_data();
    void lateOrSparseAnswersKeepTheDevice();
};

// A heartbeat request every second, a check every five, both running from
// the start, on precise timers (a coarse one may fire a twentieth of its
// period early); periods set anew start their timers anew.
void tst_onlyfun_watchdog::periodsOfAFreshHub()
{
    QObject owner;
    auto *hub = new onlyFun(&owner);
    QCOMPARE(hub->heartbeatTimer->interval(), 1000);
    QCOMPARE(hub->watchdogTimer->interval(), 5000);
    QVERIFY(hub->heartbeatTimer->isActive());
    QVERIFY(hub->watchdogTimer->isActive());
    QCOMPARE(runningCoarseTimerPeriods(hub), QList<int>());

    hub->watchdog->setIntervals(ms(1000), ms(5000));
    QCOMPARE(hub->heartbeatTimer->interval(), ms(1000));
    QCOMPARE(hub->watchdogTimer->interval(), ms(5000));
    QVERIFY(hub->heartbeatTimer->isActive());
    QVERIFY(hub->watchdogTimer->isActive());
    // Not left due where the longer periods had them (a coarse timer may
    // come due a twentieth of its period late).
    QVERIFY(hub->heartbeatTimer->remainingTime() < 1000 / 2);
    QVERIFY(hub->watchdogTimer->remainingTime() < 5000 / 2);
}

void tst_onlyfun_watchdog::silenceAfterAnswersWarnsOnce()
{
    TestSwitcher switcher;
    switcher.setAnswersFullState(false);
    WatchedHub window;

    int answered = 0, boxes = 0, checksBeforeBox = -1, heartbeatsWhileShown = 0, heartbeatsAfterClose = 0;
    bool shown = false, closed = false;
    QString title, text;
    QObject::connect(&switcher, &TestSwitcher::frameReceived, [&](const ReceivedFrame &frame) {
        if (frame.code() != TestSwitcher::codeHeartbeat)
            return;
        if (switcher.answersHeartbeat())
            ++answered;
        if (shown && !closed)
            ++heartbeatsWhileShown;
        if (closed)
            ++heartbeatsAfterClose;
    });
    window.silenceAfterTheFirstAnswerRead(switcher);

    // Keep the warning open for two seconds, as a user reading it would.
    ModalBoxCloser expected({QStringLiteral("Device offline")}, ModalBoxCloser::Handling::LeaveOpen);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        ++boxes;
        shown = true;
        checksBeforeBox = window.checks();
        title = box->windowTitle();
        text = box->text();
        QTimer::singleShot(ms(2000), box, [&, box] {
            closed = true;
            box->accept();
        });
    });
    poll.start(20);

    QVERIFY(QTest::qWaitFor([&] { return window.exits() > 0; }, 60000));
    // Periods set anew do not wake the watchdog that gave the device up.
    window.hub->watchdog->setIntervals(ms(HeartbeatWatchdog::HeartbeatMs),
                                       ms(HeartbeatWatchdog::WatchdogMs));
    // Past a heartbeat period: none went out once the box closed.
    QVERIFY(waitPastPeriod(ms(HeartbeatWatchdog::HeartbeatMs)));
    QVERIFY(switcher.receiveAllSent());

    QCOMPARE(title, QStringLiteral("Warning"));
    QCOMPARE(text, QStringLiteral("Device offline"));
    QCOMPARE(boxes, 1);
    QCOMPARE(window.exits(), 1);
    QVERIFY(answered > 0);
    // The check after the last answer was read finds it; the next finds none
    // and shows the box, before it is counted. One later only where the
    // program was held up and both timers came due in one turn.
    const int checksBeforeLastAnswer = window.checksAtLastAnswer();
    QVERIFY(checksBeforeLastAnswer >= 0);
    const int checksAfterTheLastAnswer = checksBeforeBox - checksBeforeLastAnswer;
    QVERIFY2(checksAfterTheLastAnswer == 1 || checksAfterTheLastAnswer == 2,
             qPrintable(QStringLiteral("%1 checks, the last answer read after %2")
                            .arg(checksBeforeBox)
                            .arg(checksBeforeLastAnswer)));
    QCOMPARE(heartbeatsWhileShown, 0);
    QCOMPARE(heartbeatsAfterClose, 0);
    QVERIFY(closed);
    QVERIFY(!window.hub->heartbeatTimer->isActive());
    QVERIFY(!window.hub->watchdogTimer->isActive());
}

void tst_onlyfun_watchdog::answersFromAnotherAddressDoNotCount()
{
    TestSwitcher switcher;
    switcher.setAnswersHeartbeat(false);
    switcher.setAnswersFullState(false);
    TestSwitcher stranger(QHostAddress(QStringLiteral("127.0.0.4")));
    QVERIFY(stranger.isBound());
    ModalBoxCloser closer({QStringLiteral("Device offline")});
    LogCapture log;
    WatchedHub window;

    QVERIFY(switcher.waitForFrames(1)); // the full-state request shows where the link is
    const ReceivedFrame first = switcher.frames().first();
    QTimer chatter;
    QObject::connect(&chatter, &QTimer::timeout, [&] {
        stranger.sendReply(TestSwitcher::heartbeatReply(), first.sender, first.senderPort);
    });
    chatter.start(ms(300));

    // Had the stranger's replies counted, no warning would come at all.
    QVERIFY(closer.waitForBoxes(1, 60000));
    QVERIFY(QTest::qWaitFor([&] { return window.exits() == 1; }, 10000));
    const int checksBeforeBox = window.checksAtExit();
    QCOMPARE(closer.texts(), QStringList{QStringLiteral("Device offline")});
    // The first check, or the second where the first came in the same turn
    // as the first heartbeat.
    QVERIFY2(checksBeforeBox == 0 || checksBeforeBox == 1, qPrintable(QString::number(checksBeforeBox)));
    // The stranger's replies did reach the link; it just did not count them.
    QVERIFY(log.contains(QStringLiteral("接收到buf的数据")));
}

// A device that never answers is given up at a check, a whole check period
// after the hub began to watch it at the earliest, however busy the machine.
void tst_onlyfun_watchdog::givenUpNoSoonerThanACheckAfterOpening()
{
    TestSwitcher switcher;
    switcher.setAnswersHeartbeat(false);
    switcher.setAnswersFullState(false);
    ModalBoxCloser closer({QStringLiteral("Device offline")});
    QElapsedTimer sinceOpening;
    sinceOpening.start();
    WatchedHub window;
    qint64 givenUpAfterMs = -1;
    QObject::connect(window.hub->watchdog, &HeartbeatWatchdog::silent, &window.owner,
                     [&] { givenUpAfterMs = sinceOpening.elapsed(); });

    QVERIFY(closer.waitForBoxes(1, 60000));
    QVERIFY(QTest::qWaitFor([&] { return window.exits() == 1; }, 10000));
    QVERIFY2(givenUpAfterMs >= ms(HeartbeatWatchdog::WatchdogMs),
             qPrintable(QStringLiteral("given up after %1 ms").arg(givenUpAfterMs)));
}

void tst_onlyfun_watchdog::heldUpProgramIsNoSilence_data()
{
    QTest::addColumn<bool>("afterAHeartbeat");
    // How long the full status the switcher answers with takes to apply, in
    // heartbeat periods; none is answered at 0.
    QTest::addColumn<double>("applyInBeats");
    // Held up from the start: the heartbeat that goes out when it comes
    // back gets its answer before the device is judged.
    QTest::newRow("from the start") << false << 0.0;
    // The check reads the full status that arrived meanwhile, and applying
    // it takes longer than a heartbeat period: the heartbeat that went out
    // just before had its chance no sooner than the check began.
    QTest::newRow("from the start, the status slow to apply") << false << 1.6;
    // Held up right after a heartbeat went out: the switcher's answer
    // arrives just before the check, unread.
    QTest::newRow("after a heartbeat went out") << true << 0.0;
}

void tst_onlyfun_watchdog::heldUpProgramIsNoSilence()
{
    QFETCH(bool, afterAHeartbeat);
    QFETCH(double, applyInBeats);
    TestSwitcher switcher;
    switcher.setAnswersFullState(applyInBeats > 0);
    WatchedHub window;
    QObject::connect(window.hub, &onlyFun::getDateSignals, &window.owner, [&] {
        QThread::msleep(ulong(applyInBeats * ms(HeartbeatWatchdog::HeartbeatMs)));
    });

    // A machine too busy to run the event loop for longer than a watchdog
    // period.
    const auto holdUp = [] { QThread::msleep(ms(5500)); };
    bool heldUp = false;
    if (afterAHeartbeat) {
        QObject::connect(window.hub->watchdog, &HeartbeatWatchdog::beat, &window.owner, [&] {
            if (!std::exchange(heldUp, true))
                holdUp();
        });
        QVERIFY(QTest::qWaitFor([&] { return heldUp; }, 10000));
    } else {
        holdUp();
    }
    // Two checks past the hold: the one that came due during it, and the
    // next, which a device judged silent would not reach.
    const int afterHold = window.checks();
    QVERIFY(QTest::qWaitFor([&] { return window.checks() >= afterHold + 2 || window.exits() > 0; }, 60000));

    QCOMPARE(window.exits(), 0);
    QVERIFY(window.hub->watchdogTimer->isActive());
}

// The check reads a reply that arrived while the program was held up, and
// that reply's reader closes the window: the check ends there, with no box.
void tst_onlyfun_watchdog::windowClosedByAReplyTheCheckReads()
{
    TestSwitcher switcher;
    switcher.setAnswersHeartbeat(false);
    switcher.setAnswersFullState(false);
    auto *window = new WatchedHub;
    QPointer<onlyFun> hub(window->hub);
    bool heldUp = false;
    QObject::connect(window->hub->watchdog, &HeartbeatWatchdog::beat, &window->owner, [&] {
        if (std::exchange(heldUp, true))
            return;
        // The switcher answers this request once the program is back, in the
        // turn its check comes due.
        switcher.setAnswersFullState(true);
        window->hub->link->requestFullState();
        QThread::msleep(ms(5500));
    });
    QObject::connect(window->hub, &onlyFun::getDateSignals, &window->owner, [&] { delete window; });

    QVERIFY(QTest::qWaitFor([&] { return hub.isNull(); }, 60000));
    QVERIFY(heldUp);
}

void tst_onlyfun_watchdog::theCheckReadsWhatWaits_data()
{
    // B a heartbeat request; a the switcher's answer and s a status of its
    // own come into the receive queue; C a check. Each batch reads one
    // datagram (its time runs out at once), so two that wait leave the
    // reading behind.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("givenUpAtCheck");
    // The check reads the status and catches up: two requests unanswered.
    QTest::newRow("a status waiting at the check hides no silence") << "BBsC" << 0;
    // Behind at the first and third checks, caught up with one request at
    // the second; the fourth reads the answer the third left waiting.
    QTest::newRow("an answer waiting at the fourth silent check") << "ssBC" "BC" "saBC" "BC" << -1;
}

// What waits in the receive queue as a check comes due, unread, as when the
// program was held up: the check reads a batch of it before it judges. The
// timers are driven by hand, and no turn of the event loop reads the socket.
void tst_onlyfun_watchdog::theCheckReadsWhatWaits()
{
    QFETCH(QString, script);
    QFETCH(int, givenUpAtCheck);
    TestSwitcher switcher;
    switcher.setAnswersHeartbeat(false);
    switcher.setAnswersFullState(false);
    ModalBoxCloser closer({QStringLiteral("Device offline")});
    WatchedHub window;
    window.hub->watchdog->setIntervals(24 * 3600 * 1000, 24 * 3600 * 1000);
    window.hub->link->setReadSliceMs(0);
    QUdpSocket *queue = commandSocketOf(window.hub->link);
    QVERIFY(queue);
    const auto comes = [&](const QByteArray &datagram) {
        switcher.sendReply(datagram, QHostAddress::LocalHost, 7000);
        QVERIFY(waitUntilQueued(queue));
    };
    int checks = 0, givenUp = -1;
    QObject::connect(window.hub->watchdog, &HeartbeatWatchdog::silent, &window.owner, [&] { givenUp = checks; });
    for (const QChar step : script) {
        if (step == QLatin1Char('B'))
            QMetaObject::invokeMethod(window.hub->heartbeatTimer, "timeout");
        else if (step == QLatin1Char('a'))
            comes(TestSwitcher::heartbeatReply());
        else if (step == QLatin1Char('s'))
            comes(TestSwitcher::statusReply());
        if (step != QLatin1Char('C'))
            continue;
        QMetaObject::invokeMethod(window.hub->watchdogTimer, "timeout");
        if (givenUp >= 0)
            break;
        ++checks;
    }
    QCOMPARE(givenUp, givenUpAtCheck);
    QCOMPARE(window.exits(), givenUp >= 0 ? 1 : 0);
}

void tst_onlyfun_watchdog::lateOrSparseAnswersKeepTheDevice_data()
{
    // How late the switcher answers, in heartbeat periods.
    QTest::addColumn<double>("lateInBeats");
    // Whether it answers only the first request after each check.
    QTest::addColumn<bool>("onlyFirstAfterACheck");
    // The answer to each request comes after the next request went out.
    QTest::newRow("each request answered 1.2 periods late") << 1.2 << false;
    // A reply read since the check before keeps the device, however long
    // ago: the requests after it are left unanswered for many periods.
    QTest::newRow("one request answered a watchdog period") << 0.0 << true;
}

void tst_onlyfun_watchdog::lateOrSparseAnswersKeepTheDevice()
{
    QFETCH(double, lateInBeats);
    QFETCH(bool, onlyFirstAfterACheck);
    TestSwitcher switcher;
    switcher.setAnswersHeartbeat(false);
    switcher.setAnswersFullState(false);
    ModalBoxCloser closer({QStringLiteral("Device offline")});
    WatchedHub window;
    // Ten requests a check.
    window.hub->watchdog->setIntervals(ms(HeartbeatWatchdog::HeartbeatMs), ms(10 * HeartbeatWatchdog::HeartbeatMs));

    bool answerNext = true;
    int requests = 0, answersSent = 0, answersRead = 0;
    QObject::connect(window.hub->watchdogTimer, &QTimer::timeout, &window.owner, [&] { answerNext = true; });
    QObject::connect(&switcher, &TestSwitcher::frameReceived, [&](const ReceivedFrame &frame) {
        if (frame.code() != TestSwitcher::codeHeartbeat)
            return;
        ++requests;
        if (onlyFirstAfterACheck && !std::exchange(answerNext, false))
            return;
        QTimer::singleShot(int(lateInBeats * ms(HeartbeatWatchdog::HeartbeatMs)), &switcher, [&, frame] {
            ++answersSent;
            switcher.sendReply(TestSwitcher::heartbeatReply(), frame.sender, frame.senderPort);
        });
    });
    QObject::connect(window.hub->link, &Estrin_workdata::on_signals_heartData, &window.owner, [&] { ++answersRead; });

    QVERIFY(QTest::qWaitFor([&] { return window.checks() >= 4 || window.exits() > 0; }, 120000));
    QCOMPARE(closer.texts(), QStringList());
    QCOMPARE(window.exits(), 0);
    QVERIFY(answersRead > 0);
    QVERIFY(answersRead <= answersSent);
    if (onlyFirstAfterACheck)
        QVERIFY2(answersSent * 2 < requests, qPrintable(QStringLiteral("%1 of %2").arg(answersSent).arg(requests)));
}

QTEST_MAIN(tst_onlyfun_watchdog)
#include "tst_onlyfun_watchdog.moc"
