// The upper strips: Upper_Widget's keys, the F1 format dialog, FTB blink and
// the status setters; Dravon_Upper_Widget's record, pause, stream and F8
// keys, the REC blink and its full-state poll.
#include "deliverposted.h"
#include "dravon_upper_widget.h"
#include "estrin_workdata.h"
#include "expecteddialog.h"
#include "faceswhilerepeated.h"
#include "periods.h"
#include "stripfixture.h"
#include "upper_widget.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Codes of the frames the switcher got, as two hex digits each.
QStringList codes(const TestSwitcher &switcher)
{
    QStringList list;
    // The code starts at byte 16. A 20-byte frame yields one byte, such as "D6"; a frame of
    // another size yields two, such as "87 01". Upper case keeps the text comparable with the
    // literals in the tests.
    for (const ReceivedFrame &frame : switcher.frames())
        list << QString::fromLatin1(frame.bytes.mid(16, frame.bytes.size() == 20 ? 1 : 2).toHex(' ').toUpper());
    return list;
}

// "white", "green" or "red": the folder of the key's face image.
QString face(const QPushButton *key)
{
    const QString sheet = key->styleSheet();
    // The prefix ":/images/" has 9 characters, so start is just past it and the result runs to the
    // next slash: ":/images/green/..." gives "green". The sheet must contain the prefix, since a
    // failed search is not caught. The DS key's image lies under StyleSheet, so this gives no
    // colour for it.
    const int start = sheet.indexOf(QLatin1String(":/images/")) + 9;
    return sheet.mid(start, sheet.indexOf(QLatin1Char('/'), start) - start);
}

// Every face a key takes, in order, each change once.
class FaceLog : public QObject
{
public:
    // Starting with the current face keeps the list non-empty, which the filter needs when it
    // calls last().
    explicit FaceLog(QPushButton *key) : faces{face(key)} { key->installEventFilter(this); }
    // Open to the tests so they can restart the log; put one face back when doing so, never an
    // empty list.
    QStringList faces;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends StyleChange when a widget's sheet is set, so faces are caught as they change,
        // without sampling that might miss a short one.
        if (event->type() == QEvent::StyleChange) {
            const QString now = face(static_cast<QPushButton *>(watched));
            // Setting the same face again also sends the event; comparing with the last entry
            // keeps such repeats out.
            if (faces.last() != now)
                faces << now;
        }
        // The event is passed on, so the watched key still restyles itself.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Runs each test on a fresh link: init() opens it, the test opens the strip it needs, and
// cleanup() closes up. Tests act on the strip through clicks or the FromDevice setters, then
// compare key faces and the codes that reached the switcher. The strip is held as an Upper_Widget,
// so tests of the Dravon additions cast it down, which is valid only after open(true).
class tst_upper_strips : public QObject, private StripFixture<Upper_Widget, Dravon_Upper_Widget>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void asConstructed_data();
    void asConstructed();
    void keysSendAndLight_data();
    void keysSendAndLight();
    void f2HoldsItsFaceFor200ms();
    void formatDialogSendsPicksOnly();
    void returnLeavesTheFormatDialogOpen_data();
    void returnLeavesTheFormatDialogOpen();
    void ftbBlinksUntilTurnedOff();
    void statusSetsFacesWithoutSending();
    void returnKeyAsksForTheList();
    void dravonRecordAndPause();
    void dravonRecordStates_data();
    void dravonRecordStates();
    void dravonPollsUntilDs();
    void blinksThroughRepeatedStatuses_data();
    void blinksThroughRepeatedStatuses();

private:
    // Presses F1 and runs `inside` while the format dialog is open, then
    // closes it with its close key; should a check fail, the dialog is
    // closed all the same and the caller ends the test.
    void withFormatDialog(const std::function<void(QDialog *, QComboBox *)> &inside);
    using Fixture = StripFixture<Upper_Widget, Dravon_Upper_Widget>;
    // The Dravon strip's full-state poll held from the start: no test
    // outruns it, however long the strip took to show.
    void open(bool dravon)
    {
        // The callback gets the newly built strip. For a plain Upper_Widget the cast gives null
        // and nothing is changed.
        Fixture::open(dravon, [](Upper_Widget *built) {
            if (auto *polling = qobject_cast<Dravon_Upper_Widget *>(built))
                polling->setPollPeriod(heldPeriodMs);
        });
    }
    QStringList settledCodes()
    {
        // Frames still on their way are taken in first; otherwise a check that nothing was sent
        // could pass too early.
        switcher->receiveAllSent();
        return codes(*switcher);
    }
};

void tst_upper_strips::init()
{
    // A failed check here makes Qt Test skip the test function, so no test runs without a link.
    QVERIFY2(openLink(), qPrintable(linkError()));
    // Several tests send the 0A request and then compare faces or frames, so the switcher is told
    // not to answer with its full state.
    switcher->setAnswersFullState(false);
}

void tst_upper_strips::cleanup()
{
    // Qt Test calls this after a failed test as well, so the next init() does not meet a link left
    // open.
    close();
}

void tst_upper_strips::asConstructed_data()
{
    QTest::addColumn<bool>("dravon");
    QTest::addColumn<QStringList>("captions");
    // Captions are listed in object tree order and compared exactly, leading space and empty text
    // included.
    QTest::newRow("Upper_Widget") << false << QStringList{" Reso", "Source", "Mute"};
    QTest::newRow("Dravon_Upper_Widget")
        << true << QStringList{" RESO", "SOURCE", "MUTE", "REC", "PAUSE", "STREAM", "", "ROTATE"};
}

void tst_upper_strips::asConstructed()
{
    QFETCH(bool, dravon);
    QFETCH(QStringList, captions);
    open(dravon);
    QStringList texts;
    for (QLabel *label : strip->findChildren<QLabel *>())
        texts << label->text();
    QCOMPARE(texts, captions);
    // Eight function keys plus FTB, DS and return make 11.
    QCOMPARE(strip->findChildren<QPushButton *>().size(), 11);
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(strip->functionKey(n)->objectName(), QStringLiteral("btn_f%1").arg(n));
        QCOMPARE(strip->functionKey(n)->size(), QSize(55, 55));
        QCOMPARE(face(strip->functionKey(n)), QStringLiteral("white"));
    }
    QCOMPARE(face(strip->ftbKey()), QStringLiteral("white"));
    QVERIFY(strip->dsKey()->styleSheet().startsWith(QLatin1String("QPushButton{image: url(:/images/StyleSheet/DS.bmp);}")));
    QVERIFY(strip->functionKey(8)->x() < strip->ftbKey()->x());
    QVERIFY(strip->ftbKey()->x() < strip->dsKey()->x());
    QVERIFY(strip->dsKey()->x() < strip->returnKey()->x());
    // Building and showing a strip must send nothing. For the Dravon strip this depends on open()
    // holding the poll.
    QCOMPARE(settledCodes(), QStringList());
}

void tst_upper_strips::keysSendAndLight_data()
{
    QTest::addColumn<bool>("dravon");
    QTest::addColumn<int>("key"); // 1..8, 0 FTB, 9 DS
    QTest::addColumn<QStringList>("sent");
    // An empty face means the face is not checked, as for DS, whose image is not in a colour
    // folder.
    QTest::addColumn<QString>("face");
    QTest::newRow("F3 mutes") << false << 3 << QStringList{"D6"} << "green";
    QTest::newRow("F7") << false << 7 << QStringList{"D8"} << "green";
    QTest::newRow("DS") << false << 9 << QStringList{"0A"} << "";
    QTest::newRow("F4 does nothing") << false << 4 << QStringList{} << "white";
    QTest::newRow("F5 does nothing") << false << 5 << QStringList{} << "white";
    QTest::newRow("F6 does nothing") << false << 6 << QStringList{} << "white";
    QTest::newRow("F8 does nothing") << false << 8 << QStringList{} << "white";
    QTest::newRow("Dravon F6 streams") << true << 6 << QStringList{"87 01"} << "green";
    QTest::newRow("Dravon F8") << true << 8 << QStringList{"D7"} << "green";
    // Pausing needs a running recording, so this press must neither send nor light the key.
    QTest::newRow("Dravon F5 before REC") << true << 5 << QStringList{} << "white";
    QTest::newRow("Dravon F4 records") << true << 4 << QStringList{"B2 01"} << "red";
}

void tst_upper_strips::keysSendAndLight()
{
    QFETCH(bool, dravon);
    QFETCH(int, key);
    QFETCH(QStringList, sent);
    QFETCH(QString, face);
    open(dravon);
    // 9 stands for DS and other numbers go to functionKey(). FTB's 0 has no branch here, so a row
    // for it would need one.
    QPushButton *button = key == 9 ? strip->dsKey() : strip->functionKey(key);
    QTest::mouseClick(button, Qt::LeftButton);
    // The leading :: is needed because the fetched variable face hides the function of that name.
    if (!face.isEmpty())
        QCOMPARE(::face(button), face);
    // Rows that expect nothing have no frame to wait for; the settled list below proves the
    // silence.
    if (!sent.isEmpty())
        QVERIFY(switcher->waitForFrames(sent.size()));
    QCOMPARE(settledCodes(), sent);
}

void tst_upper_strips::f2HoldsItsFaceFor200ms()
{
    open(false);
    QString during;
    // The timer can fire only if events are processed during the click. It runs halfway through
    // the 200 ms hold; if the click returned at once, during would still be empty and the
    // comparison would fail.
    QTimer::singleShot(100, this, [&] { during = face(strip->functionKey(2)); });
    QTest::mouseClick(strip->functionKey(2), Qt::LeftButton);
    QCOMPARE(during, QStringLiteral("green"));
    // The face is already back when the click returns, with no further waiting.
    QCOMPARE(face(strip->functionKey(2)), QStringLiteral("white"));
    QVERIFY(switcher->waitForFrames(1));
    QCOMPARE(settledCodes(), QStringList{"D2"});
}

void tst_upper_strips::withFormatDialog(const std::function<void(QDialog *, QComboBox *)> &inside)
{
    // A QPointer turns null when its object is destroyed, which lets the check after the click
    // prove that the dialog is gone, not just hidden.
    QPointer<QDialog> seen;
    // Has to be in place before F1 is clicked, because the dialog opens, is checked and closes
    // within that click.
    ExpectedDialog expected(QDialog::staticMetaObject, QStringLiteral("_dlog"), [&](QDialog *dialog) {
        seen = dialog;
        QCOMPARE(strip->formatDialog(), dialog);
        QCOMPARE(face(strip->functionKey(1)), QStringLiteral("green"));
        // A failed check inside returns only from the inner function, so each caller must ask
        // currentTestFailed() before going on.
        inside(dialog, dialog->findChild<QComboBox *>(QStringLiteral("combo_pgm_out")));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btn_close")), Qt::LeftButton);
    });
    QTest::mouseClick(strip->functionKey(1), Qt::LeftButton);
    QVERIFY(expected.checked());
    QVERIFY(seen.isNull());
    QCOMPARE(face(strip->functionKey(1)), QStringLiteral("white"));
}

void tst_upper_strips::formatDialogSendsPicksOnly()
{
    open(false);
    withFormatDialog([&](QDialog *dialog, QComboBox *combo) {
        QCOMPARE(combo->count(), 7);
        QCOMPARE(combo->itemText(0), QStringLiteral("1080P60"));
        QCOMPARE(combo->itemText(6), QStringLiteral("1080P24"));
        // No format has been reported yet, so the combo shows no choice rather than claiming the
        // first entry.
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(strip->screen()->availableGeometry().contains(dialog->frameGeometry()));
        // Filling and opening the dialog must not count as a pick.
        QVERIFY(switcher->nothingSent());
        // The second 2 leaves the index unchanged and sends nothing, so four calls give three
        // frames: A3 followed by 02, 05 and 00.
        combo->setCurrentIndex(2);
        combo->setCurrentIndex(2);
        combo->setCurrentIndex(5);
        combo->setCurrentIndex(0);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(switcher->waitForFrames(3));
    QCOMPARE(settledCodes(), (QStringList{"A3 02", "A3 05", "A3 00"}));

    // Drops the three picks, so the last check sees only what the device reports and the reopened
    // dialog cause.
    switcher->clear();
    // 9 lies outside the indexes 0 to 6 and must not upset the valid report after it. Index 2 then
    // shows as 1080I60, and preselecting it must not send it back.
    strip->setFormatFromDevice(9);
    strip->setFormatFromDevice(2);
    withFormatDialog([&](QDialog *, QComboBox *combo) { QCOMPARE(combo->currentText(), QStringLiteral("1080I60")); });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(settledCodes(), QStringList());
}

void tst_upper_strips::returnLeavesTheFormatDialogOpen_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("focus");
    // Two keys times two focused widgets give four rows, named like "Return in btn_close".
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const char *focus : {"combo_pgm_out", "btn_close"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 in %2").arg(key == Qt::Key_Return ? "Return" : "Enter", focus)))
                << key << focus;
        }
    }
}

// A pick is sent as it is made, so Return has nothing to send: it presses
// no key, and the dialog stays open until its close key or Escape. The
// Dravon strip opens the same dialog.
void tst_upper_strips::returnLeavesTheFormatDialogOpen()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, focus);
    open(false);
    withFormatDialog([&](QDialog *dialog, QComboBox *combo) {
        // Keyboard focus takes effect only in an active window, so the key press waits for that.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        combo->setCurrentIndex(3);
        QWidget *focused = dialog->findChild<QWidget *>(focus);
        focused->setFocus();
        QTest::keyClick(focused, key);
        // A close that was posted rather than done at once would take effect here, before the
        // dialog is checked for being open.
        deliverPosted();
        QVERIFY(dialog->isVisible());
        QCOMPARE(strip->formatDialog(), dialog);
        QCOMPARE(combo->currentIndex(), 3);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(switcher->waitForFrames(1));
    // Exactly one frame: the pick was sent when made, and neither the key nor closing sent it
    // again.
    QCOMPARE(settledCodes(), QStringList{"A3 03"});
}

void tst_upper_strips::ftbBlinksUntilTurnedOff()
{
    open(false);
    // Set before the click that starts the blinking, so the test need not wait out the normal
    // period.
    strip->setBlinkPeriod(shortPeriodMs);
    FaceLog log(strip->ftbKey());
    QTest::mouseClick(strip->ftbKey(), Qt::LeftButton);
    // Never a tick before its period: a coarse timer may fire a twentieth of
    // its period early.
    QCOMPARE(runningCoarseTimerPeriods(strip.get()), QList<int>());
    // Waits for the initial white and three changes; the red, white, red that follow show a
    // repeating blink, not a single switch.
    QTRY_VERIFY2(log.faces.size() >= 4, qPrintable(log.faces.join(',')));
    QCOMPARE(log.faces.mid(0, 4), (QStringList{"white", "red", "white", "red"}));
    QTest::mouseClick(strip->ftbKey(), Qt::LeftButton);
    // The second click must restore white at once, whichever phase the blink was in.
    QCOMPARE(face(strip->ftbKey()), QStringLiteral("white"));
    // Restarts the log with the face just checked, so any later tick would add an entry.
    log.faces = QStringList{"white"};
    // Past a blink period, the face still idle.
    QVERIFY(waitPastPeriod(shortPeriodMs));
    QCOMPARE(log.faces, QStringList{"white"});
    QVERIFY(switcher->waitForFrames(2));
    // Both clicks send the same code, so the frames alone do not tell turning on from turning off.
    QCOMPARE(settledCodes(), (QStringList{"85", "85"}));
}

void tst_upper_strips::statusSetsFacesWithoutSending()
{
    open(false);
    // 0xFF and 7 both light the key, so the status is not simply compared with 1.
    strip->setMuteFromDevice(0xFF);
    QCOMPARE(face(strip->functionKey(3)), QStringLiteral("green"));
    strip->setMuteFromDevice(7);
    QCOMPARE(face(strip->functionKey(3)), QStringLiteral("green"));
    strip->setBlinkPeriod(shortPeriodMs);
    strip->setFtbFromDevice(1);
    // Repeating the status must not toggle the blink off; red still has to come.
    strip->setFtbFromDevice(1);
    QTRY_COMPARE(face(strip->ftbKey()), QStringLiteral("red"));
    // White may come at once or with a later tick, so the check waits instead of comparing
    // straight away.
    strip->setFtbFromDevice(2);
    QTRY_COMPARE(face(strip->ftbKey()), QStringLiteral("white"));
    // Status 0 must leave the key white immediately, hence a plain comparison.
    strip->setFtbFromDevice(0);
    QCOMPARE(face(strip->ftbKey()), QStringLiteral("white"));
    QCOMPARE(settledCodes(), QStringList());
    // Muted by the status, the next F3 unmutes.
    QTest::mouseClick(strip->functionKey(3), Qt::LeftButton);
    QCOMPARE(face(strip->functionKey(3)), QStringLiteral("white"));
    QVERIFY(switcher->waitForFrames(1));
    // A single D6 also confirms that none of the earlier statuses was echoed to the switcher.
    QCOMPARE(settledCodes(), QStringList{"D6"});
}

void tst_upper_strips::returnKeyAsksForTheList()
{
    open(false);
    int asked = 0;
    connect(strip.get(), &Upper_Widget::on_Singnals_returnloginwin, this, [&] { ++asked; });
    QTest::mouseClick(strip->returnKey(), Qt::LeftButton);
    // The strip only emits the signal, exactly once per click; it sends the switcher nothing.
    QCOMPARE(asked, 1);
    QCOMPARE(settledCodes(), QStringList());
}

void tst_upper_strips::dravonRecordAndPause()
{
    open(true);
    QTest::mouseClick(strip->functionKey(4), Qt::LeftButton);
    QTest::mouseClick(strip->functionKey(5), Qt::LeftButton);
    QCOMPARE(face(strip->functionKey(5)), QStringLiteral("green"));
    // Stopping the recording also ends the pause, so both keys must turn white.
    QTest::mouseClick(strip->functionKey(4), Qt::LeftButton);
    QCOMPARE(face(strip->functionKey(4)), QStringLiteral("white"));
    QCOMPARE(face(strip->functionKey(5)), QStringLiteral("white"));
    // With the recording stopped, this press is ignored. Four clicks therefore give three frames:
    // start, pause, stop.
    QTest::mouseClick(strip->functionKey(5), Qt::LeftButton);
    QVERIFY(switcher->waitForFrames(3));
    QCOMPARE(settledCodes(), (QStringList{"B2 01", "C7", "B2 00"}));
}

void tst_upper_strips::dravonRecordStates_data()
{
    QTest::addColumn<int>("b0");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("blinking");
    QTest::addColumn<QString>("recFace");
    // Two bits decide the state: 0x08 alone is recording, 0x10 alone paused, both (0x18) blinking,
    // neither stopped. 0xE7 is 1110 0111 in binary, with just those two clear, so it counts as
    // stopped. Paused and blinking still count as recording.
    QTest::newRow("stopped") << 0x00 << false << false << false << "white";
    QTest::newRow("recording") << 0x08 << true << false << false << "red";
    QTest::newRow("paused") << 0x10 << true << true << false << "red";
    // The face depends on the blink's phase, so none is given and the test waits for red instead.
    QTest::newRow("blinking") << 0x18 << true << false << true << "";
    QTest::newRow("other bits ignored") << 0xE7 << false << false << false << "white";
}

void tst_upper_strips::dravonRecordStates()
{
    QFETCH(int, b0);
    QFETCH(bool, recording);
    QFETCH(bool, paused);
    QFETCH(bool, blinking);
    QFETCH(QString, recFace);
    open(true);
    auto *dravon = static_cast<Dravon_Upper_Widget *>(strip.get());
    dravon->setBlinkPeriod(shortPeriodMs);
    dravon->setRecFromDevice(uint8_t(b0));
    QCOMPARE(dravon->recording(), recording);
    QCOMPARE(dravon->paused(), paused);
    QCOMPARE(dravon->recBlinking(), blinking);
    QCOMPARE(face(strip->functionKey(5)), paused ? QStringLiteral("green") : QStringLiteral("white"));
    if (!recFace.isEmpty())
        QCOMPARE(face(strip->functionKey(4)), recFace);
    if (blinking) {
        QTRY_COMPARE(face(strip->functionKey(4)), QStringLiteral("red"));
        // The REC blink must not carry over to the FTB key.
        QCOMPARE(face(strip->ftbKey()), QStringLiteral("white"));
        // Plain recording ends the blink and must show red at once, even if the blink was in its
        // white phase.
        dravon->setRecFromDevice(0x08);
        QVERIFY(!dravon->recBlinking());
        QCOMPARE(face(strip->functionKey(4)), QStringLiteral("red"));
    }
    dravon->setStreamFromDevice(0x04);
    QCOMPARE(face(strip->functionKey(6)), QStringLiteral("green"));
    dravon->setF8FromDevice(0x7F);
    QCOMPARE(face(strip->functionKey(8)), QStringLiteral("green"));
    // 0xC0 has only its top two bits set, and those must not light the key, while 0x7F before it
    // does.
    dravon->setF8FromDevice(0xC0);
    QCOMPARE(face(strip->functionKey(8)), QStringLiteral("white"));
    QCOMPARE(settledCodes(), QStringList());
}

void tst_upper_strips::dravonPollsUntilDs()
{
    QList<int> runningTimers;
    // Uses the fixture's open() directly, because this class's own would replace the poll period
    // before it could be read. The periods are read first and the poll is held afterwards.
    Fixture::open(true, [&](Upper_Widget *built) {
        runningTimers = runningTimerPeriods(built);
        static_cast<Dravon_Upper_Widget *>(built)->setPollPeriod(heldPeriodMs);
    });
    // Built, the strip runs one timer: the poll, every 3 s.
    QCOMPARE(runningTimers, QList<int>{3000});
    auto *dravon = static_cast<Dravon_Upper_Widget *>(strip.get());
    QVERIFY(dravon->polling());
    QCOMPARE(settledCodes(), QStringList());

    // The short period brings polls quickly; holding it again after two frames stops more from
    // arriving while they are counted.
    dravon->setPollPeriod(shortPeriodMs);
    QVERIFY(switcher->waitForFrames(2));
    dravon->setPollPeriod(heldPeriodMs);
    const QStringList polls = settledCodes();
    // How many polls arrived depends on timing, so the check is that every one is 0A, not that
    // there are exactly two.
    QCOMPARE(polls.count(QStringLiteral("0A")), polls.size());
    switcher->clear();
    QTest::mouseClick(strip->dsKey(), Qt::LeftButton);
    QVERIFY(!dravon->polling());
    // A new period leaves the stopped poll stopped.
    dravon->setPollPeriod(shortPeriodMs);
    QVERIFY(!dravon->polling());
    // Waits past a period, in which a poll still running would have sent another 0A.
    QVERIFY(waitPastPeriod(shortPeriodMs));
    // Only the DS key's own request came.
    QCOMPARE(settledCodes(), QStringList{"0A"});
}

// The dialogs read every status the switcher sends, which answers every
// click with one: a key reported on more often than it blinks keeps its beat.
void tst_upper_strips::blinksThroughRepeatedStatuses_data()
{
    QTest::addColumn<bool>("dravon");
    QTest::addColumn<int>("key"); // 0 FTB, 4 REC
    QTest::newRow("Upper_Widget FTB") << false << 0;
    QTest::newRow("Dravon_Upper_Widget FTB") << true << 0;
    QTest::newRow("Dravon_Upper_Widget REC") << true << 4;
}

void tst_upper_strips::blinksThroughRepeatedStatuses()
{
    QFETCH(bool, dravon);
    QFETCH(int, key);
    open(dravon);
    // Set before the first status, so the blink starts with the period the sampling expects.
    strip->setBlinkPeriod(repeatedBlinkMs);
    QPushButton *button = key == 0 ? strip->ftbKey() : strip->functionKey(key);
    // Repeats a status that asks for blinking: 1 for FTB, or 0x18, both record bits, for REC.
    const auto repeat = [&] {
        if (key == 0)
            strip->setFtbFromDevice(1);
        else
            static_cast<Dravon_Upper_Widget *>(strip.get())->setRecFromDevice(0x18);
    };
    // The status is repeated while the key's face is sampled. If each repeat restarted the blink
    // timer, it would never run out and the face would stand still.
    const QStringList faces = facesWhileRepeated(repeat, [&] { return face(button); });
    QVERIFY2(keptBlinking(faces), qPrintable(faces.join(QLatin1Char(','))));
    // However often they are repeated, statuses must cause no frame; the Dravon poll is held and
    // adds none.
    QCOMPARE(settledCodes(), QStringList());
}

QTEST_MAIN(tst_upper_strips)
#include "tst_upper_strips.moc"
