// The replies every hub model window takes: the readers' kind test, a
// status applied without an echo, and a flood of statuses that leaves the
// live switcher live.

#include <algorithm>

#include <QHostAddress>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QThread>

#include "cam_page.h"
#include "hubmodelfixture.h"
#include "onlyfun.h"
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

class TestHubModelReplies : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

private slots:
    void cleanup() { fx.closeWindow(); }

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

QTEST_MAIN(TestHubModelReplies)
#include "tst_hubmodel_replies.moc"
