// What every hub model window has from the frame, one row per window: the
// window as built, its bottom bar, what it sends before and after it is
// given its device, the CUT pulse and the FTB blink, SET, SYNC. STATUS and
// EXIT, the readers' kind test, a status applied without an echo, and a
// flood of statuses that leaves the live switcher live.

#include <algorithm>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QThread>

#include "cam_page.h"
#include "heartbeatwatchdog.h"
#include "hubmodelfixture.h"
#include "key_page.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "periods.h"
#include "pip_page.h"
#include "programwide.h"
#include "statusflood.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

namespace {


// A status that moves every fader, the lever's neighbours and the pages.
QByteArray busyStatus()
{
    return StatusReplyBuilder()
        .setByte(18, 2).setByte(19, 3).setByte(20, 1).setByte(23, 60).setByte(26, 40)
        .setByte(28, 80).setByte(29, 2).setByte(42, 1).setByte(45, 5).setWord(47, 300)
        .setByte(59, 2).setByte(62, 4).setByte(72, 30).setByte(76, 2).setWord(82, 500)
        .setByte(88, 1).setByte(89, 3).setByte(90, 1).setByte(95, 9).setByte(97, 2)
        .setByte(103, 1).setWord(104, 1500).setByte(106, 7).setByte(107, 4).setByte(109, 20)
        .setByte(110, 5)
        .build();
}

} // namespace

class TestHubModelFrame : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

    static void addWindowColumn()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Lornak") << "Lornak";
        QTest::newRow("Nolvix") << "Nolvix";
        QTest::newRow("Orvane") << "Orvane";
        QTest::newRow("Mavrel") << "Mavrel";
        QTest::newRow("Estrin") << "Estrin";
        QTest::newRow("Garvik") << "Garvik";
    }

private slots:
    void cleanup() { fx.closeWindow(); }

    void windowAsBuilt_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("flags");
        QTest::newRow("Lornak") << "Lornak" << 0x803;
        QTest::newRow("Nolvix") << "Nolvix" << 0x803;
        QTest::newRow("Orvane") << "Orvane" << 0x803;
        QTest::newRow("Mavrel") << "Mavrel" << 0x803;
        QTest::newRow("Estrin") << "Estrin" << 0x803;
        QTest::newRow("Garvik") << "Garvik" << 0x801;
    }
    void windowAsBuilt()
    {
        QFETCH(QString, window);
        QFETCH(int, flags);
        HubModelWindow *w = fx.openHubModel(window);
        QCOMPARE(w->windowTitle(), QStringLiteral("Velk"));
        QCOMPARE(w->objectName(), window);
        QCOMPARE(w->size(), QSize(1280, 720));
        QCOMPARE(w->minimumSize(), QSize(1280, 720));
        QCOMPARE(w->maximumSize(), QSize(1280, 720));
        QCOMPARE(int(w->windowFlags()), flags);
        QVERIFY(w->testAttribute(Qt::WA_StyledBackground));
        QVERIFY(!w->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!w->parentWidget());
        QCOMPARE(w->lumaKeyPage->parentWidget(), nullptr);
        QCOMPARE(w->hub->keyPageName, QStringLiteral("CHROMA"));
        QCOMPARE(w->hub->parent(), w);
    }

    void bottomBar_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("sheet");
        const QString hover = QStringLiteral("QPushButton:hover{background-color:rgb(83,83,83);}");
        QTest::newRow("Lornak SET") << "Lornak" << "btnSet"
                                    << "QPushButton{border-image: url(:/images/StyleSheet/set_1.png)}" + hover;
        QTest::newRow("Lornak SYNC. STATUS") << "Lornak" << "btn_ds"
                                             << "QPushButton{border-image: url(:/images/StyleSheet/read.png)}" + hover;
        QTest::newRow("Lornak EXIT") << "Lornak" << "btn_exit"
                                     << "QPushButton{border-image:url(:/images/StyleSheet/getBack.png)}" + hover;
        QTest::newRow("Lornak version") << "Lornak" << "label_version" << "color:#FFFFFF";
        QTest::newRow("Nolvix SET") << "Nolvix" << "btnSet"
                                    << "QPushButton{border-image: url(:/images/StyleSheet/set_1.png)}" + hover;
        QTest::newRow("Nolvix SYNC. STATUS") << "Nolvix" << "btn_ds"
                                             << "QPushButton{border-image: url(:/images/StyleSheet/read.png)}" + hover;
        QTest::newRow("Nolvix EXIT") << "Nolvix" << "btn_exit"
                                     << "QPushButton{border-image:url(:/images/StyleSheet/getBack.png)}" + hover;
        QTest::newRow("Nolvix version") << "Nolvix" << "label_version" << "color:#FFFFFF";
        QTest::newRow("Orvane SET") << "Orvane" << "btnSet"
                                    << "QPushButton{border-image: url(:/images/StyleSheet/set_1.png)}" + hover;
        QTest::newRow("Orvane SYNC. STATUS") << "Orvane" << "btn_ds"
                                             << "QPushButton{border-image: url(:/images/StyleSheet/read.png)}" + hover;
        QTest::newRow("Orvane EXIT") << "Orvane" << "btn_exit"
                                     << "QPushButton{border-image:url(:/images/StyleSheet/getBack.png)}" + hover;
        QTest::newRow("Orvane version") << "Orvane" << "label_version" << "color:#FFFFFF";
        QTest::newRow("Mavrel SET") << "Mavrel" << "btnSet"
                                    << "QPushButton{border-image: url(:/images/StyleSheet/set_1.png)}" + hover;
        QTest::newRow("Mavrel EXIT") << "Mavrel" << "btn_exit"
                                     << "QPushButton{border-image:url(:/images/StyleSheet/getBack.png)}" + hover;
        QTest::newRow("Mavrel version") << "Mavrel" << "label_version" << "color:#FFFFFF";
        QTest::newRow("Estrin SET") << "Estrin" << "btnSet"
                                    << "QPushButton{border-image: url(:/images/StyleSheet/set_1.png)}" + hover;
        QTest::newRow("Estrin SYNC. STATUS") << "Estrin" << "btn_ds"
                                             << "QPushButton{border-image: url(:/images/StyleSheet/read.png)}" + hover;
        QTest::newRow("Estrin EXIT") << "Estrin" << "btn_exit"
                                     << "QPushButton{border-image:url(:/images/StyleSheet/getBack.png)}" + hover;
        QTest::newRow("Estrin version") << "Estrin" << "label_version" << "color:#FFFFFF";
        QTest::newRow("Garvik SET") << "Garvik" << "btnSet"
                                    << "QPushButton{border-image: url(:/images/StyleSheet/set_1.png)}" + hover;
        QTest::newRow("Garvik SYNC. STATUS") << "Garvik" << "btn_ds"
                                             << "QPushButton{border-image: url(:/images/StyleSheet/read.png)}" + hover;
        QTest::newRow("Garvik EXIT") << "Garvik" << "btn_exit"
                                     << "QPushButton{border-image:url(:/images/StyleSheet/getBack.png)}" + hover;
        QTest::newRow("Garvik version") << "Garvik" << "label_version" << "color:#FFFFFF";
    }
    void bottomBar()
    {
        QFETCH(QString, window);
        QFETCH(QString, object);
        QFETCH(QString, sheet);
        fx.openHubModel(window);
        QCOMPARE(fx.widget(object)->styleSheet(), sheet);
        QCOMPARE(fx.find<QLabel>(QStringLiteral("label_version"))->text(), QStringLiteral("V2.0.2"));
    }

    // Before it knows its device the window sends heartbeats at most; its
    // device address brings exactly one full-state request.
    void firstFrames_data() { addWindowColumn(); }
    void firstFrames()
    {
        QFETCH(QString, window);
        HubModelWindow *w = fx.buildHubModel(window);
        QSignalSpy beat(w->hub->watchdog, &HeartbeatWatchdog::beat);
        w->show();
        // The hub's own heartbeat step runs before the spy records.
        QVERIFY(beat.wait(10000));
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
        QVERIFY(fx.switcher.frames().isEmpty());

        w->setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
        QVERIFY(fx.switcher.waitForFrameWithCode(TestSwitcher::codeFullState));
        QVERIFY(fx.switcher.receiveAllSent());
        QCOMPARE(fx.switcher.framesWithCode(TestSwitcher::codeFullState).size(), 1);
        QCOMPARE(fx.switcher.framesWithCode(TestSwitcher::codeFullState).first().bytes,
                 TestSwitcher::frame(0xA5, 0xFF, 0x0A));
        QCOMPARE(fx.switcher.framesWithCode(TestSwitcher::codeFullState).first().senderPort, quint16(7000));
        QCOMPARE(w->mainMenu->findChild<QLineEdit *>(QStringLiteral("lineIP"))->text(),
                 QStringLiteral("127.0.0.2"));
    }

    // The CUT face goes red at once and idle after its pulse; the command
    // leaves after that.
    void cutFaceBeforeItsCommand_data() { addWindowColumn(); }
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

    // The blink ticks every 400 ms and starts without a face change: its first
    // tick shows the idle face, its second the red one; a second click stops
    // it with the idle face at once.
    void ftbBlink_data() { addWindowColumn(); }
    void ftbBlink()
    {
        QFETCH(QString, window);
        HubModelWindow *w = fx.openHubModel(window);
        fx.watch({QStringLiteral("btn_ftb")});
        QTest::mouseClick(fx.widget(QStringLiteral("btn_ftb")), Qt::LeftButton);
        QVERIFY(w->ftbBlink.isRunning());
        QCOMPARE(w->ftbBlink.timer()->interval(), 400);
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

    // SET shows the menu page beside the window and asks for the version;
    // SET with the menu page active closes it. SYNC. STATUS asks for the
    // full state; EXIT leaves through ExitSignals.
    void bottomBarKeys_data() { addWindowColumn(); }
    void bottomBarKeys()
    {
        QFETCH(QString, window);
        HubModelWindow *w = fx.openHubModel(window);
        const QPoint windowPos = w->pos();
        QTest::mouseClick(fx.widget(QStringLiteral("btnSet")), Qt::LeftButton);
        QVERIFY(w->mainMenu->isVisible());
        QVERIFY(w->isVisible());
        QCOMPARE(w->pos(), windowPos);
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{WindowFixture::frameHex(0x49)});

        QApplication::setActiveWindow(w->mainMenu);
        QTRY_VERIFY(w->mainMenu->isActiveWindow());
        QTest::mouseClick(fx.widget(QStringLiteral("btnSet")), Qt::LeftButton);
        QVERIFY(w->mainMenu->isHidden());
        QVERIFY(w->isVisible());

        fx.clearTimeline();
        QTest::mouseClick(fx.widget(QStringLiteral("btn_ds")), Qt::LeftButton);
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{WindowFixture::frameHex(0x0A)});

        QSignalSpy exits(w, &HubWindow::ExitSignals);
        QTest::mouseClick(fx.widget(QStringLiteral("btn_exit")), Qt::LeftButton);
        QCOMPARE(exits.count(), 1);
        QVERIFY(fx.window);
    }

    // A reply of another kind than a reader takes only lands in the copy.
    void readersTestTheKind_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("reply");
        QByteArray status = StatusReplyBuilder().setByte(18, 2).setByte(41, 1).setByte(88, 1).build();
        status[17] = 1;
        QTest::newRow("Lornak full status with byte 17 set") << "Lornak" << "status" << TestSwitcher::sealed(status);
        QTest::newRow("Lornak POP state to the lever reader")
            << "Lornak" << "lever" << TestSwitcher::popStateReply(1);
        QTest::newRow("Lornak lever reply to the POP reader")
            << "Lornak" << "pop" << TestSwitcher::leverReply(1, 100);
        QTest::newRow("Lornak status to the version reader")
            << "Lornak" << "version" << TestSwitcher::statusReply({{18, 2}});
        QTest::newRow("Nolvix full status with byte 17 set") << "Nolvix" << "status" << TestSwitcher::sealed(status);
        QTest::newRow("Nolvix POP state to the lever reader")
            << "Nolvix" << "lever" << TestSwitcher::popStateReply(1);
        QTest::newRow("Nolvix lever reply to the POP reader")
            << "Nolvix" << "pop" << TestSwitcher::leverReply(1, 100);
        QTest::newRow("Nolvix status to the version reader")
            << "Nolvix" << "version" << TestSwitcher::statusReply({{18, 2}});
        QTest::newRow("Orvane full status with byte 17 set") << "Orvane" << "status" << TestSwitcher::sealed(status);
        QTest::newRow("Orvane POP state to the lever reader")
            << "Orvane" << "lever" << TestSwitcher::popStateReply(1);
        QTest::newRow("Orvane lever reply to the POP reader")
            << "Orvane" << "pop" << TestSwitcher::leverReply(1, 100);
        QTest::newRow("Orvane status to the version reader")
            << "Orvane" << "version" << TestSwitcher::statusReply({{18, 2}});
        QTest::newRow("Mavrel full status with byte 17 set") << "Mavrel" << "status" << TestSwitcher::sealed(status);
        QTest::newRow("Mavrel lever reply to the POP reader")
            << "Mavrel" << "pop" << TestSwitcher::leverReply(1, 100);
        QTest::newRow("Estrin full status with byte 17 set") << "Estrin" << "status" << TestSwitcher::sealed(status);
        QTest::newRow("Estrin POP state to the lever reader")
            << "Estrin" << "lever" << TestSwitcher::popStateReply(1);
        QTest::newRow("Estrin lever reply to the POP reader")
            << "Estrin" << "pop" << TestSwitcher::leverReply(1, 100);
        QTest::newRow("Estrin status to the version reader")
            << "Estrin" << "version" << TestSwitcher::statusReply({{18, 2}});
        QTest::newRow("Garvik full status with byte 17 set") << "Garvik" << "status" << TestSwitcher::sealed(status);
        QTest::newRow("Garvik POP state to the lever reader")
            << "Garvik" << "lever" << TestSwitcher::popStateReply(1);
        QTest::newRow("Garvik lever reply to the POP reader")
            << "Garvik" << "pop" << TestSwitcher::leverReply(1, 100);
        QTest::newRow("Garvik status to the version reader")
            << "Garvik" << "version" << TestSwitcher::statusReply({{18, 2}});
    }
    void readersTestTheKind()
    {
        QFETCH(QString, window);
        QFETCH(QString, reader);
        QFETCH(QByteArray, reply);
        HubModelWindow *w = fx.openHubModel(window);
        QStringList faces{QStringLiteral("btn_pgm_2"), QStringLiteral("btn_ftb"),
                          QStringLiteral("btn_cam_meun"), QStringLiteral("btn_auto")};
        // Not every window has a camera menu key.
        faces.erase(std::remove_if(faces.begin(), faces.end(), [this](const QString &f) { return !fx.widget(f); }),
                    faces.end());
        fx.watch(faces);
        const int lever = fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->value();
        const bool popPositions = w->hub->popPositionEnabled;
        if (reader == QLatin1String("status"))
            w->getDate(reply);
        else if (reader == QLatin1String("lever"))
            w->getTXSliderDate(reply);
        else if (reader == QLatin1String("pop"))
            w->getPOPWinState(reply);
        else
            w->getDevVersionState(reply);
        QCOMPARE(w->lastReply.replyCode(), quint8(reply.at(16)));
        QCOMPARE(w->lastReply.datagramSize(), reply.size());
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
        QCOMPARE(fx.timeline(), QStringList());
        QVERIFY(!w->ftbBlink.isRunning());
        QVERIFY(w->camPage->isHidden());
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->value(), lever);
        QCOMPARE(w->hub->popPositionEnabled, popPositions);
    }

    // Applying the device's state moves faders, the lever and the pages
    // without sending anything back, and leaves the guard as it found it.
    void statusSendsNothingBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("showsCameraPage");
        QTest::newRow("Lornak") << "Lornak" << true;
        QTest::newRow("Nolvix") << "Nolvix" << true;
        QTest::newRow("Orvane") << "Orvane" << true;
        QTest::newRow("Mavrel") << "Mavrel" << true;
        QTest::newRow("Estrin") << "Estrin" << true;
        // Its camera page is kept up to date, never shown.
        QTest::newRow("Garvik") << "Garvik" << false;
    }
    void statusSendsNothingBack()
    {
        QFETCH(QString, window);
        QFETCH(bool, showsCameraPage);
        HubModelWindow *w = fx.openHubModel(window);
        const int guardBefore = sendSuppressed;
        fx.reply(busyStatus());
        QTRY_COMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_1"))->value(), 60);
        fx.reply(TestSwitcher::leverReply(0, 90));
        QTRY_COMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->value(), 90);
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
        QCOMPARE(sendSuppressed, guardBefore);
        QCOMPARE(w->camPage->isVisible(), showsCameraPage);
        QCOMPARE(w->camPage->findChild<QLineEdit *>()->text(), QStringLiteral("3"));
        QVERIFY(w->pipPage->isVisible());
    }

    // A switcher that answers every heartbeat and sends a thousand statuses
    // a second for ten seconds, to a window that takes 20 ms over each status
    // (a busy machine): the window hears the answers through the flood, so it
    // neither warns nor leaves, and it ends on the last status sent.
    void statusFloodKeepsTheSwitcherLive()
    {
        HubModelWindow *w = fx.openHubModel(QStringLiteral("Lornak"));
        bool left = false;
        connect(w, &HubWindow::ExitSignals, this, [&left] { left = true; });
        connect(w->hub, &onlyFun::getDateSignals, this, [] { QThread::msleep(20); });
        constexpr int perSecond = 1000;
        constexpr int seconds = 10;
        const QByteArray one = status({{18, 1}, {23, 10}});
        const QByteArray other = status({{18, 2}, {23, 20}});
        QVector<QByteArray> statuses;
        for (int i = 0; i < perSecond * seconds - 1; ++i)
            statuses << (i % 2 ? other : one);
        statuses << status({{18, 3}, {23, 77}});
        StatusFlood flood(statuses, QHostAddress(QStringLiteral("127.0.0.2")), QHostAddress::LocalHost,
                          perSecond, seconds);
        flood.start();
        QVERIFY(QTest::qWaitFor([&] { return flood.isFinished(); }, 3 * seconds * 1000));
        QCOMPARE(flood.sent(), perSecond * seconds);
        QVERIFY(!left);
        QVERIFY(w->isVisible());
        QTRY_COMPARE(fx.probe(QStringLiteral("slider verticalSlider_1")), QStringLiteral("77"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pgm_3")), QStringLiteral("red/png/3.png"));
    }
};

QTEST_MAIN(TestHubModelFrame)
#include "tst_hubmodel_frame.moc"
