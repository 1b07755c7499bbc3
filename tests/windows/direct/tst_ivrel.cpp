// The Ivrel window: what it is at construction, what its clicks send (read
// back at the test switcher), the SET window's delayed opening, and how a
// full status is applied without anything being sent back.
#include "deliverposted.h"
#include "directfaces.h"
#include "estrin_workdata.h"
#include "grabsaver.h"
#include "ivrel.h"
#include "lastturnclose.h"
#include "periods.h"
#include "showsearch.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

namespace {

// Runs an Ivrel window against a test switcher on the loopback network and checks both directions
// of their traffic. Clicks and slider moves go in through the window's child widgets, found by
// object name, and come back as hex command strings read from the frames the switcher received.
// Statuses go the other way: a built datagram is sent to the window, and the widgets are read once
// its link has signalled receipt. Before each test a new switcher and window are made and the
// opening request is cleared, so a test sees just its own frames. Several slots wait inside a
// click while events still run, and those tests queue their actions before clicking.
const QString silver = DirectFaces::gradient(DirectFaces::Gradient::Silver);
const QString red = DirectFaces::gradient(DirectFaces::Gradient::Red);
const QString tileRed = DirectFaces::frame(1, QStringLiteral("red"));
const QString tileWhite = DirectFaces::frame(1, QStringLiteral("white"));

// Counts the style sheet changes of one widget.
struct StyleChangeCounter : QObject
{
    // Installs itself as an event filter, so counting starts at construction. Changes made to the
    // widget earlier are not included, which lets a test set up a face first and then count.
    explicit StyleChangeCounter(QWidget *watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        // Returning false passes the event on, so the watched widget restyles as it would without
        // the counter.
        return false;
    }
    int count = 0;
};

// Counts the times one widget is given the silver face.
struct SilverFaceCounter : QObject
{
    explicit SilverFaceCounter(QWidget *watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // By the time the event arrives styleSheet() already holds the new text, so this tells a
        // turn to silver from a turn to red. The match is on the whole string; a face differing by
        // one character is not counted.
        if (event->type() == QEvent::StyleChange && static_cast<QWidget *>(watched)->styleSheet() == silver)
            ++count;
        return false;
    }
    int count = 0;
};

// A beat a test sees come soon; far more statuses than that come within it.
constexpr int pulseMs = shortPeriodMs;

} // namespace

class tst_ivrel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void constructionFacts();
    void clicksSend_data();
    void clicksSend();
    void inputTilesSwapTheirFrames();
    void autoRunsTheLeverAndSendsOnlyAuto();
    void tbarStrokeUpThenDown();
    void stillPulseStopsWithTheStatus();
    void stillPulseKeepsItsBeatUnderFrequentStatuses();
    void micvolOnlyFlashesItsFace();
    void secondSetClickDuringTheWaitLeavesItHidden();
    void setWindowOpensAfterASecond();
    void statusIsShownAndNothingIsSentBack_data();
    void statusIsShownAndNothingIsSentBack();
    void shortStatusAppliesZeros();
    void windowDeletedWhileASlotWaits_data();
    void windowDeletedWhileASlotWaits();
    void openIvrelReplacesTheList();
    void grabs();

private:
    // Looks a child up by its object name and type. The result is null if either does not match,
    // and most callers dereference it at once, so renaming a widget in the window crashes the test
    // instead of failing a comparison.
    template <class T>
    T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    QString text(const char *name) const;
    QString face(const char *name) const { return find<QWidget>(name)->styleSheet(); }
    // The received frames as spaced upper-case hex of code and parameters, in order of arrival and
    // counted from the last clear().
    QStringList commands() const;
    // Sends one datagram to the window and returns once its link has taken it. A failed check in
    // here leaves just this helper, not the calling test, which then runs on with the old state.
    void reply(const QByteArray &datagram);

    TestSwitcher *switcher = nullptr;
    // A guarded pointer, because some tests destroy the window themselves. It turns null by itself
    // then, and cleanup() deletes nothing twice.
    QPointer<Ivrel> window;
};

void tst_ivrel::init()
{
    switcher = new TestSwitcher;
    QVERIFY2(switcher->isBound(), qPrintable(switcher->errorString()));
    // The window asks for the full state when it opens. Leaving that unanswered keeps it in its
    // constructed state until a test sends a status through reply().
    switcher->setAnswersFullState(false);
    // This flag is static and outlives any one window, so a lever left in mid-travel by one test
    // would otherwise carry over into the next.
    Ivrel::tbarAtEnd = true;
    window = new Ivrel;
    window->setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The opening must send exactly one frame, the full state request. Clearing it afterwards lets
    // the tests compare complete command lists from an empty start.
    QVERIFY(switcher->waitForFrameWithCode(TestSwitcher::codeFullState));
    QVERIFY(switcher->receiveAllSent());
    QCOMPARE(switcher->frames().size(), 1);
    switcher->clear();
}

void tst_ivrel::cleanup()
{
    // The window goes before the switcher it talks to. The pointer may be null here, after a test
    // in which the window was deleted, and deleting null does nothing.
    delete window.data();
    delete switcher;
}

QString tst_ivrel::text(const char *name) const
{
    // Labels are tried first, then buttons. A name that is neither ends in a null dereference.
    if (auto *label = find<QLabel>(name))
        return label->text();
    return find<QAbstractButton>(name)->text();
}

QStringList tst_ivrel::commands() const
{
    QStringList list;
    // Drops the first 16 bytes and the last 3 of each frame, hence size - 19. A frame of 21 bytes
    // leaves 2, for example "B1 01", and one of 20 bytes leaves the bare code, such as "84".
    for (const ReceivedFrame &frame : switcher->frames())
        list << QString::fromLatin1(frame.bytes.mid(16, frame.bytes.size() - 19).toHex(' ').toUpper());
    return list;
}

void tst_ivrel::reply(const QByteArray &datagram)
{
    // The spy must exist before the datagram is sent, or a quick arrival could go unrecorded. The
    // ten seconds are an upper limit; wait() returns at the first signal.
    QSignalSpy taken(window->link(), &Estrin_workdata::on_signals_allData);
    switcher->sendReply(datagram, QHostAddress::LocalHost, 7000);
    QVERIFY(taken.wait(10000));
}

void tst_ivrel::constructionFacts()
{
    QCOMPARE(window->size(), QSize(845, 623));
    QCOMPARE(window->minimumSize(), QSize(840, 600));
    QCOMPARE(window->windowTitle(), QStringLiteral("Velk"));
    // In Qt's flags 0x800 is the frameless hint and 0x003 the dialog type, so the check fails if
    // any further hint is added.
    QCOMPARE(int(window->windowFlags()), 0x803);
    auto *tbar = find<QSlider>("slider_auto");
    QCOMPARE(tbar->value(), 0);
    QCOMPARE(tbar->maximum(), 127);
    for (const char *marker : {"tbtn_pip", "tbtn_pop", "tbtn_pop_2"})
        QVERIFY2(!find<QWidget>(marker)->isVisible(), marker);
    QCOMPARE(face("g_left1"), tileWhite);
    QCOMPARE(face("g_left2"), tileRed);
    // No input counts as selected yet, although the second tile already wears the red frame. Tests
    // that follow the program input therefore click an input first.
    QCOMPARE(window->pgmInput(), uint8_t(0));
    QVERIFY(!find<QPushButton>("btn_micvol")->isEnabled());
    QCOMPARE(text("label_reso"), QStringLiteral("1080P60"));
    QCOMPARE(find<QWidget>("setWidget")->windowTitle(), QStringLiteral("SET"));
    QVERIFY(!find<QWidget>("setWidget")->isVisible());
    QCOMPARE(find<QLabel>("label_IP")->text(), QStringLiteral("IP:127.0.0.2"));

    // The SET panel's PIP size is locked while PIP is off.
    QTest::mouseClick(find<QPushButton>("btn_pip_sz"), Qt::LeftButton);
    QVERIFY(switcher->nothingSent());
}

void tst_ivrel::clicksSend_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("shown");   // object whose text is checked
    QTest::addColumn<QString>("text");

    // One click, two commands: the expected list fixes their order as well as their content.
    QTest::newRow("first WIPE") << QStringList{"btn_wipe"} << QStringList{"8F", "92 25"}
                                << "btn_wipe" << "WIPE-U";
    QTest::newRow("RATE") << QStringList{"btn_rate"} << QStringList{"B1 01"} << "btn_rate" << "RARE2";
    // The command's number is not the status's number: here 01 goes with 1080P50, while a status
    // with 1 at byte 53 shows 1080I50 and one with 0 shows 1080P50.
    QTest::newRow("RESO") << QStringList{"btn_reso"} << QStringList{"A3 01"} << "label_reso" << "1080P50";
    QTest::newRow("CH1 sends nothing") << QStringList{"btn_ch1"} << QStringList{} << "label_ch1" << "IN2";
    QTest::newRow("CH2 twice") << QStringList{"btn_ch2", "btn_ch2"} << QStringList{} << "label_ch2" << "MIC_IN1";
}

void tst_ivrel::clicksSend()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, expected);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    for (const QString &name : clicks)
        QTest::mouseClick(window->findChild<QPushButton *>(name), Qt::LeftButton);
    // For rows that expect nothing this waits for zero frames. The comparison of the whole list
    // after receiveAllSent() is what catches a surplus command.
    QVERIFY(switcher->waitForFrames(expected.size()));
    QVERIFY(switcher->receiveAllSent());
    QCOMPARE(commands(), expected);
    // The fetched column hides the member function of the same name, hence this->.
    QCOMPARE(this->text(qPrintable(shown)), text);
}

void tst_ivrel::inputTilesSwapTheirFrames()
{
    QTest::mouseClick(find<QToolButton>("tbtn_in1"), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(1));
    QCOMPARE(commands(), QStringList{"80 01"});
    QCOMPARE(face("g_left1"), tileRed);
    QCOMPARE(face("g_left2"), tileWhite);
    switcher->clear();
    QTest::mouseClick(find<QToolButton>("tbtn_in2"), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(1));
    QCOMPARE(commands(), QStringList{"80 02"});
    QCOMPARE(face("g_left1"), tileWhite);
    QCOMPARE(face("g_left2"), tileRed);
}

void tst_ivrel::autoRunsTheLeverAndSendsOnlyAuto()
{
    QTest::mouseClick(find<QToolButton>("tbtn_in1"), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(1));
    switcher->clear();
    auto *tbar = find<QSlider>("slider_auto");

    QTest::mouseClick(find<QPushButton>("btn_auto"), Qt::LeftButton);
    // The lever has already reached its far end when the click returns. Moving the slider by hand
    // sends 82 commands, so the single 84 below shows that AUTO's own run of the slider keeps them
    // back.
    QCOMPARE(tbar->value(), 127);
    QCOMPARE(tbar->maximum(), 127);
    QVERIFY(window->lever().downMode());
    QCOMPARE(window->pgmInput(), uint8_t(2));
    QCOMPARE(face("btn_auto"), silver);
    QVERIFY(switcher->waitForFrames(1));
    QVERIFY(switcher->receiveAllSent());
    QCOMPARE(commands(), QStringList{"84"});

    // Between the ends AUTO does nothing.
    switcher->clear();
    // A move to the middle does send. Its frame is awaited and cleared so that it cannot be
    // mistaken for something AUTO sent.
    tbar->setValue(64);
    QVERIFY(switcher->waitForFrames(1));
    switcher->clear();
    QTest::mouseClick(find<QPushButton>("btn_auto"), Qt::LeftButton);
    QVERIFY(switcher->nothingSent());
    QCOMPARE(tbar->value(), 64);
}

void tst_ivrel::tbarStrokeUpThenDown()
{
    QTest::mouseClick(find<QToolButton>("tbtn_in1"), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(1));
    switcher->clear();
    auto *tbar = find<QSlider>("slider_auto");
    for (int value : {1, 126, 127})
        tbar->setValue(value);
    QVERIFY(switcher->waitForFrames(3));
    QVERIFY(switcher->receiveAllSent());
    // Upwards the middle byte is 01 and the last is the slider value, 126 giving 7E. The end is
    // the exception: 127 is sent as 80, not 7F. Reaching it switches the program input from 1 to
    // 2.
    QCOMPARE(commands(), (QStringList{"82 01 01", "82 01 7E", "82 01 80"}));
    QCOMPARE(window->pgmInput(), uint8_t(2));

    switcher->clear();
    for (int value : {100, 0})
        tbar->setValue(value);
    QVERIFY(switcher->waitForFrames(3));
    QVERIFY(switcher->receiveAllSent());
    // Downwards the middle byte is 00 and the last counts the distance from the top: 127 - 100 =
    // 27, which is 1B. Reaching 0 sends 80 and then a further 82 01 00, so two slider moves make
    // three frames.
    QCOMPARE(commands(), (QStringList{"82 00 1B", "82 00 80", "82 01 00"}));
    QCOMPARE(window->pgmInput(), uint8_t(1));
}

void tst_ivrel::stillPulseStopsWithTheStatus()
{
    QTest::mouseClick(find<QPushButton>("btn_still"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>("btn_still"), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(2));
    QVERIFY(switcher->receiveAllSent());
    const QStringList sent = commands();
    QCOMPARE(sent.size(), 2);
    // Both clicks send the same bytes: a click does not flip the state locally, which changes when
    // a status reports it in byte 51.
    QCOMPARE(sent.at(0), sent.at(1));
    switcher->clear();

    StatusReplyBuilder on;
    on.setByte(51, 1);
    reply(on.build());
    QCOMPARE(face("btn_still"), red);
    QVERIFY(window->pulseTimer()->isActive());
    // Never a pulse before its second: a coarse timer may fire a twentieth
    // of its period early.
    QCOMPARE(runningCoarseTimerPeriods(window), QList<int>());
    // Shortens the beat of the running timer. Nothing handles events between this and the
    // counter's installation, so no pulse can slip by uncounted.
    window->setPulsePeriod(pulseMs);
    // Each pulse flashes the face red and back.
    StyleChangeCounter changes(find<QWidget>("btn_still"));
    QTRY_VERIFY(changes.count >= 2);
    QCOMPARE(face("btn_still"), silver);

    reply(StatusReplyBuilder().build());
    // Setting a period while the pulse is stopped must not start it, which the next check relies
    // on.
    window->setPulsePeriod(pulseMs);
    QVERIFY(!window->pulseTimer()->isActive());
    // The status that turned STILL off changed the face itself, so the count starts again from
    // here.
    changes.count = 0;
    // Past a beat once STILL is off: no pulse came.
    QVERIFY(waitPastPeriod(pulseMs));
    QCOMPARE(changes.count, 0);
    QCOMPARE(face("btn_still"), silver);
    QVERIFY(switcher->nothingSent());
}

// Each status still on lights the key red; only the beat's pulses turn it
// silver in between, and statuses far more frequent than the beat must not
// hold it off. Restarted by every status, the beat would not come while they
// do.
void tst_ivrel::stillPulseKeepsItsBeatUnderFrequentStatuses()
{
    // Set before STILL is on, so the first status starts the pulse on the short beat.
    window->setPulsePeriod(pulseMs);
    StatusReplyBuilder on;
    on.setByte(51, 1);
    reply(on.build());
    SilverFaceCounter silverTurns(find<QWidget>("btn_still"));
    // The helper waits for receipt each time, so every repeat is a status the link has really
    // taken while the beat was running.
    repeatPastPeriod(pulseMs, [&] { reply(on.build()); });
    // The pulse that came within the beat has ended by now.
    QVERIFY2(silverTurns.count >= 1, "no pulse within a beat of statuses that kept coming");
    QVERIFY(switcher->nothingSent());
}

// MICVOL is disabled; a press that reached its slot would flash it and send
// nothing.
void tst_ivrel::micvolOnlyFlashesItsFace()
{
    auto *micvol = find<QPushButton>("btn_micvol");
    QVERIFY(!micvol->isEnabled());
    QString during;
    // Fires inside the slot's own wait and records the face at that moment. It has to be queued
    // first, since the call below returns only after the wait, when the face is silver again.
    QTimer::singleShot(100, this, [&] { during = micvol->styleSheet(); });
    // A disabled button ignores mouse clicks, so the slot is called by name. Within one thread the
    // call is direct and returns when the slot does.
    QVERIFY(QMetaObject::invokeMethod(window, "on_btn_micvol_clicked"));
    QCOMPARE(during, red);
    QCOMPARE(micvol->styleSheet(), silver);
    QVERIFY(switcher->nothingSent());
}

void tst_ivrel::secondSetClickDuringTheWaitLeavesItHidden()
{
    auto *set = find<QPushButton>("btn_set");
    window->setSetWindowDelay(20);
    // Due before the wait's end, so it comes in the wait's first turn.
    QTimer::singleShot(0, set, [set] { QTest::mouseClick(set, Qt::LeftButton); });
    QTest::mouseClick(set, Qt::LeftButton);
    // What the two clicks posted is handled by now.
    deliverPosted();
    QVERIFY(!window->setWindowShown());
    QVERIFY(!find<QWidget>("setWidget")->isVisible());
    QCOMPARE(set->styleSheet(), silver);
    QVERIFY(switcher->nothingSent());
}

void tst_ivrel::setWindowOpensAfterASecond()
{
    auto *set = find<QPushButton>("btn_set");
    QCOMPARE(window->setWindowDelay(), 1000);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(set, Qt::LeftButton);
    // The click returns after the delay, not before: the slot waits while handling events. The
    // second click below hides the panel with no further waiting in the test.
    QVERIFY(clock.elapsed() >= 1000);
    QVERIFY(find<QWidget>("setWidget")->isVisible());
    QCOMPARE(set->styleSheet(), red);
    QTest::mouseClick(set, Qt::LeftButton);
    QVERIFY(!find<QWidget>("setWidget")->isVisible());
    QCOMPARE(set->styleSheet(), silver);
}

void tst_ivrel::statusIsShownAndNothingIsSentBack_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");

    QTest::newRow("CH1 source") << 22 << 8 << "label_ch1" << "MIC_IN1";
    QTest::newRow("CH2 source") << 25 << 4 << "label_ch2" << "IN2";
    QTest::newRow("wipe down") << 30 << 2 << "btn_wipe" << "WIPE-D";
    QTest::newRow("PIP size M") << 46 << 1 << "label_pip_size" << "PIP_SZ:M";
    QTest::newRow("rate 3") << 52 << 2 << "btn_rate" << "RARE3";
    // Byte 52 counts from zero, so 2 shows RARE3. A value with no entry falls back to a fixed
    // text, "Rate" here and 1080P60 for the format below.
    QTest::newRow("rate out of range") << 52 << 5 << "btn_rate" << "Rate";
    QTest::newRow("format 1080I50") << 53 << 1 << "label_reso" << "1080I50";
    QTest::newRow("format unknown") << 53 << 2 << "label_reso" << "1080P60";
}

void tst_ivrel::statusIsShownAndNothingIsSentBack()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(QString, object);
    QFETCH(QString, text);
    StatusReplyBuilder status;
    // The row's byte is written last, over a base that selects input 1 and sets the sliders to 40
    // and 70. Those values differ from a zero status, so the checks below prove that it was
    // applied.
    status.setByte(18, 1).setByte(20, 1).setByte(23, 40).setByte(26, 70).setByte(offset, quint8(value));
    reply(status.build());
    QCOMPARE(this->text(qPrintable(object)), text);
    QCOMPARE(face("g_left1"), tileRed);
    QCOMPARE(find<QSlider>("slider_ch1")->value(), 40);
    QCOMPARE(find<QSlider>("slider_ch2")->value(), 70);
    // setValue() on a slider emits valueChanged just as a user's drag does. Without suppression in
    // the window, applying a status would send commands back to the device.
    QVERIFY(switcher->nothingSent());
}

void tst_ivrel::shortStatusAppliesZeros()
{
    StatusReplyBuilder on;
    // Gives the fields values other than zero first; otherwise the zeros applied next could not be
    // told from fields left untouched.
    on.setByte(18, 2).setByte(20, 1).setByte(42, 1).setByte(46, 2).setByte(51, 1).setByte(56, 0xFF).setByte(53, 11);
    reply(on.build());
    QVERIFY(find<QWidget>("tbtn_pip")->isVisible());
    QCOMPARE(face("btn_still"), red);
    QCOMPARE(face("btn_mute"), red);

    // A frame with a code and no payload. Fields beyond its end are read as zero instead of
    // keeping their last values, so PIP disappears and STILL goes out.
    reply(TestSwitcher::frame(0xA5, 0xFF, 0x0A));
    QCOMPARE(text("label_ch1"), QStringLiteral("MIC_IN2"));
    QCOMPARE(text("label_ch2"), QStringLiteral("MIC_IN2"));
    QCOMPARE(face("btn_afv"), red);
    QVERIFY(!find<QPushButton>("btn_ch1")->isEnabled());
    QCOMPARE(text("btn_wipe"), QStringLiteral("WIPE-L"));
    QVERIFY(!find<QWidget>("tbtn_pip")->isVisible());
    QCOMPARE(face("btn_still"), silver);
    QCOMPARE(face("btn_mute"), silver);
    QCOMPARE(text("label_pip_size"), QStringLiteral("PIP_SZ:S"));
    QCOMPARE(find<QWidget>("tbtn_pip")->size(), QSize(154, 86));
    QCOMPARE(text("btn_rate"), QStringLiteral("RARE1"));
    QCOMPARE(face("g_left2"), tileRed);
    QCOMPARE(text("label_reso"), QStringLiteral("1080P50"));
    QVERIFY(switcher->nothingSent());
}

void tst_ivrel::windowDeletedWhileASlotWaits_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("onSetPanel");
    QTest::addColumn<QStringList>("commands");
    // 0: asked 5 ms into the wait; else asked in the last turn of a wait that
    // long, in the pass that ends it.
    QTest::addColumn<int>("lastTurnOfMs");
    QTest::newRow("RESO, 200 ms") << "btn_reso" << false << QStringList{"A3 01"} << 0;
    QTest::newRow("SET, 1000 ms") << "btn_set" << false << QStringList{} << 0;
    QTest::newRow("SET panel RESET, 200 ms") << "btn_reset" << true << QStringList{"0B"} << 0;
    QTest::newRow("RESO, 200 ms, in the last turn") << "btn_reso" << false << QStringList{"A3 01"} << 200;
    QTest::newRow("SET, 1000 ms, in the last turn") << "btn_set" << false << QStringList{} << 1000;
}

// The deletion is asked for by an event handled inside the slot's wait: the
// window, its SET window and its link outlive the slot; then the window goes.
void tst_ivrel::windowDeletedWhileASlotWaits()
{
    QFETCH(QString, object);
    QFETCH(bool, onSetPanel);
    QFETCH(QStringList, commands);
    QFETCH(int, lastTurnOfMs);
    if (onSetPanel) {
        QTest::mouseClick(find<QPushButton>("btn_set"), Qt::LeftButton);
        // The panel must be on screen before its own button can be pressed. Opening it sends
        // nothing, so the RESET row still expects a single command.
        QVERIFY(QTest::qWaitForWindowExposed(find<QWidget>("setWidget")));
    }
    QPushButton *button = window->findChild<QPushButton *>(object);
    QPointer<QWidget> setWindow(find<QWidget>("setWidget"));
    Ivrel *w = window;

    bool slotReturned = false;
    bool aliveAtReturn = false;
    // Started from the event loop, so that the click's wait is nested in it, as with a real user,
    // and the deletion can follow once the slot has returned.
    QTimer::singleShot(0, w, [&] {
        LastTurnClose::arm(w, lastTurnOfMs, 5, [w] { w->deleteLater(); });
        QTest::mouseClick(button, Qt::LeftButton);
        slotReturned = true;
        // Recorded in the same handler, directly after the click returns. Had the deletion run
        // during the wait, the pointer would already be null here.
        aliveAtReturn = !window.isNull();
    });
    QTRY_VERIFY(slotReturned);
    QVERIFY(aliveAtReturn);
    QTRY_VERIFY(window.isNull());
    QVERIFY(switcher->receiveAllSent());
    QCOMPARE(this->commands(), commands);
    // The SET window must go along with the window and not stay behind as an orphan.
    QVERIFY(setWindow.isNull());
}

void tst_ivrel::openIvrelReplacesTheList()
{
    // With the window from init() gone, the search through the top-level widgets below can find no
    // Ivrel but the one the list opens.
    delete window.data();
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    switcher->clear();
    list.openIvrel(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    QVERIFY(!list.isVisible());
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Storing it in the member hands it to cleanup(). It has no parent, so the list's
        // destruction at the end of this test does not take it along.
        if (auto *ivrel = qobject_cast<Ivrel *>(w))
            window = ivrel;
    }
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->parentWidget());
    QCOMPARE(window->windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
    QVERIFY(switcher->waitForFrameWithCode(TestSwitcher::codeFullState));
}

void tst_ivrel::grabs()
{
    // The click returns after the full delay with the panel open, so both windows can be grabbed.
    // The images are not compared with anything; the test checks that they were saved.
    QTest::mouseClick(find<QPushButton>("btn_set"), Qt::LeftButton);
    QVERIFY(GrabSaver::save(window, QStringLiteral("direct/ivrel.png")));
    QVERIFY(GrabSaver::save(find<QWidget>("setWidget"), QStringLiteral("direct/ivrel_set.png")));
}

QTEST_MAIN(tst_ivrel)
#include "tst_ivrel.moc"
