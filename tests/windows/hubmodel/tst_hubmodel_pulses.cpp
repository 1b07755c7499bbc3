// The CUT pulse and the FTB blink of every hub model window, one row per
// window.

#include <QElapsedTimer>
#include <QTest>

#include "hubmodelfixture.h"
#include "periods.h"

class TestHubModelPulses : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

private slots:
    void cleanup() { fx.closeWindow(); }

    // The CUT face goes red at once and idle after its pulse; the command
    // leaves after that.
    void cutFaceBeforeItsCommand_data() { HubModelFixture::addWindowColumn(); }
    void cutFaceBeforeItsCommand()
    {
        QFETCH(QString, window);
        fx.openHubModel(window);
        fx.watch({QStringLiteral("btn_cut")});
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(fx.widget(QStringLiteral("btn_cut")), Qt::LeftButton);
        QVERIFY(fx.waitForSent(1));
        QVERIFY(fx.switcher.waitForFrameWithCode(0x83));
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(fx.timeline(), (QStringList{WindowFixture::faceEntry("btn_cut", "red/CUT.bmp"),
                                             WindowFixture::faceEntry("btn_cut", "white/CUT.bmp"),
                                             WindowFixture::frameEntry(0x83)}));
    }

    // The blink starts without a face change: its first tick shows the idle
    // face, its second the red one; a second click stops it with the idle
    // face at once.
    void ftbBlink_data() { HubModelFixture::addWindowColumn(); }
    void ftbBlink()
    {
        QFETCH(QString, window);
        HubModelWindow *w = fx.openHubModel(window);
        fx.watch({QStringLiteral("btn_ftb")});
        QTest::mouseClick(fx.widget(QStringLiteral("btn_ftb")), Qt::LeftButton);
        QVERIFY(w->ftbBlink.isRunning());
        w->setBlinkPeriod(shortPeriodMs);
        QCOMPARE(fx.facesThroughTicks(w->ftbBlink.timer(), 3),
                 (QStringList{QStringLiteral("tick"), WindowFixture::faceEntry("btn_ftb", "red/FTB.bmp"),
                              QStringLiteral("tick"), WindowFixture::faceEntry("btn_ftb", "white/FTB.bmp"),
                              QStringLiteral("tick")}));
        QTest::mouseClick(fx.widget(QStringLiteral("btn_ftb")), Qt::LeftButton);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_ftb")), QStringLiteral("white/FTB.bmp"));
        QVERIFY(!w->ftbBlink.isRunning());
        QCOMPARE(fx.sentFrames(), (QStringList{WindowFixture::frameHex(0x85), WindowFixture::frameHex(0x85)}));
        fx.clearTimeline();
        // Past a blink tick: a blink left running would have turned the face
        // by then.
        QVERIFY(waitPastPeriod(shortPeriodMs));
        QCOMPARE(fx.timeline().filter(QStringLiteral("face")), QStringList());
    }
};

QTEST_MAIN(TestHubModelPulses)
#include "tst_hubmodel_pulses.moc"
