// What every hub model window has from the frame, one row per window: the
// window as built, its bottom bar, what it sends before and after it is
// given its device, SET, SYNC. STATUS and EXIT; and, on one window, the
// ways out of the menu page. The CUT pulse and the FTB blink, and the
// replies every window takes, are tests of their own.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>

#include "heartbeatwatchdog.h"
#include "hubmodelfixture.h"
#include "key_page.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pagerig.h"
#include "screencentre.h"
#include "testswitcher.h"

class TestHubModelFrame : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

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
    void firstFrames_data() { HubModelFixture::addWindowColumn(); }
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

    // SET shows the menu page beside the window and asks for the version;
    // SET with the menu page active closes it. SYNC. STATUS asks for the
    // full state; EXIT leaves through ExitSignals.
    void bottomBarKeys_data() { HubModelFixture::addWindowColumn(); }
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

    // The way back is the frame's, taken by every window: one whose menu
    // page takes its place (SET hides it) comes back to the middle of the
    // screen whichever way the page is left; one the page lies over stays
    // where it was, and Back leaves the page open over it. A spy on the way
    // back changes none of it, and leaving sends nothing.
    void menuPageWaysOut_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("how");
        for (const bool replaced : {false, true}) {
            for (const char *how : {"title bar close", "Back", "window system close"})
                QTest::addRow("%s, %s", replaced ? "page in its place" : "page over it", how)
                    << replaced << QString::fromLatin1(how);
        }
    }
    void menuPageWaysOut()
    {
        QFETCH(bool, replaced);
        QFETCH(QString, how);
        HubModelWindow *w = fx.openHubModel(QStringLiteral("Lornak"));
        if (replaced)
            HubModelProbe::letMenuPageReplaceWindow(w);
        QPointer<MainMenu> menu = w->mainMenu;
        QSignalSpy back(menu.data(), &MainMenu::goBack);
        const QPoint windowPos = w->pos();
        QTest::mouseClick(fx.widget(QStringLiteral("btnSet")), Qt::LeftButton);
        QVERIFY(menu->isVisible());
        QCOMPARE(w->isHidden(), replaced);
        QVERIFY(fx.waitForSent(1));
        const QStringList sentBefore = fx.framesBeforeMarker();

        const std::function<void()> leave = PageRig::menuWayOut(menu, how);
        QVERIFY(leave);
        QCOMPARE(PageRig::exitCodeOfLoopDoing(leave), -1);
        QCOMPARE(back.count(), 1);
        QVERIFY(w->isVisible());
        QCOMPARE(menu->isVisible(), !replaced && how == QLatin1String("Back"));
        QCOMPARE(w->pos(), replaced ? screenCentreFor(w->size()) : windowPos);
        QCOMPARE(fx.framesBeforeMarker(), sentBefore);
    }
};

QTEST_MAIN(TestHubModelFrame)
#include "tst_hubmodel_frame.moc"
