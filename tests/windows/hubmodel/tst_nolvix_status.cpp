// What the Nolvix window does with the switcher's statuses and replies and
// with what its hub signals: the two STILL keys from byte 51 and clicked
// after it, the storage lamps and the storage key's request for the state,
// SRC3 from the device's third source, SHIFT flashes of the device's preview
// and replies that arrive while a flash is shown, the lever's AUTO signal,
// REC and PAUSE; its pages go with it, every face it shows names a held
// image, a picture of it. Its clicks and its keys' own behaviour are
// tst_nolvix_keys.

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "audio_page.h"
#include "cam_page.h"
#include "estrin_workdata.h"
#include "grabsaver.h"
#include "hubmodelfixture.h"
#include "key_page.h"
#include "mainmenu.h"
#include "nolvix.h"
#include "onlyfun.h"
#include "pattern_page.h"
#include "periods.h"
#include "pip_page.h"
#include "pop_page.h"
#include "programwide.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

namespace {

// The flash SHIFT gives a preview key.
constexpr int shiftFlashMs = 200;

// A status that moves every fader and several pages, previewing input 5.
const Bytes busyBytes{{19, 5}, {20, 1}, {23, 60}, {26, 40}, {28, 80}, {113, 70}, {42, 1},
                      {45, 5}, {59, 2}, {62, 4}, {72, 30}, {76, 2}, {88, 1}, {89, 3},
                      {90, 1}, {95, 9}, {106, 7}, {107, 4}, {109, 20}};

} // namespace

class TestNolvixStatus : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

    // What the busy status puts on the faders and pages.
    QStringList busyShown()
    {
        HubModelWindow *w = fx.hubModel();
        return {QString::number(fx.find<QSlider>(QStringLiteral("verticalSlider_1"))->value()),
                QString::number(fx.find<QSlider>(QStringLiteral("verticalSlider_2"))->value()),
                QString::number(fx.find<QSlider>(QStringLiteral("verticalSlider_3"))->value()),
                QString::number(fx.find<QSlider>(QStringLiteral("verticalSlider_master"))->value()),
                w->pipPage->isVisible() ? QStringLiteral("pip shown") : QStringLiteral("pip hidden"),
                w->camPage->isVisible() ? QStringLiteral("cam shown") : QStringLiteral("cam hidden"),
                fx.faceOf(QStringLiteral("btn_afv_mix"))};
    }
    static QStringList busyExpected()
    {
        return {"60", "40", "70", "80", "pip shown", "cam shown", "white/MIX.bmp"};
    }

private slots:
    void cleanup() { fx.closeWindow(); }

    // PGM STILL follows the whole of byte 51, PVW STILL its high four bits;
    // other values leave a key as it was. The bytes are applied in turn.
    void stillKeysFromByte51_data()
    {
        QTest::addColumn<QVector<int>>("values");
        QTest::addColumn<QString>("pgmFace");
        QTest::addColumn<QString>("pvwFace");
        const QString pgmLit = QStringLiteral("Mavrel/red/STILL.bmp");
        const QString pvwLit = QStringLiteral("Nolvix/green/STILL.bmp");
        const QString idle = QStringLiteral("Mavrel/white/STILL.bmp");
        QTest::newRow("0x01") << QVector<int>{0x01} << pgmLit << idle;
        QTest::newRow("0x10 after 0x01") << QVector<int>{0x01, 0x10} << pgmLit << pvwLit;
        QTest::newRow("0x11 after 0x01") << QVector<int>{0x01, 0x11} << pgmLit << pvwLit;
        QTest::newRow("0x00 after 0x01, 0x10") << QVector<int>{0x01, 0x10, 0x00} << idle << idle;
        QTest::newRow("0x21 after 0x01, 0x10") << QVector<int>{0x01, 0x10, 0x21} << pgmLit << pvwLit;
    }
    void stillKeysFromByte51()
    {
        QFETCH(QVector<int>, values);
        QFETCH(QString, pgmFace);
        QFETCH(QString, pvwFace);
        Nolvix *w = fx.openNolvix();
        for (int v : values)
            w->getDate(status({{51, v}}));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pgm_Still")), pgmFace);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_Still")), pvwFace);
        QCOMPARE(w->stillOn, pgmFace.contains(QLatin1String("red")));
        QCOMPARE(HubModelProbe::pvwStillOn(w), pvwFace.contains(QLatin1String("green")));
    }

    // The device's STILL states are the keys': the next clicks turn them off.
    void stillFromStatusThenClicked()
    {
        fx.openNolvix();
        fx.reply(status({{51, 0x01}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_Still")), QStringLiteral("Mavrel/red/STILL.bmp"));
        fx.click(QStringLiteral("btn_pgm_Still"));
        fx.click(QStringLiteral("btn_pvw_Still"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pgm_Still")), QStringLiteral("Mavrel/white/STILL.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_Still")), QStringLiteral("Nolvix/green/STILL.bmp"));
        QVERIFY(fx.waitForSent(2));
    }

    // Byte 120 lights the storage in use; other values change nothing.
    void storageLamps_data()
    {
        QTest::addColumn<QVector<int>>("values");
        QTest::addColumn<QString>("usbFace");
        QTest::addColumn<QString>("ssdFace");
        const QString usbLit = QStringLiteral("Mavrel/green/USB.bmp");
        const QString usbIdle = QStringLiteral("Mavrel/white/USB.bmp");
        const QString ssdLit = QStringLiteral("Mavrel/green/SSD.bmp");
        const QString ssdIdle = QStringLiteral("Mavrel/white/SSD.bmp");
        QTest::newRow("1") << QVector<int>{1} << usbLit << ssdIdle;
        QTest::newRow("2 after 1") << QVector<int>{1, 2} << usbIdle << ssdLit;
        QTest::newRow("0 after 2") << QVector<int>{2, 0} << usbIdle << ssdIdle;
        QTest::newRow("3 after 1") << QVector<int>{1, 3} << usbLit << ssdIdle;
    }
    void storageLamps()
    {
        QFETCH(QVector<int>, values);
        QFETCH(QString, usbFace);
        QFETCH(QString, ssdFace);
        Nolvix *w = fx.openNolvix();
        for (int v : values)
            w->getDate(status({{120, v}}));
        QCOMPARE(fx.faceOf(QStringLiteral("btnUSB_EXIT")), usbFace);
        QCOMPARE(fx.faceOf(QStringLiteral("btnSSD_EXIT")), ssdFace);
    }

    // A storage key sends its command, then asks for the full state, whose
    // byte 120 sets the lamps.
    void storageKeyAsksForTheState()
    {
        fx.openNolvix();
        fx.switcher.setStatus(status({{120, 2}}));
        fx.switcher.setAnswersFullState(true);
        fx.switcher.clear();
        fx.click(QStringLiteral("btnSSD_EXIT"));
        QVERIFY(fx.switcher.waitForFrameWithCode(TestSwitcher::codeFullState));
        QCOMPARE(fx.switcher.framesWithCode(0x53).size(), 1);
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btnSSD_EXIT")), QStringLiteral("Mavrel/green/SSD.bmp"));
    }

    // The device's third source (byte 112) is where SRC3 goes on from.
    void src3GoesOnFromTheDevice()
    {
        Nolvix *w = fx.openNolvixInMix();
        w->getDate(status({{20, 1}, {88, 1}, {112, 2}}));
        fx.click(QStringLiteral("btn_src3"));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{WindowFixture::frameHex(0xBB, QByteArray(1, '\3'))});
    }

    // With SHIFT engaged the device's preview flashes PVW 3..6 and leaves the
    // row otherwise as it was. The reader does not wait for the flash: the
    // key is yellow and the rest applied when it returns.
    void shiftFlashFromStatus()
    {
        Nolvix *w = fx.openNolvix();
        w->getDate(status({{19, 2}}));
        fx.click(QStringLiteral("btn_shift"));
        fx.watch(HubModelFixture::nolvixPvwRow());
        for (int preview : {1, 2, 9, 7})
            w->getDate(status({{19, preview}}));
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
        QCOMPARE(fx.timeline(), QStringList());

        // A reader that waited would handle events meanwhile.
        bool eventHandled = false;
        QTimer::singleShot(0, w, [&eventHandled] { eventHandled = true; });
        QElapsedTimer clock;
        clock.start();
        w->getDate(status({{19, 5}, {23, 60}}));
        QVERIFY(!eventHandled);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_5")), QStringLiteral("Orvane/yellow/5.bmp"));
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_1"))->value(), 60);
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pvw_5")), QStringLiteral("white/png/5.png"));
        QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(fx.timeline(), (QStringList{face("btn_pvw_5", "Orvane/yellow/5.bmp"),
                                             face("btn_pvw_5", "white/png/5.png")}));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_2")), QStringLiteral("green//png/2.png"));
        QCOMPARE(fx.sentFrames(), QStringList());
    }

    // A flash the device started and SHIFT released within it: the device's
    // next preview is shown, and the flash's end does not put it out.
    void shiftReleasedDuringAFlash()
    {
        Nolvix *w = fx.openNolvix();
        fx.click(QStringLiteral("btn_shift"));
        w->getDate(status({{19, 4}}));
        fx.click(QStringLiteral("btn_shift"));
        w->getDate(status({{19, 4}}));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_4")), QStringLiteral("green/png/4.png"));
        // Past the end of the flash, which a timer brings.
        QVERIFY(waitPastPeriod(shiftFlashMs));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_4")), QStringLiteral("green/png/4.png"));
    }

    // A lever reply and a second full status arrive while a SHIFT flash is
    // shown (started by a reply or by a click): nothing goes to the device
    // but the click's preview, and the faders and pages hold the status's
    // values, not the zeros of the shorter lever datagram.
    void repliesDuringAShiftFlash_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("flash of a status reply") << false;
        QTest::newRow("flash of a click") << true;
    }
    void repliesDuringAShiftFlash()
    {
        QFETCH(bool, byClick);
        Nolvix *w = fx.openNolvix();
        fx.click(QStringLiteral("btn_shift"));
        const int guardBefore = sendSuppressed;
        int repliesSent = 0;
        QObject replying;
        QTimer::singleShot(40, &replying, [&] { fx.reply(TestSwitcher::leverReply(0, 90)); ++repliesSent; });
        QTimer::singleShot(80, &replying, [&] { fx.reply(status(busyBytes)); ++repliesSent; });
        QTimer::singleShot(120, &replying, [&] { fx.reply(TestSwitcher::leverReply(0, 90)); ++repliesSent; });
        if (byClick) {
            fx.click(QStringLiteral("btn_pvw_4"));
        } else {
            fx.watch({QStringLiteral("btn_pvw_5")});
            fx.reply(status(busyBytes));
            QTRY_VERIFY(fx.timeline().contains(face("btn_pvw_5", "Orvane/yellow/5.bmp")));
        }
        QTRY_COMPARE(busyShown(), busyExpected());
        QTRY_COMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->value(), 90);
        // Past the replies, which the link reads in order before a heartbeat
        // reply, and the end of the flash, which a timer brings.
        QTRY_COMPARE(repliesSent, 3);
        QSignalSpy heard(w->hub->link, &Estrin_workdata::on_signals_heartData);
        fx.reply(TestSwitcher::heartbeatReply());
        QVERIFY(heard.wait(10000));
        QVERIFY(waitPastPeriod(shiftFlashMs));
        QCOMPARE(busyShown(), busyExpected());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_5")), QStringLiteral("white/png/5.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_4")), QStringLiteral("white/png/4.png"));
        QCOMPARE(fx.sentFrames(), byClick ? QStringList{WindowFixture::frameHex(0x81, QByteArray(1, '\4'))}
                                          : QStringList());
        QCOMPARE(sendSuppressed, guardBefore);
    }

    // The hub's AUTO signal only lights AUTO: CUT and AUTO stay usable while
    // the lever is between its ends.
    void leverLeavesCutAndAutoUsable()
    {
        fx.openNolvix();
        auto *tbar = fx.find<QSlider>(QStringLiteral("verticalSlider_4"));
        tbar->setValue(40);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_auto")), QStringLiteral("red/AUTO.bmp"));
        QVERIFY(fx.widget(QStringLiteral("btn_cut"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_auto"))->isEnabled());
    }

    // REC and PAUSE as the hub signals them: ending a recording puts PAUSE
    // idle; REC off leaves PAUSE unusable and REC usable.
    void recordingKeys()
    {
        Nolvix *w = fx.openNolvix();
        HubModelProbe::set_Rec_Enable(w, true);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
        HubModelProbe::setPauseStyle(w, true);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/green/PAUSE.bmp"));
        HubModelProbe::set_Rec_Enable(w, false);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/white/REC.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
        QVERIFY(!fx.widget(QStringLiteral("btn_pause"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_rec"))->isEnabled());

        w->hub->recOn = true;
        HubModelProbe::setPauseStyle(w, true);
        fx.click(QStringLiteral("btn_rec"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
    }

    // The window takes its eight pages with it.
    void pagesGoWithTheWindow()
    {
        Nolvix *w = fx.openNolvix();
        const QList<QPointer<QWidget>> pages{w->pipPage, w->popPage, w->lumaKeyPage, w->chromaKeyPage,
                                             w->patternPage, w->camPage, w->audioPage, w->mainMenu};
        for (const auto &page : pages)
            QVERIFY(page);
        fx.closeWindow();
        for (const auto &page : pages)
            QVERIFY(page.isNull());
    }

    // Every face the window shows names an image the program holds.
    void facesNameHeldImages()
    {
        Nolvix *w = fx.openNolvix();
        HubModelProbe::set_Rec_Enable(w, true);
        fx.click(QStringLiteral("btn_shift"));
        w->getDate(status({{18, 1}, {19, 3}, {20, 1}, {21, 1}, {27, 1}, {29, 1}, {41, 1}, {42, 1},
                           {51, 0x11}, {52, 0}, {88, 1}, {111, 1}, {120, 1}}));
        for (QPushButton *key : w->findChildren<QPushButton *>()) {
            const QString image = fx.faceOf(key->objectName());
            if (image.isEmpty())
                continue;
            QVERIFY2(QFile::exists(QStringLiteral(":/images/") + image), qPrintable(key->objectName() + ' ' + image));
        }
    }

    void grab()
    {
        Nolvix *w = fx.openNolvix();
        fx.reply(status({{18, 2}, {19, 5}, {20, 1}, {21, 1}, {23, 70}, {26, 40}, {28, 90}, {29, 2},
                         {51, 0x10}, {52, 1}, {88, 1}, {89, 4}, {111, 1}, {113, 55}, {120, 2}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_2")), QStringLiteral("red/png/2.png"));
        w->camPage->close();
        QVERIFY(GrabSaver::save(w, QStringLiteral("hubmodel/nolvix.png")));
    }
};

QTEST_MAIN(TestNolvixStatus)
#include "tst_nolvix_status.moc"
