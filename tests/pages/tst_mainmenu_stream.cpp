// The stream column of the main menu page: slot choice after the deferred
// connection, slot replies from the switcher (one by one and as a flood),
// slots the box does not list, and writing a slot record.

#include "tst_mainmenu_harness.h"

#include "echoguardscope.h"
#include "estrin_workdata.h"
#include "modalboxcloser.h"
#include "periods.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

QVector<ReceivedFrame> streamFrames(const MenuHarness &h)
{
    QVector<ReceivedFrame> result;
    for (const ReceivedFrame &f : h.settingFrames()) {
        if (f.byteAt(4) == 0xE0)
            result << f;
    }
    return result;
}

// The 808-byte record frame, laid out here on its own from the wire format.
QByteArray recordFrame(quint8 slot, const QByteArray &name, const QByteArray &url)
{
    QByteArray record;
    record.append(char(slot));
    record.append(char(name.size()));
    record.append(name.leftJustified(16, '\0'));
    record.append(char(url.size() & 0xFF));
    record.append(char(url.size() >> 8));
    record.append(url.leftJustified(768, '\0'));
    return TestSwitcher::frame(0xE0, 0xFF, 0x67, record);
}

} // namespace

class tst_MainMenuStream : public QObject
{
    Q_OBJECT

private slots:
    void deferredConnectionTwoSecondsAfterBuild();
    void slotChoiceWaitsForDeferredConnection();
    void slotReplyFillsFieldsWithoutEcho();
    void slotReplyDecoding_data();
    void slotReplyDecoding();
    void ignoredReplies_data();
    void ignoredReplies();
    void unlistedSlotReply_data();
    void unlistedSlotReply();
    void unlistedSlotFromTrailer();
    void slotFloodKeepsTheDeviceAlive();
    void writeSlot_data();
    void writeSlot();
    void pageGoneBeforeDeferredConnection();
};

// Built, the page runs one timer: its stream slots' connection, 2 s later,
// on a precise timer.
void tst_MainMenuStream::deferredConnectionTwoSecondsAfterBuild()
{
    MenuHarness h(0x28);
    MainMenu page(nullptr, h.hub);
    QCOMPARE(runningTimerPeriods(&page), QList<int>{2000});
    // Never before its two seconds.
    QCOMPARE(runningCoarseTimerPeriods(&page), QList<int>());
    QVERIFY(!page.streamSlotsConnected());
}

void tst_MainMenuStream::slotChoiceWaitsForDeferredConnection()
{
    MenuHarness h(0x28);
    auto *slot = h.child<QComboBox>("combIndex");
    MenuHarness::stepDown(slot);
    QCOMPARE(slot->currentText(), QStringLiteral("2"));
    QVERIFY(h.allSettingFrames().isEmpty());

    QVERIFY(h.connectStreamSlots());
    // A delay set later leaves the connection made, and made once.
    h.page->setStreamSlotConnectDelay(0);
    QVERIFY(h.page->streamSlotsConnected());
    QElapsedTimer clock;
    QVector<qint64> arrivals;
    QObject::connect(&h.switcher, &TestSwitcher::frameReceived, slot,
                     [&](const ReceivedFrame &f) {
                         if (f.byteAt(4) == 0xE0)
                             arrivals << clock.elapsed();
                     });
    clock.start();
    MenuHarness::stepDown(slot);
    QVERIFY(h.switcher.waitForFrameWithCode(0x6A));
    const QVector<ReceivedFrame> frames = streamFrames(h);
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames[0].bytes.toHex(' '), TestSwitcher::frame(0xE0, 0xFF, 0x6C, QByteArray("\x00\x02", 2)).toHex(' '));
    QCOMPARE(frames[1].bytes.toHex(' '), TestSwitcher::frame(0xE0, 0xFF, 0x6A, QByteArray("\x02", 1)).toHex(' '));
    // The switcher takes the index before it is asked for the slot's record,
    // and the request waits its time after the choice. Counted from the
    // click: the first frame can be read late, but none can arrive early.
    QCOMPARE(arrivals.size(), 2);
    QVERIFY2(arrivals[1] >= 90, qPrintable(QString::number(arrivals[1])));
}

void tst_MainMenuStream::slotReplyFillsFieldsWithoutEcho()
{
    MenuHarness h(0x28);
    QVERIFY(h.connectStreamSlots());

    QVERIFY(h.switcher.replyToLastSender(TestSwitcher::streamSlotReply(2, "cam", "rtmp://a/b")));
    QTRY_COMPARE(h.child<QLineEdit>("combURL")->text(), QStringLiteral("rtmp://a/b"));
    QCOMPARE(h.child<QComboBox>("combIndex")->currentText(), QStringLiteral("3"));
    QCOMPARE(h.child<QLineEdit>("combName")->text(), QStringLiteral("cam"));

    // The shown slot is the device's own: it is read again, never set back.
    QVERIFY(h.switcher.waitForFrameWithCode(0x6A));
    QVERIFY(h.switcher.receiveAllSent());
    const QVector<ReceivedFrame> frames = streamFrames(h);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].bytes.toHex(' '), TestSwitcher::frame(0xE0, 0xFF, 0x6A, QByteArray("\x02", 1)).toHex(' '));
}

void tst_MainMenuStream::slotReplyDecoding_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");

    const QByteArray fullName("ABCDEFGHIJKLMNOP");
    QTest::newRow("name fills all 16 bytes")
        << TestSwitcher::streamSlotReply(0, fullName, "rtmp://x") << QString(fullName) << "rtmp://x";
    QTest::newRow("UTF-8 name") << TestSwitcher::streamSlotReply(0, "Bühne", "rtmp://x") << "Bühne" << "rtmp://x";
    // 100 bytes: the URL is cut at byte 100, the rest reads as zero.
    QTest::newRow("short datagram")
        << TestSwitcher::streamSlotReply(0, "cam", QByteArray(100, 'u')).left(100) << "cam" << QString(62, 'u');
}

void tst_MainMenuStream::slotReplyDecoding()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, name);
    QFETCH(QString, url);

    MenuHarness h(0x28);
    QVERIFY(h.connectStreamSlots());
    QVERIFY(h.switcher.replyToLastSender(reply));
    QTRY_COMPARE(h.child<QLineEdit>("combName")->text(), name);
    QCOMPARE(h.child<QLineEdit>("combURL")->text(), url);
}

void tst_MainMenuStream::ignoredReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("nameAfter");

    QByteArray notSlotData = TestSwitcher::streamSlotReply(4, "cam", "rtmp://a/b");
    notSlotData[17] = 0x01;
    QTest::newRow("byte 17 not zero clears the fields")
        << TestSwitcher::sealed(notSlotData) << "127.0.0.2" << "";
    QTest::newRow("another host is not heard")
        << TestSwitcher::streamSlotReply(4, "cam", "rtmp://a/b") << "127.0.0.3" << "typed";
}

void tst_MainMenuStream::ignoredReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, sender);
    QFETCH(QString, nameAfter);

    MenuHarness h(0x28);
    QVERIFY(h.connectStreamSlots());
    auto *name = h.child<QLineEdit>("combName");
    name->setText("typed");

    if (sender == QLatin1String(MenuHarness::deviceIp)) {
        QVERIFY(h.switcher.replyToLastSender(reply));
    } else {
        TestSwitcher stranger{QHostAddress(sender)};
        QVERIFY(stranger.sendReply(reply, QHostAddress(QStringLiteral("127.0.0.1")), 7000));
    }
    QVERIFY(h.repliesHandled());
    // The hub reads a chosen slot a while after the choice: none waits.
    QVERIFY(!h.hub->streamSlotReadPending());
    QCOMPARE(name->text(), nameAfter);
    QCOMPARE(h.child<QComboBox>("combIndex")->currentIndex(), 0);
    QVERIFY(h.allSettingFrames().isEmpty());
}

void tst_MainMenuStream::unlistedSlotReply_data()
{
    QTest::addColumn<quint8>("slot");
    QTest::newRow("slot 8") << quint8(8);
    QTest::newRow("slot 0xFF") << quint8(0xFF);
}

// The box lists slots 0 to 7. A record for any other slot cannot be shown
// under one of them: the page keeps the slot and record it shows and asks
// for nothing.
void tst_MainMenuStream::unlistedSlotReply()
{
    QFETCH(quint8, slot);

    MenuHarness h(0x28);
    QVERIFY(h.connectStreamSlots());
    QVERIFY(h.switcher.replyToLastSender(TestSwitcher::streamSlotReply(2, "cam", "rtmp://a/b")));
    QVERIFY(h.switcher.waitForFrameWithCode(0x6A));
    const int framesBefore = h.settingFrames().size();

    QVERIFY(h.switcher.replyToLastSender(TestSwitcher::streamSlotReply(slot, "other", "rtmp://c/d")));
    QVERIFY(h.repliesHandled());
    QVERIFY(!h.hub->streamSlotReadPending());
    QCOMPARE(h.allSettingFrames().size(), framesBefore);
    QCOMPARE(h.child<QComboBox>("combIndex")->currentText(), QStringLiteral("3"));
    QCOMPARE(h.child<QLineEdit>("combName")->text(), QStringLiteral("cam"));
    QCOMPARE(h.child<QLineEdit>("combURL")->text(), QStringLiteral("rtmp://a/b"));
}

// A status reader hands the trailer's slot on as it is; an unlisted one
// leaves the box alone, while the other stream values still apply.
void tst_MainMenuStream::unlistedSlotFromTrailer()
{
    MenuHarness h(0x28);
    QVERIFY(h.connectStreamSlots());
    h.child<QComboBox>("combIndex")->setCurrentIndex(2);
    QVERIFY(h.switcher.waitForFrameWithCode(0x6A));
    const int framesBefore = h.settingFrames().size();
    {
        EchoGuardScope guard;
        h.page->setStreamFromDevice(8, 4, 2, 0, 1);
    }
    QVERIFY(!h.hub->streamSlotReadPending());
    QCOMPARE(h.allSettingFrames().size(), framesBefore);
    QCOMPARE(h.child<QComboBox>("combIndex")->currentText(), QStringLiteral("3"));
    QCOMPARE(h.child<QComboBox>("combRtmpRate")->currentText(), QStringLiteral("5 Mbps"));
    QCOMPARE(h.child<QComboBox>("combVideoQuality")->currentText(), QStringLiteral("High"));
    QCOMPARE(h.child<QComboBox>("combEncoding")->currentText(), QStringLiteral("CBR"));
    QCOMPARE(h.child<QComboBox>("combStorageType")->currentText(), QStringLiteral("USB"));
    QVERIFY(!h.child<QComboBox>("combStorageType")->isEnabled());
}

// A switcher whose slot replies keep changing the slot (every 5 ms, slot
// bytes 0 and 1 in turn) must not keep the page from reading the socket: the
// heartbeat replies behind them are still heard, so two watchdog periods
// pass without "Device offline". Once the replies stop, the page shows the
// last slot and reads its record.
void tst_MainMenuStream::slotFloodKeepsTheDeviceAlive()
{
    MenuHarness h(0x28);
    QVERIFY(h.connectStreamSlots());

    int heartbeatsHeard = 0;
    QObject::connect(h.hub->link, &Estrin_workdata::on_signals_heartData, h.page.get(),
                     [&heartbeatsHeard] { ++heartbeatsHeard; });
    // The watchdog's period begins anew once the replies are counted, so its
    // first check counts a whole period however long the page took to build.
    h.hub->watchdogTimer->start();
    quint8 lastSlot = 0;
    QTimer flood;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        lastSlot = lastSlot == 0 ? 1 : 0;
        h.switcher.replyToLastSender(TestSwitcher::streamSlotReply(lastSlot, "cam", "rtmp://a/b"));
    });
    // Stopped by the watchdog's second check, after the check itself: a
    // page that stalls the read loop would never return to the test's wait
    // while replies keep coming.
    QVector<int> heardAtChecks;
    QObject::connect(h.hub->watchdogTimer, &QTimer::timeout, &flood, [&] {
        heardAtChecks << heartbeatsHeard;
        if (heardAtChecks.size() == 2)
            flood.stop();
    });
    flood.start(5);
    QTRY_VERIFY_WITH_TIMEOUT(!flood.isActive(), 60000);

    QVERIFY(h.hub->heartbeatTimer->isActive());
    // Heartbeat replies heard in each watchdog period, the flood's included.
    QCOMPARE(heardAtChecks.size(), 2);
    QVERIFY2(heardAtChecks[0] >= 1 && heardAtChecks[1] > heardAtChecks[0],
             qPrintable(QStringLiteral("%1, %2").arg(heardAtChecks[0]).arg(heardAtChecks[1])));

    QTRY_COMPARE(h.child<QComboBox>("combIndex")->currentIndex(), int(lastSlot));
    QTRY_VERIFY(!h.switcher.framesWithCode(0x6A).isEmpty()
                && h.switcher.framesWithCode(0x6A).last().byteAt(17) == lastSlot);
    for (const ReceivedFrame &f : streamFrames(h))
        QVERIFY2(f.code() == 0x6A && f.byteAt(17) <= 1, f.bytes.left(18).toHex(' ').constData());
}

void tst_MainMenuStream::writeSlot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("frame"); // empty: nothing may be sent
    QTest::addColumn<QString>("warning");

    const QString url768 = "rtmp://" + QString(761, 'k');
    QTest::newRow("plain") << "cam" << "rtmp://a/b" << recordFrame(3, "cam", "rtmp://a/b") << "";
    QTest::newRow("name counted in local 8-bit bytes")
        << "Bühne" << "rtmp://a/b" << recordFrame(3, "B\xc3\xbchne", "rtmp://a/b") << "";
    QTest::newRow("longest name and URL")
        << QString(16, 'n') << url768 << recordFrame(3, QByteArray(16, 'n'), url768.toLatin1()) << "";
    QTest::newRow("empty name") << "" << "rtmp://a/b" << QByteArray() << "";
    QTest::newRow("empty URL") << "cam" << "" << QByteArray() << "";
    QTest::newRow("name of 17 bytes") << QString(17, 'n') << "rtmp://a/b" << QByteArray()
                                      << "OtherName Text Errors";
    QTest::newRow("name of 17 bytes in 16 characters")
        << QString(15, 'n') + "ü" << "rtmp://a/b" << QByteArray() << "OtherName Text Errors";
    QTest::newRow("URL of 769 bytes") << "cam" << url768 + "k" << QByteArray() << "Url Text Errors";
}

void tst_MainMenuStream::writeSlot()
{
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(QByteArray, frame);
    QFETCH(QString, warning);
    const QStringList expectedBoxes = warning.isEmpty() ? QStringList() : QStringList{warning};
    ModalBoxCloser boxes(expectedBoxes);

    MenuHarness h(0x28);
    h.child<QComboBox>("combIndex")->setCurrentIndex(3); // the deferred connection held: sends nothing
    h.child<QLineEdit>("combName")->setText(name);
    auto *urlField = h.child<QLineEdit>("combURL");
    urlField->setText(url);
    urlField->setFocus();
    QTest::keyClick(urlField, Qt::Key_Return);

    const QVector<ReceivedFrame> frames = frame.isEmpty() ? h.allSettingFrames() : h.waitForSettingFrames(1);
    if (frame.isEmpty()) {
        QVERIFY(frames.isEmpty());
    } else {
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames[0].bytes.size(), 808);
        QCOMPARE(frames[0].bytes.toHex(' '), frame.toHex(' '));
    }
    QCOMPARE(boxes.texts(), expectedBoxes);
    if (!warning.isEmpty())
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("Warning"));
}

void tst_MainMenuStream::pageGoneBeforeDeferredConnection()
{
    MenuHarness h(0x28);
    // Due at the next turn of the event loop, which finds the page gone.
    h.page->setStreamSlotConnectDelay(0);
    h.page.reset();
    QVERIFY(h.switcher.replyToLastSender(TestSwitcher::streamSlotReply(1, "cam", "rtmp://a/b")));
    QVERIFY(h.repliesHandled());
    QVERIFY(!h.hub->streamSlotReadPending());
    QVERIFY(h.allSettingFrames().isEmpty());
}

QTEST_MAIN(tst_MainMenuStream)
#include "tst_mainmenu_stream.moc"
