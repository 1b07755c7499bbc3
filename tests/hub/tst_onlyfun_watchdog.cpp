// Heartbeat and offline watchdog with their timers running, on periods a
// quarter of the real ones; every time below is the real time scaled alike.

#include "estrin_workdata.h"
#include "heartbeatwatchdog.h"
#include "logcapture.h"
#include "modalboxcloser.h"
#include "onlyfun.h"
#include "programwide.h"
#include "testswitcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

constexpr int timeScale = 4;

// A span of the real timing on the shortened periods.
constexpr int ms(int realMs)
{
    return realMs / timeScale;
}

// A window with its hub aimed at the switcher, timers running.
struct Window
{
    Window()
    {
        currentModelId = modelId4KEdition;
        hub = new onlyFun(&owner);
        hub->watchdog->setIntervals(ms(HeartbeatWatchdog::HeartbeatMs),
                                    ms(HeartbeatWatchdog::WatchdogMs));
        hub->setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0,
                           0);
        clock.start();
        QObject::connect(hub, &onlyFun::ExitSignals, &owner, [this] {
            ++exits;
            exitAt = clock.elapsed();
        });
    }
    QObject owner;
    onlyFun *hub = nullptr;
    QElapsedTimer clock;
    int exits = 0;
    qint64 exitAt = -1;
};

} // namespace

class tst_onlyfun_watchdog : public QObject
{
    Q_OBJECT

private slots:
    void silenceAfterAnswersWarnsOnce();
    void answersFromAnotherAddressDoNotCount();
    void heldUpProgramIsNoSilence_data();
    void heldUpProgramIsNoSilence();
};

void tst_onlyfun_watchdog::silenceAfterAnswersWarnsOnce()
{
    TestSwitcher switcher;
    switcher.setAnswersFullState(false);
    Window window;

    qint64 lastAnswer = -1, shownAt = -1, closedAt = -1;
    int boxes = 0, heartbeatsWhileShown = 0, heartbeatsAfterClose = 0;
    QString title, text;
    QObject::connect(&switcher, &TestSwitcher::frameReceived, [&](const ReceivedFrame &frame) {
        if (frame.code() != TestSwitcher::codeHeartbeat)
            return;
        if (switcher.answersHeartbeat())
            lastAnswer = window.clock.elapsed();
        if (shownAt >= 0 && closedAt < 0)
            ++heartbeatsWhileShown;
        if (closedAt >= 0)
            ++heartbeatsAfterClose;
    });
    // The device answers through the watchdog tick at 5 s, then falls silent.
    QTimer::singleShot(ms(4500), [&] { switcher.setAnswersHeartbeat(false); });

    // Keep the warning open for two seconds, as a user reading it would.
    ModalBoxCloser expected(ModalBoxCloser::Handling::LeaveOpen);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        ++boxes;
        shownAt = window.clock.elapsed();
        title = box->windowTitle();
        text = box->text();
        QTimer::singleShot(ms(2000), box, [&, box] {
            closedAt = window.clock.elapsed();
            box->accept();
        });
    });
    poll.start(20);

    QVERIFY(QTest::qWaitFor([&] { return window.exits > 0; }, 20000));
    // Past a heartbeat period: none went out once the box closed.
    QTest::qWait(ms(1500));

    QCOMPARE(title, QStringLiteral("Warning"));
    QCOMPARE(text, QStringLiteral("Device offline"));
    QCOMPARE(boxes, 1);
    QCOMPARE(window.exits, 1);
    QVERIFY(lastAnswer > 0);
    QVERIFY2(shownAt > ms(6000), "warned although the device was answering");
    const qint64 silence = shownAt - lastAnswer;
    QVERIFY2(silence >= ms(4500) && silence <= ms(11000), qPrintable(QString::number(silence)));
    QCOMPARE(heartbeatsWhileShown, 0);
    QCOMPARE(heartbeatsAfterClose, 0);
    QVERIFY(window.exitAt >= closedAt);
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
    ModalBoxCloser closer;
    LogCapture log;
    Window window;

    QVERIFY(switcher.waitForFrames(1)); // the full-state request shows where the link is
    const ReceivedFrame first = switcher.frames().first();
    QTimer chatter;
    QObject::connect(&chatter, &QTimer::timeout, [&] {
        stranger.sendReply(TestSwitcher::heartbeatReply(), first.sender, first.senderPort);
    });
    chatter.start(ms(300));

    // Had the stranger's replies counted, no warning would come at all.
    QVERIFY(closer.waitForBoxes(1, 12000));
    const qint64 shownAt = window.clock.elapsed();
    QVERIFY(QTest::qWaitFor([&] { return window.exits == 1; }, 2000));
    QCOMPARE(closer.texts(), QStringList{QStringLiteral("Device offline")});
    QVERIFY2(shownAt >= ms(4500) && shownAt <= ms(11000), qPrintable(QString::number(shownAt)));
    // The stranger's replies did reach the link; it just did not count them.
    QVERIFY(log.contains(QStringLiteral("接收到buf的数据")));
}

void tst_onlyfun_watchdog::heldUpProgramIsNoSilence_data()
{
    QTest::addColumn<bool>("afterAHeartbeat");
    // Held up from the start: the heartbeat that goes out when it comes
    // back gets its answer before the device is judged.
    QTest::newRow("from the start") << false;
    // Held up right after a heartbeat went out: the switcher's answer
    // arrives just before the check, unread.
    QTest::newRow("after a heartbeat went out") << true;
}

void tst_onlyfun_watchdog::heldUpProgramIsNoSilence()
{
    QFETCH(bool, afterAHeartbeat);
    TestSwitcher switcher;
    switcher.setAnswersFullState(false);
    ModalBoxCloser closer;
    Window window;

    // A machine too busy to run the event loop for longer than a watchdog
    // period.
    const auto holdUp = [] { QThread::msleep(ms(5500)); };
    bool heldUp = false;
    if (afterAHeartbeat) {
        QObject::connect(window.hub->watchdog, &HeartbeatWatchdog::beat, &window.owner, [&] {
            if (!std::exchange(heldUp, true))
                holdUp();
        });
        QVERIFY(QTest::qWaitFor([&] { return heldUp; }, 5000));
    } else {
        holdUp();
    }
    // Past the next watchdog round.
    QTest::qWait(ms(2500));

    QCOMPARE(closer.texts(), QStringList{});
    QCOMPARE(window.exits, 0);
    QVERIFY(window.hub->watchdogTimer->isActive());
}

QTEST_MAIN(tst_onlyfun_watchdog)
#include "tst_onlyfun_watchdog.moc"
