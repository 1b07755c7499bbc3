// Replies over real UDP on loopback: a test switcher answers the link on
// port 7000, and each reply kind reaches its one signal, or none.

#include "commandframe.h"
#include "commandqueue.h"
#include "deliverposted.h"
#include "estrin_workdata.h"
#include "framelog.h"
#include "linklog.h"
#include "logcapture.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

#include <QHash>
#include <QPointer>
#include <QUdpSocket>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <utility>

namespace {
const QHostAddress MainAddress(QStringLiteral("127.0.0.2"));
const QHostAddress StrangerAddress(QStringLiteral("127.0.0.3"));
const QHostAddress HisAddress(QStringLiteral("127.0.0.5"));
const QHostAddress LinkAddress(QStringLiteral("127.0.0.1"));

enum Signal { AllData, TxSlider, PopState, Version, Heart, Stream, SignalCount };
enum From { FromMain, FromStranger, FromHis };

QByteArray sealed(const QByteArray &d)
{
    return TestSwitcher::sealed(d);
}

// A heartbeat reply carrying its number in bytes 17 and 18.
QByteArray numberedHeartbeat(int i)
{
    return TestSwitcher::frame(0xA5, 0xFF, TestSwitcher::codeHeartbeat, QByteArray(1, char(i >> 8)) + char(i & 0xFF));
}
}

class TestDispatch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void replyKinds_data();
    void replyKinds();
    void pendingDatagramsInOrder();
    void aReadPassesOnTheNewestStatus_data();
    void aReadPassesOnTheNewestStatus();
    void aFloodLeavesTheEventLoopTurns();
    void aBatchReadsAtMostItsSize_data();
    void aBatchReadsAtMostItsSize();
    void aBatchBegunPastItsTimeReadsOneDatagram();
    void aBurstIsReadWhole();
    void repliesFollowTheTargetsAsTheyChange();
    void receivedLogMasksStreamSlots();
    void largestDatagramLogsItsHeadAndLength();
    void failedBindWarnsOnce();
    void twoLinksShareThePortSilently();
    void linkDeletedByItsOwnReplySlot_data();
    void linkDeletedByItsOwnReplySlot();
    void linkDeletedByItsBatchEndHandler_data();
    void linkDeletedByItsBatchEndHandler();
    void aBatchAskedForInAReplySlotReadsNothing_data();
    void aBatchAskedForInAReplySlotReadsNothing();
    void aShortReceiveQueueIsToldOnce();
    void signalsCarryTheDatagramAsBy();

private:
    // Connects the six signals to one recorder of (signal, datagram), and
    // the batch end handler to one of how each batch ended.
    void record();
    // Each batch end as it was told, "caught up" or "behind", each followed
    // by the number of replies passed on after it, where there were any.
    QStringList batchesSeen() const;

    std::unique_ptr<TestSwitcher> mainBoard;
    std::unique_ptr<TestSwitcher> stranger;
    std::unique_ptr<TestSwitcher> hisBoard;
    std::unique_ptr<Estrin_workdata> link;
    QVector<QPair<int, QByteArray>> emitted;
    // How each batch ended, and how many replies had been passed on then.
    QVector<QPair<bool, int>> batchEnds;
};

void TestDispatch::init()
{
    mainBoard = std::make_unique<TestSwitcher>(MainAddress);
    stranger = std::make_unique<TestSwitcher>(StrangerAddress);
    hisBoard = std::make_unique<TestSwitcher>(HisAddress);
    QVERIFY(mainBoard->isBound() && stranger->isBound() && hisBoard->isBound());
    link = std::make_unique<Estrin_workdata>();
    link->setMainTarget(MainAddress.toString(), 0xA5, 0xFF);
    link->setStreamBoardTarget(HisAddress.toString(), 0xA5, 0xFF);
    emitted.clear();
    batchEnds.clear();
    record();
}

void TestDispatch::cleanup()
{
    link.reset();
    mainBoard.reset();
    stranger.reset();
    hisBoard.reset();
}

void TestDispatch::record()
{
    using L = Estrin_workdata;
    const std::pair<Signal, void (L::*)(const QByteArray &)> signalsInOrder[] = {
        {AllData, &L::on_signals_allData},         {TxSlider, &L::on_signals_tx_sliderData},
        {PopState, &L::on_signals_pop_stateData},  {Version, &L::on_signals_version_stateData},
        {Heart, &L::on_signals_heartData},         {Stream, &L::on_signals_StreamData},
    };
    for (const auto &s : signalsInOrder) {
        const int kind = s.first;
        connect(link.get(), s.second, this, [this, kind](const QByteArray &by) { emitted.append({kind, by}); });
    }
    link->setBatchEndHandler([this](bool caughtUp) { batchEnds.append({caughtUp, emitted.size()}); });
}

QStringList TestDispatch::batchesSeen() const
{
    QStringList seen;
    int from = 0;
    for (int i = 0; i <= batchEnds.size(); ++i) {
        const int to = i < batchEnds.size() ? batchEnds[i].second : emitted.size();
        if (to > from)
            seen << QString::number(to - from);
        if (i < batchEnds.size())
            seen << QString::fromLatin1(batchEnds[i].first ? "caught up" : "behind");
        from = to;
    }
    return seen;
}

void TestDispatch::replyKinds_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("signal"); // -1: none

    const QByteArray status = StatusReplyBuilder().build();
    QTest::newRow("full status") << status << int(FromMain) << int(AllData);
    QTest::newRow("lever") << TestSwitcher::leverReply(1, 64) << int(FromMain) << int(TxSlider);
    QTest::newRow("POP state") << TestSwitcher::popStateReply(2) << int(FromMain) << int(PopState);
    QTest::newRow("version") << TestSwitcher::versionReply(QByteArray(9, '\1')) << int(FromMain) << int(Version);
    QTest::newRow("heartbeat") << TestSwitcher::heartbeatReply() << int(FromMain) << int(Heart);
    QTest::newRow("stream slot") << TestSwitcher::streamSlotReply(1, "cam", "rtmp://k") << int(FromMain) << int(Stream);
    QTest::newRow("stream slot from the stream board")
        << TestSwitcher::streamSlotReply(1, "cam", "rtmp://k") << int(FromHis) << int(Stream);
    QTest::newRow("full status with byte 17 = 01")
        << sealed(TestSwitcher::frame(0xA5, 0xFF, 0x0A, QByteArray::fromHex("01"))) << int(FromMain) << int(AllData);
    QTest::newRow("20 bytes") << TestSwitcher::frame(0xA5, 0xFF, 0x0A) << int(FromMain) << int(AllData);
    QTest::newRow("1056 bytes") << StatusReplyBuilder(1056).build() << int(FromMain) << int(AllData);
    QTest::newRow("wrong sum is still dispatched")
        << [&] { QByteArray d = status; d[d.size() - 3] = char(d[d.size() - 3] ^ 0x5A); return d; }()
        << int(FromMain) << int(AllData);

    QTest::newRow("19 bytes") << TestSwitcher::frame(0xA5, 0xFF, 0x0A).left(19) << int(FromMain) << -1;
    QTest::newRow("1057 bytes") << sealed(TestSwitcher::frame(0xA5, 0xFF, 0x0A, QByteArray(1037, '\0')))
                                << int(FromMain) << -1;
    QTest::newRow("empty") << QByteArray() << int(FromMain) << -1;
    QTest::newRow("unknown code 0x0B") << TestSwitcher::frame(0xA5, 0xFF, 0x0B) << int(FromMain) << -1;
    QTest::newRow("E0 FF 0A") << TestSwitcher::frame(0xE0, 0xFF, 0x0A) << int(FromMain) << -1;
    QTest::newRow("A5 FF 6A") << TestSwitcher::frame(0xA5, 0xFF, 0x6A) << int(FromMain) << -1;
    QTest::newRow("A5 FE 0A") << TestSwitcher::frame(0xA5, 0xFE, 0x0A) << int(FromMain) << -1;
    QTest::newRow("status from another host") << status << int(FromStranger) << -1;
    QTest::newRow("heartbeat from another host") << TestSwitcher::heartbeatReply() << int(FromStranger) << -1;
}

void TestDispatch::replyKinds()
{
    QFETCH(QByteArray, datagram);
    QFETCH(int, from);
    QFETCH(int, signal);

    TestSwitcher *sender[] = {mainBoard.get(), stranger.get(), hisBoard.get()};
    LogCapture log;
    QVERIFY(sender[from]->sendReply(datagram, LinkAddress, 7000));
    // A POP-state reply from the switcher marks the end of the row.
    const QByteArray fence = TestSwitcher::popStateReply(0xEE);
    QVERIFY(mainBoard->sendReply(fence, LinkAddress, 7000));
    QTRY_VERIFY(!emitted.isEmpty() && emitted.last().second == fence);
    emitted.removeLast();

    if (signal < 0) {
        QVERIFY(emitted.isEmpty());
    } else {
        QCOMPARE(emitted.size(), 1);
        QCOMPARE(emitted.first().first, signal);
        QCOMPARE(emitted.first().second, datagram);
    }
    // Every datagram read is logged, dispatched or not.
    QCOMPARE(log.indexOf(QStringLiteral("接收到buf的数据 \"%1\"").arg(FrameLog::receivedText(datagram))), 0);
}

void TestDispatch::pendingDatagramsInOrder()
{
    const QByteArray status = StatusReplyBuilder().setByte(18, 3).build();
    const QByteArray lever = TestSwitcher::leverReply(0, 127);
    const QByteArray version = TestSwitcher::versionReply(QByteArray(9, '\2'));
    LogCapture log;
    // Written before the event loop runs, so all three wait for one readyRead.
    for (const QByteArray &d : {status, QByteArray(), lever, version})
        QVERIFY(mainBoard->sendReply(d, LinkAddress, 7000));
    QTRY_COMPARE(emitted.size(), 3);
    QCOMPARE(emitted[0], qMakePair(int(AllData), status));
    QCOMPARE(emitted[1], qMakePair(int(TxSlider), lever));
    QCOMPARE(emitted[2], qMakePair(int(Version), version));
    const QStringList lines = log.lines();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[1], QStringLiteral("接收到buf的数据 \"\""));
    QVERIFY(lines[2].contains(QString::fromLatin1(lever.toHex(' '))));
}

namespace {
// The datagrams of the table below by name; a name that starts with "~" is
// sent by the stranger.
QByteArray named(const QString &name)
{
    const QString plain = name.startsWith(QLatin1Char('~')) ? name.mid(1) : name;
    const auto byte18 = quint8(plain.right(1).toInt());
    if (plain.startsWith(QLatin1Char('S')))
        return StatusReplyBuilder().setByte(18, byte18).build();
    if (plain.startsWith(QLatin1Char('X')))
        return sealed(TestSwitcher::frame(0xA5, 0xFF, 0x0A, QByteArray::fromHex("01") + char(byte18)));
    const QHash<QString, QByteArray> others{
        {"heartbeat", TestSwitcher::heartbeatReply()},
        {"lever", TestSwitcher::leverReply(1, 64)},
        {"POP", TestSwitcher::popStateReply(2)},
        {"version", TestSwitcher::versionReply(QByteArray(9, '\1'))},
        {"slot", TestSwitcher::streamSlotReply(1, "cam", "rtmp://k")},
        {"short status", TestSwitcher::frame(0xA5, 0xFF, 0x0A).left(19)},
        {"long status", sealed(TestSwitcher::frame(0xA5, 0xFF, 0x0A, QByteArray(1037, '\0')))},
        {"E0 FF 0A", TestSwitcher::frame(0xE0, 0xFF, 0x0A)},
        {"A5 FE 0A", TestSwitcher::frame(0xA5, 0xFE, 0x0A)},
    };
    return others.value(plain);
}
}

void TestDispatch::aReadPassesOnTheNewestStatus_data()
{
    // S<n>: a full status (bytes 16 and 17 = 0A 00); X<n>: code 0A with byte
    // 17 = 01, which the link emits as full status and the hub windows'
    // readers ignore; n goes to byte 18.
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("passedOn");
    QTest::newRow("statuses") << QStringList{"S1", "S2", "S3"} << QStringList{"S3"};
    QTest::newRow("the other replies keep their places")
        << QStringList{"S1", "heartbeat", "S2", "lever", "S3", "POP"} << QStringList{"heartbeat", "lever", "S3", "POP"};
    QTest::newRow("a status before the others stays before them")
        << QStringList{"S1", "heartbeat", "version"} << QStringList{"S1", "heartbeat", "version"};
    QTest::newRow("no other kind is superseded")
        << QStringList{"heartbeat", "heartbeat", "lever", "lever", "POP", "POP", "version", "version", "slot", "slot"}
        << QStringList{"heartbeat", "heartbeat", "lever", "lever", "POP", "POP", "version", "version", "slot", "slot"};
    QTest::newRow("byte 17 set hides no full status") << QStringList{"S1", "X2"} << QStringList{"S1", "X2"};
    QTest::newRow("nor does a full status hide it") << QStringList{"X1", "S2"} << QStringList{"X1", "S2"};
    QTest::newRow("each keeps its newest")
        << QStringList{"S1", "X1", "X2", "S2", "X3", "heartbeat", "S3"} << QStringList{"X3", "heartbeat", "S3"};
    QTest::newRow("what is dropped supersedes nothing")
        << QStringList{"S1", "~S2", "short status", "long status", "E0 FF 0A", "A5 FE 0A"} << QStringList{"S1"};
}

void TestDispatch::aReadPassesOnTheNewestStatus()
{
    QFETCH(QStringList, sent);
    QFETCH(QStringList, passedOn);
    // Time enough for one batch to read them all, however busy the machine.
    link->setReadSliceMs(3600 * 1000);
    LogCapture log;
    // Written before the event loop runs, so all wait for one read.
    for (const QString &name : sent) {
        TestSwitcher *from = name.startsWith(QLatin1Char('~')) ? stranger.get() : mainBoard.get();
        QVERIFY(from->sendReply(named(name), LinkAddress, 7000));
    }
    const QByteArray fence = TestSwitcher::popStateReply(0xEE);
    QVERIFY(mainBoard->sendReply(fence, LinkAddress, 7000));
    QTRY_VERIFY(!emitted.isEmpty() && emitted.last().second == fence);
    emitted.removeLast();

    QStringList got;
    for (const auto &e : emitted) {
        const auto name = std::find_if(sent.begin(), sent.end(), [&](const QString &n) { return named(n) == e.second; });
        got << (name == sent.end() ? QStringLiteral("?") : *name);
    }
    QCOMPARE(got, passedOn);
    // Every datagram read is logged, passed on or not.
    if (kxLink().isDebugEnabled())
        QCOMPARE(log.lines().size(), sent.size() + 1);
}

void TestDispatch::aFloodLeavesTheEventLoopTurns()
{
    // Far more replies than one read takes, all queued before the link
    // reads: a zero-time timer started while the first one is handled runs
    // before the last one is handled, and every reply still comes, in the
    // order sent. The batch is small so that the queue holds four.
    constexpr int batch = 32;
    constexpr int count = 4 * batch;
    askTestQueueRoom(commandSocketOf(link.get()));
    QVERIFY(datagramsATestQueueHolds(numberedHeartbeat(0)) > count);
    link->setReplyBatchSize(batch);
    int handledWhenTimerRan = -1;
    connect(link.get(), &Estrin_workdata::on_signals_heartData, this, [&] {
        if (emitted.size() == 1)
            QTimer::singleShot(0, this, [&] { handledWhenTimerRan = emitted.size(); });
    });
    for (int i = 0; i < count; ++i)
        QVERIFY(mainBoard->sendReply(numberedHeartbeat(i), LinkAddress, 7000));
    QTRY_COMPARE_WITH_TIMEOUT(emitted.size(), count, 20000);
    QTRY_VERIFY(handledWhenTimerRan >= 0);
    QVERIFY2(handledWhenTimerRan > 0 && handledWhenTimerRan < count,
             qPrintable(QString::number(handledWhenTimerRan)));
    for (int i = 0; i < count; ++i) {
        QCOMPARE(emitted[i].first, int(Heart));
        QCOMPARE((quint8(emitted[i].second[17]) << 8) | quint8(emitted[i].second[18]), i);
    }
    // The link still hears what comes after the flood.
    QVERIFY(mainBoard->sendReply(TestSwitcher::heartbeatReply(), LinkAddress, 7000));
    QTRY_COMPARE(emitted.size(), count + 1);
}

namespace {
// The batch size of the batch tests: a queue of the test's room holds more.
constexpr int testBatchSize = 64;
}

void TestDispatch::aBatchReadsAtMostItsSize_data()
{
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QStringList>("batches");
    constexpr int size = testBatchSize;
    QTest::newRow("one less than a batch") << size - 1 << QStringList{"caught up", QString::number(size - 1)};
    // The queue's end is found with the batch full: nothing is left behind.
    QTest::newRow("a batch") << size << QStringList{"caught up", QString::number(size)};
    QTest::newRow("one more than a batch")
        << size + 1 << QStringList{"behind", QString::number(size), "caught up", "1"};
}

// Replies that wait for one read, with time enough: a batch reads as many as
// its size allows, tells how it ended before it passes the first of them
// on, and leaves the rest to the next.
void TestDispatch::aBatchReadsAtMostItsSize()
{
    QFETCH(int, waiting);
    QFETCH(QStringList, batches);
    askTestQueueRoom(commandSocketOf(link.get()));
    QVERIFY(datagramsATestQueueHolds(numberedHeartbeat(0)) > waiting);
    link->setReplyBatchSize(testBatchSize);
    link->setReadSliceMs(3600 * 1000);
    for (int i = 0; i < waiting; ++i)
        QVERIFY(mainBoard->sendReply(numberedHeartbeat(i), LinkAddress, 7000));
    QTRY_COMPARE_WITH_TIMEOUT(emitted.size(), waiting, 20000);
    QCOMPARE(batchesSeen(), batches);
    for (int i = 0; i < waiting; ++i)
        QCOMPARE(emitted[i].second, numberedHeartbeat(i));
}

// A batch whose time ran out before it began, as on a machine that
// descheduled the program, reads one datagram all the same, and the rest
// follows batch after batch: one that read none would hear no more.
void TestDispatch::aBatchBegunPastItsTimeReadsOneDatagram()
{
    link->setReadSliceMs(0);
    constexpr int waiting = 4;
    for (int i = 0; i < waiting; ++i)
        QVERIFY(mainBoard->sendReply(numberedHeartbeat(i), LinkAddress, 7000));
    QTRY_COMPARE(emitted.size(), waiting);
    QCOMPARE(batchesSeen(), (QStringList{"behind", "1", "behind", "1", "behind", "1", "caught up", "1"}));
    for (int i = 0; i < waiting; ++i)
        QCOMPARE(emitted[i].second, numberedHeartbeat(i));
}

void TestDispatch::aBurstIsReadWhole()
{
    // As many of the largest statuses as the queue holds, all come while the
    // window is busy: they wait in the queue and are read in batches, every
    // one logged; of each batch only the newest status is passed on, so the
    // statuses passed on are fewer and in their order, the newest of all
    // last, and the heartbeat reply behind them right after it.
    askTestQueueRoom(commandSocketOf(link.get()));
    const QByteArray largest = StatusReplyBuilder(CommandFrame::MaximumReplySize).build();
    // Room left for the heartbeat reply, which takes less than a status.
    const int count = std::min(500, datagramsATestQueueHolds(largest) - 1);
    QVERIFY2(count >= 16, qPrintable(QString::number(count)));
    LogCapture log;
    QVector<QByteArray> statuses;
    for (int i = 0; i < count; ++i) {
        statuses << StatusReplyBuilder(CommandFrame::MaximumReplySize).setWord(121, quint16(i)).build();
        QVERIFY(mainBoard->sendReply(statuses.last(), LinkAddress, 7000));
    }
    const QByteArray heartbeat = TestSwitcher::heartbeatReply();
    QVERIFY(mainBoard->sendReply(heartbeat, LinkAddress, 7000));
    QTRY_VERIFY_WITH_TIMEOUT(!emitted.isEmpty() && emitted.last().first == Heart, 20000);
    QVERIFY2(emitted.size() >= 2 && emitted.size() <= count,
             qPrintable(QStringLiteral("%1 replies passed on").arg(emitted.size())));
    QCOMPARE(emitted.last(), qMakePair(int(Heart), heartbeat));
    QCOMPARE(emitted[emitted.size() - 2], qMakePair(int(AllData), statuses.last()));
    int after = -1;
    for (int i = 0; i < emitted.size() - 1; ++i) {
        QCOMPARE(emitted[i].first, int(AllData));
        const int at = statuses.indexOf(emitted[i].second, after + 1);
        QVERIFY2(at > after, qPrintable(QStringLiteral("status %1 passed on out of order").arg(i)));
        after = at;
    }
    if (kxLink().isDebugEnabled())
        QCOMPARE(log.lines().size(), count + 1);
}

void TestDispatch::repliesFollowTheTargetsAsTheyChange()
{
    // Sends one heartbeat reply from each board in turn, byte 17 naming it
    // by the last octet of its address, then a fence from a board that is a
    // target; answers which boards were heard.
    auto heardFrom = [&](TestSwitcher *fenceBoard) {
        emitted.clear();
        for (TestSwitcher *board : {mainBoard.get(), stranger.get(), hisBoard.get()}) {
            const char octet = char(board->address().toIPv4Address() & 0xFF);
            board->sendReply(TestSwitcher::frame(0xA5, 0xFF, 0x06, QByteArray(1, octet)), LinkAddress, 7000);
        }
        const QByteArray fence = TestSwitcher::popStateReply(0xEE);
        fenceBoard->sendReply(fence, LinkAddress, 7000);
        QList<int> from;
        if (!QTest::qWaitFor([&] { return !emitted.isEmpty() && emitted.last().second == fence; }, 3000))
            return QList<int>{-1};
        for (const auto &e : emitted)
            if (e.first == Heart)
                from << uint8_t(e.second[17]);
        return from;
    };
    QCOMPARE(heardFrom(mainBoard.get()), (QList<int>{2, 5}));

    // The main board moves to the stranger's address.
    link->setDeviceIp(QByteArray::fromHex("7f000003"), StrangerAddress.toString());
    QCOMPARE(heardFrom(stranger.get()), (QList<int>{3, 5}));

    // The stream board is told to be where the main board was.
    link->setStreamBoardInfo(MainAddress.toString(), "255.0.0.0", "127.0.0.1", "127.0.0.53");
    QCOMPARE(heardFrom(stranger.get()), (QList<int>{2, 3}));

    // An unusable address accepts nothing from its former host.
    link->setMainTarget(QStringLiteral("switcher"), 0xA5, 0xFF);
    QCOMPARE(heardFrom(mainBoard.get()), (QList<int>{2}));
}

void TestDispatch::receivedLogMasksStreamSlots()
{
    const QByteArray url = "rtmp://10.77.0.9/live/streamkey-123";
    LogCapture log;
    QVERIFY(mainBoard->sendReply(TestSwitcher::streamSlotReply(6, "studio", url), LinkAddress, 7000));
    QTRY_COMPARE(emitted.size(), 1);
    QCOMPARE(log.lines().size(), 1);
    const QString line = log.lines().first();
    QVERIFY(line.startsWith(QStringLiteral("接收到buf的数据 \"a5 6c 29 03 e0 ff 01")));
    QVERIFY(line.contains(QStringLiteral("6a 00 06 06 <masked 16 bytes> 23 00 <masked 768 bytes>")));
    QVERIFY(!line.contains(QString::fromLatin1(QByteArray("streamkey").toHex(' '))));
    QVERIFY(!line.contains(QString::fromLatin1(QByteArray("studio").toHex(' '))));
    // The signal still carries the whole record.
    QVERIFY(emitted.first().second.contains(url));
}

void TestDispatch::largestDatagramLogsItsHeadAndLength()
{
    // A 64 KB datagram would otherwise be a 196 KB log line.
    const QByteArray huge = sealed(TestSwitcher::frame(0xA5, 0xFF, 0x0A, QByteArray(65487, '\x11')));
    QCOMPARE(huge.size(), 65507);
    LogCapture log;
    QVERIFY(mainBoard->sendReply(huge, LinkAddress, 7000));
    QTRY_COMPARE(log.lines().size(), 1);
    const QString line = log.lines().first();
    QCOMPARE(line, QStringLiteral("接收到buf的数据 \"%1 ... (65507 bytes)\"")
                       .arg(QString::fromLatin1(huge.left(1056).toHex(' '))));
    QVERIFY(emitted.isEmpty());
}

void TestDispatch::failedBindWarnsOnce()
{
    cleanup();
    QUdpSocket blocker;
    QVERIFY(blocker.bind(QHostAddress(QHostAddress::AnyIPv4), 7000, QUdpSocket::DontShareAddress));
    LogCapture log;
    Estrin_workdata blocked;
    const QStringList warnings = log.linesContaining(QStringLiteral("bind"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QStringLiteral("7000")), qPrintable(warnings.first()));
    QVERIFY2(warnings.first().contains(blocked.findChildren<QUdpSocket *>().last()->errorString()),
             qPrintable(warnings.first()));
    // The link also says so to whoever can tell the operator.
    QVERIFY(!blocked.commandPortError().isEmpty());
    QVERIFY2(warnings.first().contains(blocked.commandPortError()), qPrintable(warnings.first()));
    // A socket with no port has no receive queue to speak of.
    QVERIFY(!log.contains(QStringLiteral("receive queue")));
}

void TestDispatch::linkDeletedByItsOwnReplySlot_data()
{
    QTest::addColumn<QVector<QByteArray>>("replies");
    const QByteArray heartbeat = TestSwitcher::heartbeatReply();
    QTest::newRow("heartbeats") << QVector<QByteArray>{heartbeat, heartbeat, heartbeat};
    QTest::newRow("a status before the others")
        << QVector<QByteArray>{StatusReplyBuilder().build(), heartbeat, TestSwitcher::leverReply(0, 1)};
}

void TestDispatch::linkDeletedByItsOwnReplySlot()
{
    // A window may close (and delete its link) while it applies a reply; the
    // replies read with it and those still pending must not be passed on or
    // read through the deleted link.
    QFETCH(QVector<QByteArray>, replies);
    int handled = 0;
    LogCapture log;
    QPointer<QUdpSocket> socket = commandSocketOf(link.get());
    QVERIFY(socket);
    // Qt goes on using the socket when its readyRead emission returns: it
    // must outlive the link, closed at once, and go once the emission is over.
    bool outlivedTheLink = false;
    for (auto signal : {&Estrin_workdata::on_signals_allData, &Estrin_workdata::on_signals_heartData}) {
        connect(link.get(), signal, this, [&] {
            ++handled;
            link.reset();
            outlivedTheLink = socket && socket->state() == QAbstractSocket::UnconnectedState;
        });
    }
    for (const QByteArray &reply : replies)
        QVERIFY(mainBoard->sendReply(reply, LinkAddress, 7000));
    QTRY_VERIFY(!link);
    // What the deleted link left posted is handled by now.
    deliverPosted();
    QCOMPARE(handled, 1);
    QCOMPARE(emitted.size(), 1);
    QVERIFY(outlivedTheLink);
    QVERIFY(!socket);
    // Reading on through the freed socket shows up as Qt's complaint about it.
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(QStringLiteral("QUdpSocket")), qPrintable(line));
}

void TestDispatch::linkDeletedByItsBatchEndHandler_data()
{
    QTest::addColumn<bool>("readByACaller");
    QTest::newRow("a batch of the socket's readyRead") << false;
    QTest::newRow("a batch a caller has read") << true;
}

void TestDispatch::linkDeletedByItsBatchEndHandler()
{
    // The handler told of a batch's end may close the window, and with it
    // the link: the batch stops there, its replies not passed on, and what
    // still waits is not read through the deleted link.
    QFETCH(bool, readByACaller);
    LogCapture log;
    QPointer<QUdpSocket> socket = commandSocketOf(link.get());
    QVERIFY(socket);
    int told = 0;
    link->setBatchEndHandler([&](bool) {
        link.reset();
        ++told;
    });
    for (int i = 0; i < 3; ++i)
        QVERIFY(mainBoard->sendReply(numberedHeartbeat(i), LinkAddress, 7000));
    if (readByACaller) {
        QVERIFY(waitUntilQueued(socket));
        link->readReplyBatch();
        QVERIFY(!link);
    }
    QTRY_VERIFY(!link);
    deliverPosted();
    QCOMPARE(told, 1);
    QVERIFY(emitted.isEmpty());
    QVERIFY(!socket);
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(QStringLiteral("QUdpSocket")), qPrintable(line));
}

void TestDispatch::aBatchAskedForInAReplySlotReadsNothing_data()
{
    QTest::addColumn<bool>("moreWaiting");
    QTest::addColumn<QStringList>("batches");
    QTest::newRow("a reply waiting") << true << QStringList{"caught up", "1", "behind", "2", "caught up", "1"};
    QTest::newRow("nothing waiting") << false << QStringList{"caught up", "1", "caught up", "2"};
}

// A slot of a reply that asks for a batch now, as a check inside a nested
// event loop would: the batch of the readyRead is not done, so nothing is
// read and the replies keep their order; the handler is told whether
// datagrams wait.
void TestDispatch::aBatchAskedForInAReplySlotReadsNothing()
{
    QFETCH(bool, moreWaiting);
    QFETCH(QStringList, batches);
    link->setReadSliceMs(3600 * 1000);
    QPointer<QUdpSocket> socket = commandSocketOf(link.get());
    QVERIFY(socket);
    const int waiting = moreWaiting ? 4 : 3;
    bool asked = false;
    connect(link.get(), &Estrin_workdata::on_signals_heartData, this, [&] {
        if (std::exchange(asked, true))
            return;
        if (moreWaiting) {
            QVERIFY(mainBoard->sendReply(numberedHeartbeat(3), LinkAddress, 7000));
            QVERIFY(waitUntilQueued(socket));
        }
        link->readReplyBatch();
    });
    for (int i = 0; i < 3; ++i)
        QVERIFY(mainBoard->sendReply(numberedHeartbeat(i), LinkAddress, 7000));
    QTRY_COMPARE(emitted.size(), waiting);
    QVERIFY(asked);
    QCOMPARE(batchesSeen(), batches);
    for (int i = 0; i < waiting; ++i)
        QCOMPARE(emitted[i].second, numberedHeartbeat(i));
}

// The link asks the system for its receive queue as it opens, and says in
// its log when the system grants less, as a stock Linux does.
void TestDispatch::aShortReceiveQueueIsToldOnce()
{
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress(QHostAddress::LocalHost), 0));
    probe.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, Estrin_workdata::ReceiveBufferBytes);
    const int granted = probe.socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
    LogCapture log;
    Estrin_workdata second;
    const QStringList told = log.linesContaining(QStringLiteral("receive queue"));
    QCOMPARE(commandSocketOf(&second)->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt(), granted);
    if (granted >= Estrin_workdata::ReceiveBufferBytes) {
        QCOMPARE(told, QStringList());
        return;
    }
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("UDP port 7000: the system grants a receive queue of %1 bytes, "
                                                  "less than the %2 asked for")
                                       .arg(granted)
                                       .arg(Estrin_workdata::ReceiveBufferBytes)),
             qPrintable(told.first()));
}

void TestDispatch::twoLinksShareThePortSilently()
{
    // A direct-link window and its PIP marker each hold a link on port 7000.
    // What a short receive queue makes them say is not about the port.
    LogCapture log;
    Estrin_workdata second;
    Estrin_workdata third;
    for (const QString &line : log.lines())
        QVERIFY2(line.contains(QStringLiteral(": the system grants a receive queue of ")), qPrintable(line));
    QCOMPARE(second.commandPortError(), QString());
    QCOMPARE(third.commandPortError(), QString());
}

void TestDispatch::signalsCarryTheDatagramAsBy()
{
    // Connections by name rely on the signal order and the parameter name.
    const QMetaObject &meta = Estrin_workdata::staticMetaObject;
    QCOMPARE(meta.methodOffset(), SWITCHER_DATA::staticMetaObject.methodOffset() + 2);
    const QStringList expected = {"on_signals_allData(QByteArray)", "on_signals_tx_sliderData(QByteArray)",
                                  "on_signals_pop_stateData(QByteArray)", "on_signals_version_stateData(QByteArray)",
                                  "on_signals_heartData(QByteArray)", "on_signals_StreamData(QByteArray)",
                                  "ReceiveData()"};
    QStringList own;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        own << QString::fromLatin1(meta.method(i).methodSignature());
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            QCOMPARE(meta.method(i).parameterNames(), QList<QByteArray>({"by"}));
    }
    QCOMPARE(own, expected);
}

QTEST_GUILESS_MAIN(TestDispatch)
#include "tst_dispatch.moc"
