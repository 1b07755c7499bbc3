// Device replies to the edition windows besides the full status's faces and
// pages: FTB's blink through repeated statuses, a status that is not a full
// one, the state a key keeps between a click and the device's next word, the
// lever, POP-state and version replies, and the menu page's stream slot
// changed by a reader; applying a reply sends nothing back. What each full
// status shows is a test of its own.

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "editionchecks.h"
#include "faceswhilerepeated.h"
#include "logcapture.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pagerig.h"
#include "periods.h"
#include "programwide.h"

class TestEditionReplies : public QObject
{
    Q_OBJECT

private:
    EditionFixture fx;
    EditionChecks check{fx};

private slots:
    void cleanup() { fx.closeWindow(); }

    // The switcher answers every click with a status, so FTB's "on" comes
    // far more often than the key blinks: the key keeps its beat.
    void ftbBlinksThroughRepeatedStatuses_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("4K") << "4K";
        QTest::newRow("Kel") << "Kel";
    }
    void ftbBlinksThroughRepeatedStatuses()
    {
        QFETCH(QString, which);
        check.openWindow(which)->setBlinkPeriod(repeatedBlinkMs);
        const QStringList faces = facesWhileRepeated([this] { fx.reply(status({{41, 1}})); },
                                                     [this] { return fx.faceOf(QStringLiteral("btn_ftb")); });
        QVERIFY2(keptBlinking(faces), qPrintable(faces.join(QLatin1Char(','))));
        QVERIFY(faces.contains(which == QLatin1String("4K") ? "4k/red/FTB.png" : "Kel/red/FTB.png"));
        check.noFrameSent();
    }

    // byte 17 must be 0 too; anything else is not a full status for the
    // window, and the echo guard is left alone.
    void notAFullStatus()
    {
        check.openWindow(QStringLiteral("4K"));
        QByteArray d = status({{18, 3}, {23, 50}});
        d[17] = 1;
        check.applyAll({TestSwitcher::sealed(d)});
        check.checkAll({"face btn_pgm_3 4k/default/3 big 1.png", "slider verticalSlider_1 0"});
        check.noFrameSent();
    }

    // State the window keeps between a click and the device's next word.
    void kelF3StateAgainstClicks()
    {
        check.openWindow(QStringLiteral("Kel"));
        check.applyAll({status({{56, 0xFF}})}); // lit, state unchanged (off)
        QTest::mouseClick(fx.widget(QStringLiteral("btn_F3")), Qt::LeftButton);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F3")), QStringLiteral("Kel/green/F3.png"));
        check.applyAll({status({{56, 1}})}); // state on
        QTest::mouseClick(fx.widget(QStringLiteral("btn_F3")), Qt::LeftButton);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F3")), QStringLiteral("Kel/default/F3.png"));
    }

    // The device's HDR state is the 4K F8 key's: the next click sends the
    // inverse of what the face shows.
    void fourKHdrKeyFollowsTheDevice()
    {
        check.openWindow(QStringLiteral("4K"));
        const QString hdrOff = EditionFixture::frameHex(0xDF, QByteArray(1, '\0'));
        const QString hdrOn = EditionFixture::frameHex(0xDF, QByteArray(1, '\1'));
        check.applyAll({status({{110, 0x05}})});
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F8")), QStringLiteral("4k/green/f8.png"));
        QTest::mouseClick(fx.widget(QStringLiteral("btn_F8")), Qt::LeftButton);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F8")), QStringLiteral("4k/default/f8.png"));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{hdrOff});

        check.applyAll({status({{110, 0x04}})});
        fx.clearTimeline();
        QTest::mouseClick(fx.widget(QStringLiteral("btn_F8")), Qt::LeftButton);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F8")), QStringLiteral("4k/green/f8.png"));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{hdrOn});
    }

    void leverReply_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("checks");
        QTest::newRow("reverse at 27") << "4K" << TestSwitcher::leverReply(1, 27)
                                       << QStringList{"slider verticalSlider_4 100", "face btn_auto 4k/red/auto.png",
                                                      "face label_lightUP 4k/green/on.png",
                                                      "face label_lightDown 4k/default/off.png", "hub tbarReverse 1"};
        QTest::newRow("forward past the end") << "Kel" << TestSwitcher::leverReply(0, 200)
                                              << QStringList{"slider verticalSlider_4 127",
                                                             "face btn_auto Kel/default/auto.png",
                                                             "face label_lightDown 4k/green/on.png"};
        QTest::newRow("other direction keeps the lever") << "Kel" << TestSwitcher::leverReply(2, 5)
                                                         << QStringList{"slider verticalSlider_4 0",
                                                                        "face label_lightUP 4k/green/on.png",
                                                                        "face label_lightDown 4k/default/off.png",
                                                                        "face btn_auto Kel/red/auto.png"};
        QTest::newRow("21 bytes are ignored")
            << "4K" << TestSwitcher::frame(0xA5, 0xFF, 0x82, QByteArray("\x01", 1))
            << QStringList{"slider verticalSlider_4 0", "face label_lightDown 4k/green/on.png",
                           "face btn_auto 4k/default/auto.png"};
    }
    void leverReply()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, checks);
        check.openWindow(which);
        LogCapture log;
        QSignalSpy arrived(fx.edition()->hub, &onlyFun::getTXSliderDateSignals);
        fx.reply(reply);
        QVERIFY(arrived.wait(10000));
        check.checkAll(checks);
        check.noFrameSent();
        const bool used = reply.size() >= 22;
        QCOMPARE(log.contains(QStringLiteral("by \"%1\"").arg(QString::fromLatin1(reply.toHex(' ')))), used);
    }

    // A lever the device left at its top end is continued from there.
    void leverContinuesFromDevice()
    {
        check.openWindow(QStringLiteral("4K"));
        QSignalSpy arrived(fx.edition()->hub, &onlyFun::getTXSliderDateSignals);
        fx.reply(TestSwitcher::leverReply(1, 0));
        QVERIFY(arrived.wait(10000));
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->value(), 127);
        check.checkAll({"hub tbarReverse 1", "hub tbarTopReached 1"});
        fx.clearTimeline();
        fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->setValue(120);
        QVERIFY(fx.waitForSent(2));
        // The stroke runs in reverse, 7 steps down from the top.
        QCOMPARE(fx.sentFrames().mid(fx.sentFrames().size() - 2),
                 (QStringList{EditionFixture::frameHex(0x82, QByteArray("\x01\x01", 2)),
                              EditionFixture::frameHex(0x82, QByteArray("\x01\x07", 2))}));
    }

    void popAndVersionReplies()
    {
        check.openWindow(QStringLiteral("4K"));
        QSignalSpy pop(fx.edition()->hub, &onlyFun::getPOPWinStateSignals);
        fx.reply(TestSwitcher::popStateReply(1));
        QVERIFY(pop.wait(10000));
        QCOMPARE(int(fx.edition()->hub->popCutState), 1);
        QVERIFY(fx.edition()->hub->popPositionEnabled);

        QSignalSpy version(fx.edition()->hub, &onlyFun::getDevVersionStateSignals);
        fx.reply(TestSwitcher::versionReply(QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9)));
        QVERIFY(version.wait(10000));
        check.checkAll({"face btn_pgm_1 4k/default/1 big 1.png"});
        check.noFrameSent();
    }

    // A reader that changes the menu page's stream slot does not wait for
    // the slot's record: a reply that comes meanwhile is read after it, with
    // no reader on the stack, and the stream settings it applied send
    // nothing. Only the slot's read request follows.
    void slotChangedByAReader()
    {
        EditionWindow *w = check.openWindow(QStringLiteral("Kel"));
        bool innerRan = false;
        int guardAtInner = -1;
        connect(w->mainMenu->findChild<QComboBox *>(QStringLiteral("combIndex")),
                QOverload<int>::of(&QComboBox::currentIndexChanged), this, [&] {
                    QTimer::singleShot(0, this, [&] {
                        guardAtInner = sendSuppressed;
                        emit w->hub->getPOPWinStateSignals(TestSwitcher::popStateReply(0));
                        innerRan = true;
                    });
                });
        // The menu page's deferred connection made, so that it takes the slot.
        QVERIFY(PageRig::connectStreamSlots(w->mainMenu));
        fx.clearTimeline();
        check.applyAll({statusWithTrailer({}, 0, 0, 0x13, 0x52)});
        QTRY_VERIFY(innerRan);
        QCOMPARE(guardAtInner, 0);
        QVERIFY(fx.switcher.waitForFrameWithCode(0x6A));
        QVERIFY(fx.switcher.receiveAllSent());
        check.checkAll({"combo menu combIndex 3", "combo menu combRtmpRate 5", "combo menu combVideoQuality 2"});
        QCOMPARE(fx.receivedFrames(),
                 QStringList{QString::fromLatin1(TestSwitcher::frame(0xE0, 0xFF, 0x6A, QByteArray("\x03", 1)).toHex())});
        QCOMPARE(sendSuppressed, 0);
    }

    // The slot's read belongs to the window's hub: a window closed after a
    // reader changed the slot, before the read is due, takes it along.
    // Run under AddressSanitizer.
    void closedBeforeTheSlotIsRead()
    {
        EditionWindow *w = check.openWindow(QStringLiteral("Kel"));
        // Held while the status is applied, however long that takes.
        w->hub->setStreamSlotReadDelay(heldPeriodMs);
        // The menu page's deferred connection made, so that it takes the slot.
        QVERIFY(PageRig::connectStreamSlots(w->mainMenu));
        fx.clearTimeline();
        check.applyAll({statusWithTrailer({}, 0, 0, 0x13, 0x52)});
        QVERIFY(w->hub->streamSlotReadPending());
        // The read due soon, and the window closed and deleted before the
        // event loop turns again: the close comes first on any machine.
        w->hub->setStreamSlotReadDelay(shortPeriodMs);
        w->close();
        QCoreApplication::sendPostedEvents(w, QEvent::DeferredDelete);
        QVERIFY(fx.window.isNull());
        // Past the time the read was due.
        QVERIFY(waitPastPeriod(shortPeriodMs));
        QVERIFY(fx.switcher.receiveAllSent());
        QCOMPARE(fx.receivedFrames(), QStringList());
    }
};

QTEST_MAIN(TestEditionReplies)
#include "tst_edition_replies.moc"
