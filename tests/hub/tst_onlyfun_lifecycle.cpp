// The hub's waits and its life with its window: the follow-up requests after
// recording and streaming keys, the stream slot's read, a window closed while
// a member waits, before the slot's read or while the offline warning is
// open, the feedback wait itself, the device targets and the title-bar keys;
// the warning when port 7000 is taken.

#include "deletiondeferral.h"
#include "deliverposted.h"
#include "echoguardscope.h"
#include "estrin_workdata.h"
#include "hubbench.h"
#include "logcapture.h"
#include "modalboxcloser.h"
#include "mybutton.h"
#include "onlyfun.h"
#include "periods.h"
#include "programwide.h"
#include "topbarkeys.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <functional>
#include <memory>

using HubAction = std::function<void(onlyFun &)>;
Q_DECLARE_METATYPE(HubAction)

namespace {

// Arrival times of the frames at the switcher, by code.
class ArrivalClock
{
public:
    explicit ArrivalClock(TestSwitcher &switcher)
    {
        m_clock.start();
        QObject::connect(&switcher, &TestSwitcher::frameReceived, &m_context,
                         [this](const ReceivedFrame &frame) {
                             m_arrivals.append({frame.code(), m_clock.elapsed()});
                         });
    }
    // Milliseconds between the first frames with the two codes; -1 if missing.
    qint64 gap(int firstCode, int secondCode) const
    {
        const qint64 a = at(firstCode), b = at(secondCode);
        return a < 0 || b < 0 ? -1 : b - a;
    }

private:
    qint64 at(int code) const
    {
        for (const auto &arrival : m_arrivals) {
            if (arrival.first == code)
                return arrival.second;
        }
        return -1;
    }
    QObject m_context;
    QElapsedTimer m_clock;
    QVector<QPair<int, qint64>> m_arrivals;
};

} // namespace

class tst_onlyfun_lifecycle : public QObject
{
    Q_OBJECT

private slots:
    void init() { QCOMPARE(sendSuppressed, 0); }

    void followUpRequests_data();
    void followUpRequests();
    void recordOffSendsPauseStyleBeforeTheFrame();
    void streamSlotRead_data();
    void streamSlotRead();
    void windowClosedDuringAWait_data();
    void windowClosedDuringAWait();
    void windowThatDefersItsDeletionStaysUntilTheWaitEnds();
    void windowClosedBeforeTheSlotIsRead();
    void windowClosedWhileOfflineWarningIsOpen();
    void waitMsecHandlesEventsUntilItsEnd();
    void setDeviceInfoRequestsTheFullState();
    void topBarKeys();
    void takenCommandPortIsReportedOnce();
    void windowClosedWhilePortWarningIsOpen();
};

void tst_onlyfun_lifecycle::followUpRequests_data()
{
    QTest::addColumn<HubAction>("setup");
    QTest::addColumn<HubAction>("action");
    QTest::addColumn<bool>("guard");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("minimumGapMs"); // between the first frame and the request

    const HubAction none = [](onlyFun &) {};
    const HubAction recording = [](onlyFun &f) { f.recOn = true; };

    QTest::newRow("REC on") << none << HubAction([](onlyFun &f) { f.m_on_SendCMD_REC(); })
                            << false << QStringList{"b2 01", "0a"} << 800;
    QTest::newRow("REC off") << recording << HubAction([](onlyFun &f) { f.m_on_SendCMD_REC(); })
                             << false << QStringList{"b2 00", "0a"} << 800;
    QTest::newRow("a second REC click inside the wait")
        << none
        << HubAction([](onlyFun &f) {
               QTimer::singleShot(300, &f, [&f] { f.m_on_SendCMD_REC(); });
               f.m_on_SendCMD_REC();
           })
        << false << QStringList{"b2 01", "b2 00", "0a", "0a"} << 800;
    QTest::newRow("Pause while recording")
        << recording << HubAction([](onlyFun &f) { f.m_on_SendCMD_Pause(); }) << false
        << QStringList{"c7", "0a"} << 800;
    QTest::newRow("Pause while not recording")
        << none << HubAction([](onlyFun &f) { f.m_on_SendCMD_Pause(); }) << false
        << QStringList{} << 0;
    QTest::newRow("RTMP, guard raised: a switching key")
        << none << HubAction([](onlyFun &f) { f.m_on_SendCMD_RTMP(); }) << true
        << QStringList{"87 01", "0a"} << 800;
    QTest::newRow("SSD") << none << HubAction([](onlyFun &f) { f.m_on_SendCMD_REC_SET_SSD(); })
                         << false << QStringList{"53", "0a"} << 800;
    QTest::newRow("USB") << none << HubAction([](onlyFun &f) { f.m_on_SendCMD_REC_SET_USB(); })
                         << false << QStringList{"52", "0a"} << 800;
}

void tst_onlyfun_lifecycle::followUpRequests()
{
    QFETCH(HubAction, setup);
    QFETCH(HubAction, action);
    QFETCH(bool, guard);
    QFETCH(QStringList, expected);
    QFETCH(int, minimumGapMs);

    HubBench bench(modelId4KEdition);
    setup(*bench.hub());
    ArrivalClock clock(bench.switcher());
    {
        std::unique_ptr<EchoGuardScope> scope(guard ? new EchoGuardScope : nullptr);
        action(*bench.hub());
    }
    QCOMPARE(bench.received(), expected);
    if (minimumGapMs > 0) {
        const int first = expected.first().left(2).toInt(nullptr, 16);
        const int request = expected.last().left(2).toInt(nullptr, 16);
        QVERIFY2(clock.gap(first, request) >= minimumGapMs,
                 qPrintable(QString::number(clock.gap(first, request))));
    }
}

void tst_onlyfun_lifecycle::recordOffSendsPauseStyleBeforeTheFrame()
{
    HubBench bench(modelId4KEdition);
    onlyFun &hub = *bench.hub();
    hub.recOn = hub.pauseOn = true;
    LogCapture log;
    QObject::connect(&hub, &onlyFun::m_on_Style_btnPause_Signals, [&hub](bool on) {
        QVERIFY(!on);
        QVERIFY(!hub.recOn);
        qDebug("pause style off");
    });
    hub.m_on_SendCMD_REC();
    const int styleLine = log.indexOf(QStringLiteral("pause style off"));
    QVERIFY(styleLine >= 0);
    QVERIFY(log.indexOf(QStringLiteral("点击REC按钮senbuf的数据"), styleLine) > styleLine);
    QVERIFY(!hub.pauseOn);
}

void tst_onlyfun_lifecycle::streamSlotRead_data()
{
    QTest::addColumn<QVector<int>>("choices"); // slots chosen one after the other
    // false: all chosen while the read waits (held, so that no choice comes
    // too late), then the read let go; true: each after the read before it.
    QTest::addColumn<bool>("readBetween");
    QTest::addColumn<bool>("guard");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("chosen by the user") << QVector<int>{3} << true << false
                                        << QStringList{"6c 00 03", "6a 03"};
    QTest::newRow("set by the device's status") << QVector<int>{3} << true << true
                                                << QStringList{"6a 03"};
    QTest::newRow("chosen again before the read: only the latest is read")
        << QVector<int>{1, 2} << false << false << QStringList{"6c 00 01", "6c 00 02", "6a 02"};
    QTest::newRow("set again by the device before the read")
        << QVector<int>{1, 2, 1} << false << true << QStringList{"6a 01"};
    QTest::newRow("chosen again after the read")
        << QVector<int>{1, 2} << true << false << QStringList{"6c 00 01", "6a 01", "6c 00 02", "6a 02"};
}

// The member is reached from the device's replies too (the menu page shows
// the slot a reply names), so it must return at once, handling no event, and
// leave the read to the hub. The read follows the last change by 100 ms.
void tst_onlyfun_lifecycle::streamSlotRead()
{
    QFETCH(QVector<int>, choices);
    QFETCH(bool, readBetween);
    QFETCH(bool, guard);
    QFETCH(QStringList, expected);

    HubBench bench(modelId4KEdition);
    if (!readBetween)
        bench.hub()->setStreamSlotReadDelay(heldPeriodMs);
    QElapsedTimer clock;
    clock.start();
    qint64 lastReadAt = -1;
    int reads = 0;
    QObject::connect(&bench.switcher(), &TestSwitcher::frameReceived, bench.hub(),
                     [&](const ReceivedFrame &frame) {
                         if (frame.code() == 0x6A) {
                             lastReadAt = clock.elapsed();
                             ++reads;
                         }
                     });
    qint64 lastChoiceAt = 0;
    bool eventHandled = false;
    for (int i = 0; i < choices.size(); ++i) {
        if (i > 0 && readBetween)
            QTRY_COMPARE(reads, i);
        eventHandled = false;
        QTimer::singleShot(0, bench.hub(), [&eventHandled] { eventHandled = true; });
        lastChoiceAt = clock.elapsed();
        {
            std::unique_ptr<EchoGuardScope> scope(guard ? new EchoGuardScope : nullptr);
            bench.hub()->m_on_SendCMD_SET_STREAM_INDEX(choices[i]);
        }
        QVERIFY(!eventHandled);
    }
    QVERIFY(bench.hub()->streamSlotReadPending());
    if (readBetween)
        QCOMPARE(bench.hub()->streamSlotReadDelay(), 100);
    else
        bench.hub()->setStreamSlotReadDelay(0);
    // The read that follows the last choice: counted, as one before it can
    // arrive in the millisecond of the choice.
    QTRY_COMPARE(reads, readBetween ? choices.size() : 1);
    QVERIFY(lastReadAt >= lastChoiceAt);
    QCOMPARE(bench.received(), expected);
    if (readBetween)
        QVERIFY2(lastReadAt - lastChoiceAt >= 95, qPrintable(QString::number(lastReadAt - lastChoiceAt)));
    // With no read waiting, a new delay starts none.
    bench.hub()->setStreamSlotReadDelay(0);
    QVERIFY(!bench.hub()->streamSlotReadPending());
}

void tst_onlyfun_lifecycle::windowClosedDuringAWait_data()
{
    QTest::addColumn<HubAction>("action");
    QTest::addColumn<QString>("sent"); // the frame before the wait

    QTest::newRow("REC") << HubAction([](onlyFun &f) { f.m_on_SendCMD_REC(); })
                         << QStringLiteral("b2 01");
    QTest::newRow("Pause") << HubAction([](onlyFun &f) {
        f.recOn = true;
        f.m_on_SendCMD_Pause();
    }) << QStringLiteral("c7");
    QTest::newRow("RTMP") << HubAction([](onlyFun &f) { f.m_on_SendCMD_RTMP(); })
                          << QStringLiteral("87 01");
    QTest::newRow("SSD") << HubAction([](onlyFun &f) { f.m_on_SendCMD_REC_SET_SSD(); })
                         << QStringLiteral("53");
    QTest::newRow("USB") << HubAction([](onlyFun &f) { f.m_on_SendCMD_REC_SET_USB(); })
                         << QStringLiteral("52");
}

// The member returns into a hub that no longer exists: it must send nothing
// more and touch nothing (AddressSanitizer reports any use after free).
void tst_onlyfun_lifecycle::windowClosedDuringAWait()
{
    QFETCH(HubAction, action);
    QFETCH(QString, sent);

    HubBench bench(modelId4KEdition);
    QPointer<QObject> window = bench.owner();
    QTimer::singleShot(30, [window] { delete window.data(); });
    action(*bench.hub());
    QVERIFY(window.isNull());

    // The member has returned, so a follow-up would be on its way already.
    QVERIFY(bench.switcher().receiveAllSent());
    QStringList frames;
    for (const ReceivedFrame &frame : bench.switcher().frames())
        frames << HubBench::describe(frame.bytes);
    QCOMPARE(frames, QStringList{sent});
}

// A window that defers its deletion (every control window does) is closed
// during the wait: it stays until the member has returned, and the member
// asks for nothing more for a window on its way out.
void tst_onlyfun_lifecycle::windowThatDefersItsDeletionStaysUntilTheWaitEnds()
{
    HubBench bench(modelId4KEdition);
    QPointer<QObject> window = bench.owner();
    new DeletionDeferral(window);
    QTimer::singleShot(30, window, [window] { window->deleteLater(); });
    bench.hub()->m_on_SendCMD_REC();
    QVERIFY(window);
    QTRY_VERIFY(window.isNull());

    QVERIFY(bench.switcher().receiveAllSent());
    QStringList frames;
    for (const ReceivedFrame &frame : bench.switcher().frames())
        frames << HubBench::describe(frame.bytes);
    QCOMPARE(frames, QStringList{"b2 01"});
}

// The slot's read is the hub's: a window closed after the slot changed takes
// the pending read with it (AddressSanitizer reports any use after free).
void tst_onlyfun_lifecycle::windowClosedBeforeTheSlotIsRead()
{
    HubBench bench(modelId4KEdition);
    QPointer<QObject> window = bench.owner();
    bench.hub()->setStreamSlotReadDelay(shortPeriodMs);
    bench.hub()->m_on_SendCMD_SET_STREAM_INDEX(2);
    delete window.data();

    // Past the time the read was due.
    QVERIFY(waitPastPeriod(shortPeriodMs));
    QVERIFY(bench.switcher().receiveAllSent());
    QStringList frames;
    for (const ReceivedFrame &frame : bench.switcher().frames())
        frames << HubBench::describe(frame.bytes);
    QCOMPARE(frames, QStringList{"6c 00 02"});
}

void tst_onlyfun_lifecycle::windowClosedWhileOfflineWarningIsOpen()
{
    // The test closes the box itself, once it has done its part.
    ModalBoxCloser expected({QStringLiteral("Device offline")}, ModalBoxCloser::Handling::LeaveOpen);
    HubBench bench(modelId4KEdition);
    onlyFun *hub = bench.hub();
    QPointer<QObject> window = bench.owner();
    int exits = 0;
    QObject::connect(hub, &onlyFun::ExitSignals, this, [&exits] { ++exits; });

    QString title, text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        delete window.data(); // the window goes while the box is open
        box->accept();
    });
    poll.start(20);
    // Heartbeats go out and none is answered.
    bench.switcher().setAnswersHeartbeat(false);
    hub->heartbeatTimer->start(50);
    hub->watchdogTimer->start(50);

    QVERIFY(QTest::qWaitFor([&] { return window.isNull() && !poll.isActive(); }, 5000));
    // The box's slot has returned by now; what it posted is handled too.
    deliverPosted();
    QCOMPARE(title, QStringLiteral("Warning"));
    QCOMPARE(text, QStringLiteral("Device offline"));
    QCOMPARE(exits, 0);
}

void tst_onlyfun_lifecycle::waitMsecHandlesEventsUntilItsEnd()
{
    QElapsedTimer clock;
    clock.start();
    qint64 clickedAt = -1;
    QTimer::singleShot(50, [&] { clickedAt = clock.elapsed(); });
    onlyFun::waitMsec(300);
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= 300, qPrintable(QString::number(waited)));
    QVERIFY(clickedAt >= 0 && clickedAt < waited);
}

void tst_onlyfun_lifecycle::setDeviceInfoRequestsTheFullState()
{
    TestSwitcher switcher;
    switcher.setAnswersFullState(false);
    currentModelId = modelId4KEdition;
    QObject window;
    auto *hub = new onlyFun(&window);
    hub->heartbeatTimer->stop();
    hub->watchdogTimer->stop();
    hub->setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);

    QVERIFY(switcher.waitForFrames(1));
    QVERIFY(switcher.receiveAllSent());
    QCOMPARE(switcher.frames().size(), 1);
    const QByteArray frame = switcher.frames().first().bytes;
    QCOMPARE(frame.size(), 20);
    QCOMPARE(quint8(frame[4]), quint8(0xA5));
    QCOMPARE(quint8(frame[5]), quint8(0xFF));
    QCOMPARE(quint8(frame[16]), quint8(0x0A));
    QCOMPARE(hub->link->mainTargetIp(), QStringLiteral("127.0.0.2"));
    QCOMPARE(hub->link->streamBoardIp(), QStringLiteral("0.0.0.0"));
}

void tst_onlyfun_lifecycle::topBarKeys()
{
    HubBench bench(modelId4KEdition);
    onlyFun &hub = *bench.hub();
    QWidget bar;
    auto *setBtn = new MyButton(&bar);
    auto *syncBtn = new MyButton(&bar);
    auto *exitBtn = new MyButton(&bar);
    auto *version = new QLabel(&bar);
    TopBarKeys::style(setBtn, syncBtn, exitBtn, version, versionText);
    hub.initTopBar(setBtn, syncBtn, exitBtn);
    QSignalSpy exits(&hub, &onlyFun::ExitSignals);
    bar.show();

    QTest::mouseClick(setBtn, Qt::LeftButton);
    QTest::mouseClick(syncBtn, Qt::LeftButton);
    QTest::mouseClick(exitBtn, Qt::LeftButton);
    QCOMPARE(bench.received(), (QStringList{"49", "0a"}));
    QCOMPARE(exits.size(), 1);
    QCOMPARE(version->text(), QStringLiteral("V2.0.2"));

    // Every face the keys name is in the compiled image tree.
    const QRegularExpression image(QStringLiteral("url\\((:/images/[^)]+)\\)"));
    for (MyButton *button : {setBtn, syncBtn, exitBtn}) {
        const QRegularExpressionMatch match = image.match(button->styleSheet());
        QVERIFY(match.hasMatch());
        QVERIFY2(QFile::exists(match.captured(1)), qPrintable(match.captured(1)));
    }
}

void tst_onlyfun_lifecycle::takenCommandPortIsReportedOnce()
{
    ModalBoxCloser closer({QStringLiteral("UDP port 7000 could not be opened")});
    {
        QObject window;
        new onlyFun(&window);
        // The box would be posted by the hub's construction.
        deliverPosted();
        QVERIFY2(closer.boxes().isEmpty(), qPrintable(closer.texts().join('|')));
    }

    // Another program holds the port and does not share it.
    QUdpSocket blocker;
    QVERIFY(blocker.bind(QHostAddress(QHostAddress::AnyIPv4), 7000, QUdpSocket::DontShareAddress));
    QObject window;
    auto *hub = new onlyFun(&window);
    // Not in the middle of building the window: once it is up.
    QVERIFY(closer.boxes().isEmpty());
    QVERIFY(closer.waitForBoxes(1));
    hub->setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    deliverPosted();
    QCOMPARE(closer.boxes().size(), 1);
    QCOMPARE(closer.boxes().first().title, QStringLiteral("Warning"));
    QVERIFY2(closer.boxes().first().text.contains(QStringLiteral("port 7000")),
             qPrintable(closer.boxes().first().text));

    // Each window that cannot have the port says so once.
    QObject second;
    new onlyFun(&second);
    QVERIFY(closer.waitForBoxes(2));
    deliverPosted();
    QCOMPARE(closer.boxes().size(), 2);
}

void tst_onlyfun_lifecycle::windowClosedWhilePortWarningIsOpen()
{
    // The test closes the box itself, once it has done its part.
    ModalBoxCloser expected({QStringLiteral("UDP port 7000 could not be opened")},
                            ModalBoxCloser::Handling::LeaveOpen);
    QUdpSocket blocker;
    QVERIFY(blocker.bind(QHostAddress(QHostAddress::AnyIPv4), 7000, QUdpSocket::DontShareAddress));
    QPointer<QObject> window = new QObject;
    new onlyFun(window);

    QString text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        text = box->text();
        delete window.data(); // the window goes while the box is open
        box->accept();
    });
    poll.start(20);
    QVERIFY(QTest::qWaitFor([&] { return window.isNull() && !poll.isActive(); }, 5000));
    // The box's slot has returned by now; what it posted is handled too.
    deliverPosted();
    QVERIFY(text.contains(QStringLiteral("7000")));
}

QTEST_MAIN(tst_onlyfun_lifecycle)
#include "tst_onlyfun_lifecycle.moc"
