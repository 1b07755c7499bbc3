// What clicks on the edition windows do over time: a click's side effects,
// a click during another button's held face, the lever's strokes, the FTB
// blink and when its first red face comes, and a window closed while one of
// its faces is held.

#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "audio_page.h"
#include "blink.h"
#include "editionfixture.h"
#include "lastturnclose.h"
#include "periods.h"
#include "pip_page.h"
#include "timelineentries.h"

class TestEditionClicksOverTime : public QObject
{
    Q_OBJECT

private:
    EditionFixture fx;

    EditionWindow *openWindow(const QString &which) { return fx.openEdition(which); }

    void click(const QString &object)
    {
        QWidget *button = fx.widget(object);
        QVERIFY2(button, qPrintable(object));
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    void cleanup() { fx.closeWindow(); }

    void clickSideEffects()
    {
        EditionWindow *w = openWindow(QStringLiteral("4K"));
        // F3 opens the audio page with its microphone rows enabled.
        w->audioPage->setMicControlsEnabled(false);
        click(QStringLiteral("btn_F3"));
        QVERIFY(w->audioPage->isVisible());
        const QList<QSpinBox *> audioSpins = w->audioPage->findChildren<QSpinBox *>();
        QVERIFY(audioSpins.at(1)->isEnabled()); // Mic Volume
        QVERIFY(w->audioPage->findChild<QComboBox *>()->isEnabled()); // Mic HPFS
        click(QStringLiteral("btn_pip"));
        QVERIFY(w->pipPage->isVisible());
        // Audio mode ties the audio-source keys to MIX.
        click(QStringLiteral("btn_audio_afv"));
        QVERIFY(!fx.widget(QStringLiteral("btn_src1"))->isEnabled());
        QVERIFY(!fx.widget(QStringLiteral("btn_src2"))->isEnabled());
        click(QStringLiteral("btn_audio_mix"));
        QVERIFY(fx.widget(QStringLiteral("btn_src1"))->isEnabled());
        // A volume key moves its fader without a second level frame.
        fx.clearTimeline();
        click(QStringLiteral("btn_ch1_vol_add"));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_1"))->value(), 5);
        QCOMPARE(fx.framesBeforeMarker(), QStringList{EditionFixture::frameHex(0xB8, QByteArray("\x00\x05", 2))});
    }

    // A click during another button's held face runs to its end, frame
    // included, before the first button's frame leaves.
    void clickDuringHeldFace_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("4K CUT then PGM 2")
            << "4K" << "btn_cut" << "btn_pgm_2"
            << QStringList{face("btn_cut", "4k/red/cut.png"), face("btn_pgm_2", "4k/red/2 big 2.png"),
                           frame(0x80, {2}), face("btn_cut", "4k/default/cut.png"), frame(0x83)};
        QTest::newRow("Kel SRC1 twice")
            << "Kel" << "btn_src1" << "btn_src1"
            << QStringList{face("btn_src1", "Kel/green/CH1.png"), face("btn_src1", "Kel/default/CH1.png"),
                           frame(0xB9, {3}), frame(0xB9, {4})};
    }
    void clickDuringHeldFace()
    {
        QFETCH(QString, which);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, expected);
        openWindow(which);
        fx.watch({first, second});
        QTimer::singleShot(60, this, [&] { click(second); });
        click(first);
        QVERIFY(fx.waitForSent(2));
        QCOMPARE(fx.timeline(), expected);
    }

    // The lever sends strokes through the hub; the lights, AUTO and the
    // enabled CUT and AUTO keys follow the hub's signals.
    void leverStrokes_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("4K") << "4K";
        QTest::newRow("Kel") << "Kel";
    }
    void leverStrokes()
    {
        QFETCH(QString, which);
        openWindow(which);
        auto *lever = fx.find<QSlider>(QStringLiteral("verticalSlider_4"));
        QWidget *cut = fx.widget(QStringLiteral("btn_cut"));
        QWidget *autoKey = fx.widget(QStringLiteral("btn_auto"));
        const QString up = QStringLiteral("label_lightUP"), down = QStringLiteral("label_lightDown");

        lever->setValue(50);
        QVERIFY(fx.waitForSent(2));
        QCOMPARE(fx.sentFrames(), (QStringList{EditionFixture::frameHex(0x82, QByteArray("\x00\x01", 2)),
                                              EditionFixture::frameHex(0x82, QByteArray("\x00\x32", 2))}));
        QVERIFY(fx.faceOf(QStringLiteral("btn_auto")).contains(QLatin1String("/red/")));
        QVERIFY(!cut->isEnabled() && !autoKey->isEnabled());
        QCOMPARE(fx.faceOf(down), QStringLiteral("4k/green/on.png"));

        fx.clearTimeline();
        lever->setValue(127);
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{EditionFixture::frameHex(0x82, QByteArray("\x00\x80", 2))});
        QVERIFY(cut->isEnabled() && autoKey->isEnabled());
        QVERIFY(fx.faceOf(QStringLiteral("btn_auto")).contains(QLatin1String("/default/")));
        QCOMPARE(fx.faceOf(up), QStringLiteral("4k/green/on.png"));
        QCOMPARE(fx.faceOf(down), QStringLiteral("4k/default/off.png"));

        fx.clearTimeline();
        lever->setValue(100);
        lever->setValue(0);
        QVERIFY(fx.waitForSent(3));
        QCOMPARE(fx.sentFrames(), (QStringList{EditionFixture::frameHex(0x82, QByteArray("\x01\x01", 2)),
                                              EditionFixture::frameHex(0x82, QByteArray("\x01\x1b", 2)),
                                              EditionFixture::frameHex(0x82, QByteArray("\x01\x80", 2))}));
        QCOMPARE(fx.faceOf(up), QStringLiteral("4k/default/off.png"));
        QCOMPARE(fx.faceOf(down), QStringLiteral("4k/green/on.png"));
    }

    // The blink starts without a face change: its first tick shows the idle
    // face, its second the red one; a second click stops it with the idle
    // face at once.
    void ftbBlink()
    {
        EditionWindow *w = openWindow(QStringLiteral("Kel"));
        fx.watch({QStringLiteral("btn_ftb")});
        click(QStringLiteral("btn_ftb"));
        QVERIFY(w->ftbBlink.isRunning());
        w->setBlinkPeriod(shortPeriodMs);
        QCOMPARE(fx.facesThroughTicks(w->ftbBlink.timer(), 3),
                 (QStringList{QStringLiteral("tick"), face("btn_ftb", "Kel/red/FTB.png"), QStringLiteral("tick"),
                              face("btn_ftb", "Kel/default/FTB.png"), QStringLiteral("tick")}));
        click(QStringLiteral("btn_ftb"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_ftb")), QStringLiteral("Kel/default/FTB.png"));
        QVERIFY(!w->ftbBlink.isRunning());
        fx.clearTimeline();
        // Past a blink tick, no face changed.
        QVERIFY(waitPastPeriod(shortPeriodMs));
        QCOMPARE(fx.timeline().filter(QStringLiteral("face")), QStringList());
    }

    void ftbFirstRedFaceNoSooner_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("4K") << "4K";
        QTest::newRow("Kel") << "Kel";
    }

    // The first FTB click after the window opened shows the red face two
    // blink periods later at the earliest, however busy the machine: the
    // blink runs on a precise timer, as do the heartbeat and the watchdog.
    void ftbFirstRedFaceNoSooner()
    {
        QFETCH(QString, which);
        EditionWindow *w = openWindow(which);
        QElapsedTimer sinceClick;
        qint64 redAfterMs = -1;
        // After the window's own tick, which sets the face.
        connect(w->ftbBlink.timer(), &QTimer::timeout, w, [&] {
            if (redAfterMs < 0 && fx.faceOf(QStringLiteral("btn_ftb")).contains(QLatin1String("/red/")))
                redAfterMs = sinceClick.elapsed();
        });
        sinceClick.start();
        click(QStringLiteral("btn_ftb"));
        QCOMPARE(runningCoarseTimerPeriods(w), QList<int>());
        QVERIFY(QTest::qWaitFor([&] { return redAfterMs >= 0; }, 30000));
        QVERIFY2(redAfterMs >= 2 * Blink::periodMs, qPrintable(QStringLiteral("red after %1 ms").arg(redAfterMs)));
    }

    // A window closed while a face slot waits is deleted inside that wait;
    // the slot must not touch it afterwards, and the held button's command
    // never leaves. Run under AddressSanitizer.
    void closedWhileFaceHeld_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("object");
        // 0: closed 80 ms into the hold; else closed in the last turn of a
        // hold that long, in the pass that ends it.
        QTest::addColumn<int>("lastTurnOfMs");
        QTest::newRow("4K CUT") << "4K" << "btn_cut" << 0;
        QTest::newRow("4K F3") << "4K" << "btn_F3" << 0;
        QTest::newRow("4K colour bar") << "4K" << "btn_key_pattern" << 0;
        QTest::newRow("Kel F1") << "Kel" << "btn_F1" << 0;
        QTest::newRow("Kel VOL-") << "Kel" << "btn_ch1_vol_sub" << 0;
        QTest::newRow("4K CUT, closed in the last turn") << "4K" << "btn_cut" << 300;
        QTest::newRow("Kel F1, closed in the last turn") << "Kel" << "btn_F1" << 400;
    }
    void closedWhileFaceHeld()
    {
        QFETCH(QString, which);
        QFETCH(QString, object);
        QFETCH(int, lastTurnOfMs);
        EditionWindow *w = openWindow(which);
        LastTurnClose::arm(w, lastTurnOfMs, 80, [w] { w->close(); });
        click(object);
        QTRY_VERIFY(fx.window.isNull());
        QVERIFY(fx.switcher.receiveAllSent());
        for (const QString &f : fx.receivedFrames()) {
            const quint8 code = quint8(QByteArray::fromHex(f.toLatin1()).at(16));
            QVERIFY2(code == 0x6B, qPrintable(f)); // only the colour bar's press and release
        }
    }
};

QTEST_MAIN(TestEditionClicksOverTime)
#include "tst_edition_clicks_over_time.moc"
