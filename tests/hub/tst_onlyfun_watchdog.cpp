// Heartbeat and offline watchdog with their timers running, on periods a
// quarter of the real ones; every time below is the real time scaled alike.
// What the tests assert is counted in checks, not in milliseconds.

#include "estrin_workdata.h"
#include "heartbeatwatchdog.h"
#include "logcapture.h"
#include "modalboxcloser.h"
#include "onlyfun.h"
#include "periods.h"
#include "programwide.h"
#include "testswitcher.h"

#include <QApplication>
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
        QObject::connect(hub, &onlyFun::ExitSignals, &owner, [this] { ++exits; });
    }
    QObject owner;
    onlyFun *hub = nullptr;
    int exits = 0;
};

// Counts the watchdog's checks that have returned; one that shows the
// warning is counted once the box is closed.
class WatchdogChecks
{
public:
    explicit WatchdogChecks(onlyFun *hub)
    {
        QObject::connect(hub->watchdogTimer, &QTimer::timeout, &counter, [this] { ++checks; });
    }
    int count() const { return checks; }

private:
    QObject counter;
    int checks = 0;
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
    void windowClosedByAReplyTheCheckReads();
};

void tst_onlyfun_watchdog::silenceAfterAnswersWarnsOnce()
{
    TestSwitcher switcher;
    switcher.setAnswersFullState(false);
    Window window;
    const WatchdogChecks checks(window.hub);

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
    // The device answers until the first check, then falls silent; an answer
    // on its way then may still be read after it.
    QObject::connect(window.hub->watchdogTimer, &QTimer::timeout, &window.owner, [&] {
        if (checks.count() == 1)
            switcher.setAnswersHeartbeat(false);
    });
    int checksBeforeLastAnswer = -1;
    QObject::connect(window.hub->link, &Estrin_workdata::on_signals_heartData, &window.owner,
                     [&] { checksBeforeLastAnswer = checks.count(); });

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
        checksBeforeBox = checks.count();
        title = box->windowTitle();
        text = box->text();
        QTimer::singleShot(ms(2000), box, [&, box] {
            closed = true;
            box->accept();
        });
    });
    poll.start(20);

    QVERIFY(QTest::qWaitFor([&] { return window.exits > 0; }, 60000));
    // Past a heartbeat period: none went out once the box closed.
    QVERIFY(waitPastPeriod(ms(HeartbeatWatchdog::HeartbeatMs)));
    QVERIFY(switcher.receiveAllSent());

    QCOMPARE(title, QStringLiteral("Warning"));
    QCOMPARE(text, QStringLiteral("Device offline"));
    QCOMPARE(boxes, 1);
    QCOMPARE(window.exits, 1);
    QVERIFY(answered > 0);
    // The check after the last answer was read finds it; the next finds none
    // and shows the box, before it is counted. One later only where the
    // program was held up and both timers came due in one turn.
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
    Window window;
    const WatchdogChecks checks(window.hub);

    QVERIFY(switcher.waitForFrames(1)); // the full-state request shows where the link is
    const ReceivedFrame first = switcher.frames().first();
    QTimer chatter;
    QObject::connect(&chatter, &QTimer::timeout, [&] {
        stranger.sendReply(TestSwitcher::heartbeatReply(), first.sender, first.senderPort);
    });
    chatter.start(ms(300));
    int checksBeforeBox = -1;
    QObject::connect(window.hub, &onlyFun::ExitSignals, &window.owner, [&] { checksBeforeBox = checks.count(); });

    // Had the stranger's replies counted, no warning would come at all.
    QVERIFY(closer.waitForBoxes(1, 60000));
    QVERIFY(QTest::qWaitFor([&] { return window.exits == 1; }, 10000));
    QCOMPARE(closer.texts(), QStringList{QStringLiteral("Device offline")});
    // The first check, or the second where the first came in the same turn
    // as the first heartbeat.
    QVERIFY2(checksBeforeBox == 0 || checksBeforeBox == 1, qPrintable(QString::number(checksBeforeBox)));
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
    Window window;
    const WatchdogChecks checks(window.hub);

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
    const int afterHold = checks.count();
    QVERIFY(QTest::qWaitFor([&] { return checks.count() >= afterHold + 2 || window.exits > 0; }, 60000));

    QCOMPARE(window.exits, 0);
    QVERIFY(window.hub->watchdogTimer->isActive());
}

// The check reads a reply that arrived while the program was held up, and
// that reply's reader closes the window: the check ends there, with no box.
void tst_onlyfun_watchdog::windowClosedByAReplyTheCheckReads()
{
    TestSwitcher switcher;
    switcher.setAnswersHeartbeat(false);
    switcher.setAnswersFullState(false);
    auto *window = new Window;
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

QTEST_MAIN(tst_onlyfun_watchdog)
#include "tst_onlyfun_watchdog.moc"
