// The bus band of the strip dialogs: keys send their frame and light their
// faces, CUT and AUTO swap the rows unless PIP is on, and the status setters
// light keys without sending anything.
#include "below_widget.h"
#include "estrin_workdata.h"
#include "linkbench.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Object names of the keys whose face is lit, with the colour: "btn_pgm_2 red".
QStringList litKeys(const QWidget &strip)
{
    // Colour is read from the start of each style sheet, so the image rule has to stay first in
    // it. White keys are left out of the list, and where asserts are enabled a key with some other
    // face stops the test.
    QStringList lit;
    for (QPushButton *key : strip.findChildren<QPushButton *>()) {
        const QString sheet = key->styleSheet();
        if (sheet.startsWith(QLatin1String("QPushButton{image:url(:/images/red/")))
            lit << key->objectName() + QLatin1String(" red");
        else if (sheet.startsWith(QLatin1String("QPushButton{image:url(:/images/green/")))
            lit << key->objectName() + QLatin1String(" green");
        else
            Q_ASSERT(sheet.startsWith(QLatin1String("QPushButton{image:url(:/images/white/")));
    }
    // Sorted so that the expected lists don't depend on the order in which findChildren() meets
    // the keys; rows must give their names alphabetically.
    lit.sort();
    return lit;
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so each case
// starts from a new strip on a newly opened link, with no lit keys or sent frames carried over.
class tst_below_widget : public QObject, private LinkBench
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void asConstructed();
    void keysSendAndLight_data();
    void keysSendAndLight();
    void cutSwapsAndHoldsItsFace();
    void pipModeKeepsTheRows();
    void autoSwapsAfterItsWait();
    void autoLeavesAStatusAppliedDuringTheWait();
    void autoSwapsAfterABusClickDuringTheWait();
    void nestedAutoSwapsTwice();
    void statusLightsWithoutSending_data();
    void statusLightsWithoutSending();

private:
    // Gives null for a name the strip doesn't have, and the callers use the result unchecked, so a
    // renamed key must be renamed here in the tests too.
    QPushButton *key(const char *name) const { return strip->findChild<QPushButton *>(QLatin1String(name)); }

    // Has no parent widget, so cleanup() has to delete it.
    Below_Widget *strip = nullptr;
};

void tst_below_widget::init()
{
    QVERIFY2(openLink(), qPrintable(linkError()));
    strip = new Below_Widget(nullptr, link);
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip));
}

void tst_below_widget::cleanup()
{
    // The strip was built on the link, so it goes first; closing the link before would leave it
    // holding a link already closed.
    delete strip;
    closeLink();
}

void tst_below_widget::asConstructed()
{
    // Counts every push button at any depth under the strip, so adding or removing a key has to be
    // reflected here.
    QCOMPARE(strip->findChildren<QPushButton *>().size(), 15);
    QCOMPARE(key("btn_pgm_1")->size(), QSize(60, 60));
    QCOMPARE(key("btn_pvw_bar")->size(), QSize(60, 60));
    QCOMPARE(key("btn_rate_3")->size(), QSize(55, 55));
    QCOMPARE(key("btn_auto")->size(), QSize(55, 55));
    // Compared character for character, punctuation included. The image rule at its head is what
    // litKeys() recognises.
    QCOMPARE(key("btn_pgm_bar")->styleSheet(),
             QStringLiteral("QPushButton{image:url(:/images/white/BAR.bmp);}QPushButton{border-radius:5px;"
                            "background-color:rgb(58,58,58);}QPushButton:hover{border:1px solid rgb(189,189,189);"
                            "border-radius:5px}QPushButton:pressed{border:1px solid rgb(86,86,86);"
                            "background-color:rgb(213,213,213);border-radius:5px;border-style:flat;};"));
    QCOMPARE(litKeys(*strip), QStringList());
    // Zero stands for no source chosen: no key is lit while it holds.
    QCOMPARE(strip->pgmSource(), uint8_t(0));
    QVERIFY(!strip->pipMode);
    // PGM row above PVW, controls to the right.
    QVERIFY(key("btn_pgm_1")->mapTo(strip, QPoint()).y() < key("btn_pvw_1")->mapTo(strip, QPoint()).y());
    QVERIFY(key("btn_pgm_bar")->mapTo(strip, QPoint()).x() < key("btn_rate_1")->mapTo(strip, QPoint()).x());
    // Building and showing the strip must not send anything to the switcher.
    QCOMPARE(settledFrames(), QStringList());
}

void tst_below_widget::keysSendAndLight_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QStringList>("lit");
    // Bus frames are a command byte, 80 for PGM or 81 for PVW, then the source code. Keys 1 to 4
    // send their own number and BAR sends 09.
    QTest::newRow("PGM 2") << QStringList{"btn_pgm_2"} << QStringList{"80 02"} << QStringList{"btn_pgm_2 red"};
    QTest::newRow("PGM BAR") << QStringList{"btn_pgm_bar"} << QStringList{"80 09"}
                             << QStringList{"btn_pgm_bar red"};
    QTest::newRow("PVW 4") << QStringList{"btn_pvw_4"} << QStringList{"81 04"} << QStringList{"btn_pvw_4 green"};
    QTest::newRow("PVW BAR") << QStringList{"btn_pvw_bar"} << QStringList{"81 09"}
                             << QStringList{"btn_pvw_bar green"};
    // Rate codes count from zero, so RATE3 sends 02 and RATE1 sends 00. The second click takes the
    // light from the first.
    QTest::newRow("rates") << QStringList{"btn_rate_3", "btn_rate_1"} << QStringList{"B1 02", "B1 00"}
                           << QStringList{"btn_rate_1 green"};
    // A key that is already lit still sends when clicked; the strip doesn't drop repeats.
    QTest::newRow("lit source again") << QStringList{"btn_pgm_3", "btn_pgm_3"} << QStringList{"80 03", "80 03"}
                                      << QStringList{"btn_pgm_3 red"};
    // Swapping two rows without a source leaves both dark, so the CUT key's own held face is the
    // one light left.
    QTest::newRow("CUT on unlit rows") << QStringList{"btn_cut"} << QStringList{"83"}
                                       << QStringList{"btn_cut red"};
    // Nothing is lit because the click returns only after AUTO's wait, when its red face is
    // already gone.
    QTest::newRow("AUTO") << QStringList{"btn_auto"} << QStringList{"84"} << QStringList{};
}

void tst_below_widget::keysSendAndLight()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, frames);
    QFETCH(QStringList, lit);
    for (const QString &name : keys)
        QTest::mouseClick(strip->findChild<QPushButton *>(name), Qt::LeftButton);
    // Checked before waiting for frames: CUT's face lasts only about 300 ms, and a wait that
    // handles events could let it expire.
    QCOMPARE(litKeys(*strip), lit);
    QVERIFY(switcher->waitForFrames(frames.size()));
    QCOMPARE(settledFrames(), frames);
}

void tst_below_widget::cutSwapsAndHoldsItsFace()
{
    QTest::mouseClick(key("btn_pgm_2"), Qt::LeftButton);
    QTest::mouseClick(key("btn_pvw_4"), Qt::LeftButton);
    QTest::mouseClick(key("btn_cut"), Qt::LeftButton);
    // PGM 2 and PVW 4 have changed places, while CUT's face is still held.
    QCOMPARE(litKeys(*strip), (QStringList{"btn_cut red", "btn_pgm_4 red", "btn_pvw_2 green"}));
    QTRY_COMPARE_WITH_TIMEOUT(litKeys(*strip), (QStringList{"btn_pgm_4 red", "btn_pvw_2 green"}), 10000);

    // Three clicks close together: the face holds until 300 ms after the
    // last. Counted from before the last click, so that a slow machine only
    // lengthens what is measured; a coarse timer may end a twentieth early.
    QElapsedTimer sinceLast;
    // The 100 ms gaps put each click inside the previous hold. If a click didn't restart the hold,
    // the first click's 300 ms would end only about 100 ms after the last one.
    for (int i = 0; i < 3; ++i) {
        sinceLast.start();
        QTest::mouseClick(key("btn_cut"), Qt::LeftButton);
        if (i < 2)
            QTest::qWait(100);
    }
    QVERIFY(litKeys(*strip).contains(QStringLiteral("btn_cut red")));
    // Three more swaps take PGM/PVW from 4/2 to 2/4, 4/2 and 2/4, so every click counted although
    // the face never dropped.
    QCOMPARE(strip->pgmSource(), uint8_t(2));
    QCOMPARE(strip->pvwSource(), uint8_t(4));
    QTRY_VERIFY(!litKeys(*strip).contains(QStringLiteral("btn_cut red")));
    // 285 is 300 less the twentieth, 15 ms, that a coarse timer may take off.
    QVERIFY2(sinceLast.elapsed() >= 285, qPrintable(QString::number(sinceLast.elapsed())));
    QVERIFY(switcher->waitForFrames(6));
    QCOMPARE(settledFrames(), (QStringList{"80 02", "81 04", "83", "83", "83", "83"}));
}

void tst_below_widget::pipModeKeepsTheRows()
{
    // The setters send nothing, which is why the frames at the end are just those of CUT and AUTO.
    strip->setPgmHighlight(1);
    strip->setPvwHighlight(3);
    strip->pipMode = true;
    QTest::mouseClick(key("btn_cut"), Qt::LeftButton);
    QTest::mouseClick(key("btn_auto"), Qt::LeftButton);
    // PIP mode stops the swap, not the sending: both keys send, yet the rows stay at 1 and 3.
    // Retried because a held face may still be lit when the clicks return.
    QTRY_COMPARE_WITH_TIMEOUT(litKeys(*strip), (QStringList{"btn_pgm_1 red", "btn_pvw_3 green"}), 10000);
    QVERIFY(switcher->waitForFrames(2));
    QCOMPARE(settledFrames(), (QStringList{"83", "84"}));
}

void tst_below_widget::autoSwapsAfterItsWait()
{
    strip->setPgmHighlight(1);
    strip->setPvwHighlight(9);
    QStringList during;
    // Fires inside the click below, as AUTO handles events while it waits. Without that the list
    // would still be empty when compared.
    QTimer::singleShot(400, this, [&] { during = litKeys(*strip); });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(key("btn_auto"), Qt::LeftButton);
    QVERIFY(clock.elapsed() >= 890);
    // The rows keep their old sources through the wait and change places only at its end; 9 is the
    // code of BAR.
    QCOMPARE(during, (QStringList{"btn_auto red", "btn_pgm_1 red", "btn_pvw_bar green"}));
    QCOMPARE(litKeys(*strip), (QStringList{"btn_pgm_bar red", "btn_pvw_1 green"}));
}

void tst_below_widget::autoLeavesAStatusAppliedDuringTheWait()
{
    strip->setPgmHighlight(1);
    strip->setPvwHighlight(2);
    // The device reports the finished transition while the face is held.
    QTimer::singleShot(400, this, [&] {
        // Already the swapped state. Had AUTO swapped again at the end of its wait, the rows would
        // be back at 1 and 2.
        strip->setPgmHighlight(2);
        strip->setPvwHighlight(1);
    });
    QTest::mouseClick(key("btn_auto"), Qt::LeftButton);
    QCOMPARE(litKeys(*strip), (QStringList{"btn_pgm_2 red", "btn_pvw_1 green"}));
}

// Only the device's state is left standing; the operator's own click is
// swapped with the rest.
void tst_below_widget::autoSwapsAfterABusClickDuringTheWait()
{
    strip->setPgmHighlight(1);
    strip->setPvwHighlight(3);
    QTimer::singleShot(400, this, [&] { QTest::mouseClick(key("btn_pvw_2"), Qt::LeftButton); });
    QTest::mouseClick(key("btn_auto"), Qt::LeftButton);
    // The click makes the rows 1 and 2 during the wait, and the swap at the end turns them into 2
    // and 1. In the frames 84 comes before 81 02, so AUTO sends when clicked and not after its
    // wait.
    QCOMPARE(litKeys(*strip), (QStringList{"btn_pgm_2 red", "btn_pvw_1 green"}));
    QVERIFY(switcher->waitForFrames(2));
    QCOMPARE(settledFrames(), (QStringList{"84", "81 02"}));
}

void tst_below_widget::nestedAutoSwapsTwice()
{
    strip->setPgmHighlight(1);
    strip->setPvwHighlight(2);
    // The second click runs inside the first one's wait, so the outer click cannot return before
    // the inner one. One swap gives 2 and 1, the other brings back 1 and 2, and each click sends
    // its own 84.
    QTimer::singleShot(300, this, [&] { QTest::mouseClick(key("btn_auto"), Qt::LeftButton); });
    QTest::mouseClick(key("btn_auto"), Qt::LeftButton);
    QCOMPARE(litKeys(*strip), (QStringList{"btn_pgm_1 red", "btn_pvw_2 green"}));
    QVERIFY(switcher->waitForFrames(2));
    QCOMPARE(settledFrames(), (QStringList{"84", "84"}));
}

void tst_below_widget::statusLightsWithoutSending_data()
{
    QTest::addColumn<int>("pgm");
    QTest::addColumn<int>("pvw");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QStringList>("lit");
    QTest::addColumn<QStringList>("litAfterCut");
    QTest::newRow("sources and RATE3") << 3 << 4 << 2 << QStringList{"btn_pgm_3 red", "btn_pvw_4 green", "btn_rate_3 green"}
                                       << QStringList{"btn_pgm_4 red", "btn_pvw_3 green", "btn_rate_3 green"};
    QTest::newRow("PGM BAR") << 9 << 1 << 0 << QStringList{"btn_pgm_bar red", "btn_pvw_1 green", "btn_rate_1 green"}
                             << QStringList{"btn_pgm_1 red", "btn_pvw_bar green", "btn_rate_1 green"};
    // No key has source code 5 or rate code 7. The source is remembered all the same: after the
    // swap PVW holds 5 and stays dark while PGM lights 2.
    QTest::newRow("unknown codes kept unlit") << 5 << 2 << 7 << QStringList{"btn_pvw_2 green"}
                                              << QStringList{"btn_pgm_2 red"};
}

void tst_below_widget::statusLightsWithoutSending()
{
    QFETCH(int, pgm);
    QFETCH(int, pvw);
    QFETCH(int, rate);
    QFETCH(QStringList, lit);
    QFETCH(QStringList, litAfterCut);
    strip->setPgmHighlight(uint8_t(pgm));
    strip->setPvwHighlight(uint8_t(pvw));
    strip->setRateHighlight(uint8_t(rate));
    QCOMPARE(litKeys(*strip), lit);
    QCOMPARE(strip->pgmSource(), uint8_t(pgm));
    QCOMPARE(settledFrames(), QStringList());

    // Called directly and not through the CUT key, so neither a frame nor CUT's red face comes
    // into the comparison.
    strip->swapHighlights();
    QCOMPARE(litKeys(*strip), litAfterCut);
    QCOMPARE(strip->pvwSource(), uint8_t(pgm));
    QCOMPARE(settledFrames(), QStringList());
}

QTEST_MAIN(tst_below_widget)
#include "tst_below_widget.moc"
