#include "commandname.h"
#include "logcapture.h"
#include "modalboxcloser.h"
#include "netnamespace.h"
#include "printedframe.h"
#include "privatenetwork.h"
#include "statusreplybuilder.h"
#include "switcherstate.h"
#include "testswitcher.h"

#include <QMessageBox>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>
#include <QUdpSocket>

#include <unistd.h>

namespace {
// The switcher has a loopback address of its own, apart from the client's, so sender checks can
// tell the two ends apart. It is also the default address of TestSwitcher, which tests here rely
// on when they construct one without arguments.
const QHostAddress switcherAddress(QStringLiteral("127.0.0.2"));
const QHostAddress clientAddress(QStringLiteral("127.0.0.1"));

QByteArray hexBytes(const char *text)
{
    // The spaces only group the bytes for the reader: "dc 05" becomes the two bytes 0xDC and 0x05.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The discovery frame a PC sends, laid out by hand: Sunday 31.12.2023 23:59:58.
QByteArray scanFrame()
{
    // The length 0x1B is 27 bytes in all. Behind the code 0xFF at byte 16 stand seven bytes whose
    // hex digits read as decimal: year 23, month 12, day 31, weekday 07, then 23, 59, 58. The
    // bytes up to there add up to 0x04ED, sent as ed 04.
    return hexBytes("a5 6c 1b 00 81 ff 01 00 00 00 00 00 00 00 00 00 ff 23 12 31 07 23 59 58 ed 04 ae");
}

// Builds a command on the address bytes A5 FF. The parameters start at byte 17; without them the
// frame is 20 bytes long.
QByteArray request(quint8 code, const QByteArray &params = {})
{
    return TestSwitcher::frame(0xA5, 0xFF, code, params);
}

// The fields a following switcher keeps: PGM, PVW, transition type, its
// effect, fade to black.
QByteArray stateOf(const QByteArray &status)
{
    // The empty array in front makes each + append a byte; without it the first two chars would be
    // added as integers. The status must reach at least to byte 41, as at() does not allow an
    // index beyond the end.
    return QByteArray() + status.at(18) + status.at(19) + status.at(29) + status.at(30) + status.at(41);
}

// "net:[inode]" of a process, or empty when it cannot be read.
QByteArray networkNamespaceOf(const QString &process)
{
    // readlink() writes no terminating zero and returns the length, or -1 on failure. The result
    // is therefore built from that length, and a failure gives the empty array callers test for.
    char target[64] = {};
    const QByteArray link = QStringLiteral("/proc/%1/ns/net").arg(process).toLatin1();
    const ssize_t n = readlink(link.constData(), target, sizeof target - 1);
    return n > 0 ? QByteArray(target, int(n)) : QByteArray();
}

// Reads a discovery reply the way the program's discovery side does: the
// third piece between 0xFF bytes, cut at the first '-', minus its first byte.
QByteArray storedName(const QByteArray &reply)
{
    // In a reply the 0xFF bytes at 5 and 16 end the first two pieces, so the third starts at byte
    // 17 with a zero and then the name. For "KX-Travix-4K" it is cut at the first '-' to a zero
    // and "KX", and mid(1) drops the zero.
    const QList<QByteArray> pieces = reply.split(char(0xFF));
    if (pieces.size() < 3)
        return {};
    return pieces.at(2).split('-').first().mid(1);
}

// Receives the next datagram on a socket, or an empty one after the timeout.
QNetworkDatagram nextDatagram(QUdpSocket &socket, int timeoutMs = 3000)
{
    // Waiting here runs the event loop, which is what lets a switcher living in the same thread
    // read its socket and send the answer. After a timeout the returned datagram is invalid and
    // its data empty, so a comparison with an expected answer fails.
    if (!socket.hasPendingDatagrams() && !QTest::qWaitFor([&] { return socket.hasPendingDatagrams(); }, timeoutMs))
        return {};
    return socket.receiveDatagram();
}

// Checks what holds for a frame whatever its code: header, length, sum and end byte. It does its
// own arithmetic instead of calling TestSwitcher::checksum(), so an error there cannot hide
// itself. A failed check returns from this helper only: the test is marked failed, but the caller
// runs on.
void verifyEnvelope(const QByteArray &frame)
{
    const int n = frame.size();
    // The shortest frame has 17 bytes up to and including the code, two of sum and the end byte.
    // Checking this first keeps the indexes below inside the frame.
    QVERIFY(n >= 20);
    QCOMPARE(quint8(frame[0]), quint8(0xA5));
    QCOMPARE(quint8(frame[1]), quint8(0x6C));
    // The length counts the whole frame, low byte first: 809 bytes are 0x0329, sent as 29 03.
    QCOMPARE(quint8(frame[2]) | quint8(frame[3]) << 8, n);
    quint32 sum = 0;
    // The sum covers everything before its own two bytes, header and length included, and keeps
    // its low 16 bits. For the CUT frame in knownFrames_data() it is 0x034D, sent as 4d 03.
    for (int i = 0; i < n - 3; ++i)
        sum += quint8(frame[i]);
    QCOMPARE(quint8(frame[n - 3]) | quint8(frame[n - 2]) << 8, int(sum & 0xFFFF));
    QCOMPARE(quint8(frame[n - 1]), quint8(0xAE));
}
// Status bytes by offset and value.
using StatusBytes = QVector<QPair<int, int>>;
} // namespace

// Lets the type be a test data column. It stands outside the unnamed namespace because the macro
// specialises a Qt template, which has to be done at global scope.
Q_DECLARE_METATYPE(StatusBytes)

class TestTestSwitcher : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data before the slot of the same name, then runs that slot
    // once for each row. The columns added there must match the QFETCH lines in name and type.
    void knownFrames_data();
    void knownFrames();
    void replyLayouts_data();
    void replyLayouts();
    void defaultDiscoveryReplyIsStoredAsBrand();
    void statusBuilderPlacesFields();
    void recordsFramesInArrivalOrder();
    void markerComesAfterAllSentBefore_data();
    void markerComesAfterAllSentBefore();
    void answersAsConfigured_data();
    void answersAsConfigured();
    void servesALinkSharingPort7000();
    void followsCommands_data();
    void followsCommands();
    void followingKeepsToTheStatusItHas();
    void keepsWhatCommandsSet_data();
    void keepsWhatCommandsSet();
    void namesCommands_data();
    void namesCommands();
    void printedLinesReadBack();
    void runsInANetworkOfItsOwn();
    void closesMessageBoxes();
    void logCaptureNestsAndChains();
    void programAnswersAcrossNamespaces();
};

// The expected side is written out in full, sum included, so frame() is compared with bytes it had
// no part in making.
void TestTestSwitcher::knownFrames_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("CUT to A5 FF") << TestSwitcher::frame(0xA5, 0xFF, 0x83)
        << hexBytes("a5 6c 14 00 a5 ff 01 00 00 00 00 00 00 00 00 00 83 4d 03 ae");
    QTest::newRow("heartbeat reply") << TestSwitcher::heartbeatReply()
        << hexBytes("a5 6c 14 00 a5 ff 01 00 00 00 00 00 00 00 00 00 06 d0 02 ae");
    // 1500 is 0x05DC and travels as dc 05. The two parameter bytes raise the length from 0x14 to
    // 0x16 and the sum to 0x041A.
    QTest::newRow("16-bit 1500 low first") << TestSwitcher::frame(0xA5, 0xFF, 0x6D, hexBytes("dc 05"))
        << hexBytes("a5 6c 16 00 a5 ff 01 00 00 00 00 00 00 00 00 00 6d dc 05 1a 04 ae");
}

void TestTestSwitcher::knownFrames()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    // Compared as spaced hex so that a failure prints readable bytes.
    QCOMPARE(built.toHex(' '), expected.toHex(' '));
}

void TestTestSwitcher::replyLayouts_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("address");   // bytes 4, 5
    QTest::addColumn<int>("code");             // byte 16
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("content");   // expected bytes at offset

    // Byte 14 holds the model and byte 16 the code 0xFF, the name starts at byte 18 and another
    // 0xFF closes it: 18 + 13 + 1 bytes, then the sum and end byte, make 35.
    QTest::newRow("discovery") << TestSwitcher::discoveryReply(0x28, "KX-Travix-Kel") << 35 << hexBytes("a5 ff")
        << 0xFF << 14 << hexBytes("28 00 ff 00") + "KX-Travix-Kel" + char(0xFF);
    // Direction and position stand at bytes 18 and 19. Byte 17 before them is not compared, though
    // it counts in the size: 20 + 3.
    QTest::newRow("lever") << TestSwitcher::leverReply(1, 127) << 23 << hexBytes("a5 ff") << 0x82 << 18
        << hexBytes("01 7f");
    QTest::newRow("pop state") << TestSwitcher::popStateReply(2) << 22 << hexBytes("a5 ff") << 0x6F << 18
        << hexBytes("02");
    QTest::newRow("version") << TestSwitcher::versionReply(hexBytes("01 02 03 04 05 06 07 08 09")) << 35
        << hexBytes("a5 ff") << 0x49 << 23 << hexBytes("01 02 03 04 05 06 07 08 09");
    // The nine version bytes have a fixed place, so a shorter version is filled up with zeros and
    // the size stays 35.
    QTest::newRow("short version is padded") << TestSwitcher::versionReply(hexBytes("07")) << 35
        << hexBytes("a5 ff") << 0x49 << 23 << hexBytes("07 00 00 00 00 00 00 00 00");
    // From byte 17: a zero, the slot, the name length 4, the name in a field of 16, then the URL
    // length 10 as 0a 00, low byte first, and the URL in a field of 768. That is 17 + 3 + 16 + 2 +
    // 768 + 3 = 809 bytes, however short the texts are.
    QTest::newRow("stream slot") << TestSwitcher::streamSlotReply(3, "live", "rtmp://a/b") << 809
        << hexBytes("e0 ff") << 0x6A << 17
        << hexBytes("00 03 04") + QByteArray("live").leftJustified(16, '\0') + hexBytes("0a 00") + "rtmp://a/b";
    // Too long texts are cut to their fields, and the lengths tell what was kept: 0x10 for 16 of
    // 20 name bytes, 00 03 for 768 of 800 URL bytes. The comparison starts at the name length,
    // byte 19.
    QTest::newRow("stream slot, long fields cut") << TestSwitcher::streamSlotReply(7, QByteArray(20, 'n'),
                                                                                  QByteArray(800, 'u'))
        << 809 << hexBytes("e0 ff") << 0x6A << 19
        << hexBytes("10") + QByteArray(16, 'n') + hexBytes("00 03") + QByteArray(768, 'u');
}

void TestTestSwitcher::replyLayouts()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, size);
    QFETCH(QByteArray, address);
    QFETCH(int, code);
    QFETCH(int, offset);
    QFETCH(QByteArray, content);
    verifyEnvelope(reply);
    QCOMPARE(reply.size(), size);
    QCOMPARE(reply.mid(4, 2).toHex(' '), address.toHex(' '));
    QCOMPARE(quint8(reply[6]), quint8(0x01));
    QCOMPARE(int(quint8(reply[16])), code);
    // Only as many bytes as the row gives are compared, so a row can check one part of a long
    // frame.
    QCOMPARE(reply.mid(offset, content.size()).toHex(' '), content.toHex(' '));
}

void TestTestSwitcher::defaultDiscoveryReplyIsStoredAsBrand()
{
    // The device list labels a model 0x69 record "KX-Travix-4K: "; it only
    // has to be stored, which needs "KX" in the part before the first '-'.
    const QByteArray reply = TestSwitcher::discoveryReply();
    QCOMPARE(quint8(reply[14]), quint8(0x69));
    QCOMPARE(storedName(reply), QByteArray("KX"));
    // The frame carries the whole name; the cut at the '-' happens on the reading side alone.
    QCOMPARE(reply.mid(18, 12), QByteArray("KX-Travix-4K"));
}

void TestTestSwitcher::statusBuilderPlacesFields()
{
    // The trailer is the five bytes before the sum: in this 153-byte status bytes 145 to 149, with
    // the sum at 150 and 151 and the end byte at 152. Setting byte 150 must therefore have no
    // effect.
    const QByteArray status = StatusReplyBuilder()
                                  .setByte(18, 3)
                                  .setWord(47, 300)
                                  .setTrailer(0x12, 0x0C, 0x00, 0x05, 0x93)
                                  .setByte(150, 0x77) // the checksum's: ignored
                                  .setByte(2000, 1)   // outside: ignored
                                  .build();
    verifyEnvelope(status);
    QCOMPARE(status.size(), 153);
    // The code 0x0A, the mark at byte 17 left at zero, PGM 3 and an unset PVW.
    QCOMPARE(status.mid(16, 4).toHex(' '), QByteArray("0a 00 03 00"));
    // Words in the status stand high byte first, 300 as 01 2c, the other way round from the length
    // and the sum.
    QCOMPARE(status.mid(47, 2).toHex(' '), QByteArray("01 2c"));
    QCOMPARE(status.mid(145, 5).toHex(' '), QByteArray("12 0c 00 05 93"));

    // A length beyond the maximum is reduced to it. The trailer moves with the end of the frame:
    // its last byte is the fourth from the end, here 1062.
    const QByteArray largest = StatusReplyBuilder(5000).setTrailerByte(4, 0xAB).build();
    verifyEnvelope(largest);
    QCOMPARE(largest.size(), StatusReplyBuilder::maxLength);
    QCOMPARE(quint8(largest[1066 - 4]), quint8(0xAB));

    // A crafted mark survives; the envelope is still made right.
    const QByteArray marked = TestSwitcher::statusReply({{17, 0x01}});
    verifyEnvelope(marked);
    QCOMPARE(quint8(marked[17]), quint8(0x01));
}

void TestTestSwitcher::recordsFramesInArrivalOrder()
{
    TestSwitcher switcher;
    QVERIFY2(switcher.isBound(), qPrintable(switcher.errorString()));
    // Otherwise the answer to the 0x06 frame below would be the first datagram waiting at the
    // client, in front of the crafted reply read later.
    switcher.setAnswersHeartbeat(false);
    QUdpSocket client;
    // Port 0 lets the system pick a free port, which the recorded sender port is then compared
    // with.
    QVERIFY(client.bind(clientAddress, 0));

    // The three loose bytes are no frame. They must still be recorded, in their place in the
    // order, and codes() gives -1 for them.
    const QList<QByteArray> sent = {request(0x83), hexBytes("01 02 03"), request(0x06), request(0x83)};
    for (const QByteArray &datagram : sent)
        QCOMPARE(client.writeDatagram(datagram, switcherAddress, 7000), qint64(datagram.size()));
    QVERIFY(switcher.waitForFrames(sent.size()));

    const QVector<ReceivedFrame> frames = switcher.frames();
    QCOMPARE(frames.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i) {
        QCOMPARE(frames[i].bytes, sent[i]);
        QCOMPARE(frames[i].sender, clientAddress);
        QCOMPARE(frames[i].senderPort, client.localPort());
    }
    QCOMPARE(switcher.codes(), QVector<int>({0x83, -1, 0x06, 0x83}));
    QCOMPARE(switcher.framesWithCode(0x83).size(), 2);
    // A timeout of zero is enough, as frames that are already recorded count.
    QVERIFY(switcher.waitForFrameWithCode(0x06, 0));

    // Crafted replies go back to where the frames came from.
    QVERIFY(switcher.replyToLastSender(TestSwitcher::popStateReply(1)));
    QCOMPARE(nextDatagram(client).data(), TestSwitcher::popStateReply(1));

    // The code 0x83 was recorded twice before, so not finding it afterwards shows that the earlier
    // frames are really gone.
    switcher.clear();
    QVERIFY(switcher.frames().isEmpty());
    QVERIFY(!switcher.waitForFrameWithCode(0x83, 0));
}

void TestTestSwitcher::markerComesAfterAllSentBefore_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("sentTo");
    QTest::newRow("one address") << "127.0.0.2" << "127.0.0.2";
    // Bound to every address, the switcher is reached at an address other than the one it was
    // given.
    QTest::newRow("every address") << "0.0.0.0" << "127.0.0.1";
}

// Frames written just before the marker, the event loop not run between,
// are there when it arrives; the marker is not recorded, and heartbeats do
// not count as sent.
void TestTestSwitcher::markerComesAfterAllSentBefore()
{
    QFETCH(QString, bound);
    QFETCH(QString, sentTo);
    // The braces matter: with round brackets this line would declare a function with a parameter
    // called bound, not a switcher.
    TestSwitcher switcher{QHostAddress(bound)};
    QVERIFY2(switcher.isBound(), qPrintable(switcher.errorString()));
    switcher.setAnswersHeartbeat(false);
    QUdpSocket client;
    QVERIFY(client.bind(clientAddress, 0));

    // The marker has arrived by the time this returns, so the empty list on the next line shows
    // that markers are not recorded.
    QVERIFY(switcher.nothingSent());
    QVERIFY(switcher.frames().isEmpty());
    // A heartbeat is recorded but does not count as sent.
    client.writeDatagram(request(0x06), QHostAddress(sentTo), 7000);
    QVERIFY(switcher.nothingSent());

    // The parameter numbers the frames from 0 to 19, so the last one can be told by its value.
    for (int i = 0; i < 20; ++i)
        client.writeDatagram(request(0x80, QByteArray(1, char(i))), QHostAddress(sentTo), 7000);
    QVERIFY(switcher.receiveAllSent());
    // The 21 are the heartbeat and the 20 frames; framesBeforeMarker() leaves the heartbeat out.
    QCOMPARE(switcher.frames().size(), 21);
    QCOMPARE(switcher.framesBeforeMarker().size(), 20);
    QCOMPARE(switcher.framesBeforeMarker().last().byteAt(17), 19);
    QVERIFY(!switcher.nothingSent());

    switcher.clear();
    // Nothing waits for this frame explicitly: nothingSent() has to fetch it by its own marker
    // before it can say false.
    client.writeDatagram(request(0x83), QHostAddress(sentTo), 7000);
    QVERIFY(!switcher.nothingSent());
    QCOMPARE(switcher.codes(), QVector<int>({0x83}));
}

void TestTestSwitcher::answersAsConfigured_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("heartbeat");
    QTest::addColumn<bool>("fullState");
    QTest::addColumn<bool>("discovery");
    QTest::addColumn<QByteArray>("expected"); // empty: no answer

    // The same bytes are given to setStatus() in the test, as a full-state request is answered
    // with exactly the datagram set. Keep the two places alike.
    const QByteArray status = TestSwitcher::statusReply({{18, 4}, {19, 9}});
    const QByteArray kel = TestSwitcher::discoveryReply(0x28, "KX-Travix-Kel");
    QTest::newRow("heartbeat") << request(0x06) << true << true << true << TestSwitcher::heartbeatReply();
    QTest::newRow("heartbeat off") << request(0x06) << false << true << true << QByteArray();
    QTest::newRow("full state") << request(0x0A) << true << true << true << status;
    QTest::newRow("full state off") << request(0x0A) << true << false << true << QByteArray();
    QTest::newRow("scan") << scanFrame() << true << true << true << kel;
    QTest::newRow("scan off") << scanFrame() << true << true << false << QByteArray();
    // It carries the code 0xFF like a scan does, so the code alone must not decide. A switcher
    // that answered replies would also answer other switchers.
    QTest::newRow("a discovery reply is no scan") << kel << true << true << true << QByteArray();
    QTest::newRow("a command gets no answer") << request(0x83) << true << true << true << QByteArray();
}

void TestTestSwitcher::answersAsConfigured()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, heartbeat);
    QFETCH(bool, fullState);
    QFETCH(bool, discovery);
    QFETCH(QByteArray, expected);

    TestSwitcher switcher;
    QVERIFY(switcher.isBound());
    switcher.setAnswersHeartbeat(heartbeat);
    switcher.setAnswersFullState(fullState);
    switcher.setAnswersDiscovery(discovery);
    // The answers depend on these settings, so they are made before anything is sent.
    switcher.setModelId(0x28);
    switcher.setDeviceName("KX-Travix-Kel");
    switcher.setStatus(TestSwitcher::statusReply({{18, 4}, {19, 9}}));

    QUdpSocket client;
    QVERIFY(client.bind(clientAddress, 0));
    client.writeDatagram(sent, switcherAddress, 7000);
    // A probe the switcher always answers comes back behind any answer to
    // the frame under test, so "no answer" needs no waiting on the clock.
    const QByteArray probe = heartbeat ? request(0x06) : request(0x0A);
    // A row must leave the heartbeat or the full state switched on: the probe uses the heartbeat
    // when that is on, and the full state otherwise. With both off the test would wait for an
    // answer that does not come.
    const QByteArray probeAnswer = heartbeat ? TestSwitcher::heartbeatReply() : switcher.status();
    client.writeDatagram(probe, switcherAddress, 7000);

    const QNetworkDatagram first = nextDatagram(client);
    if (!expected.isEmpty()) {
        QCOMPARE(first.data().toHex(' '), expected.toHex(' '));
        QCOMPARE(first.senderAddress(), switcherAddress);
        QCOMPARE(first.senderPort(), 7000);
        // In the heartbeat row frame and probe are the same request, so two equal answers have to
        // arrive, not one.
        QCOMPARE(nextDatagram(client).data(), probeAnswer);
    } else {
        // The probe's answer coming first means that the frame under test got none.
        QCOMPARE(first.data().toHex(' '), probeAnswer.toHex(' '));
    }
    // Recording does not depend on answering: the frame is there in the rows without an answer
    // too.
    QCOMPARE(switcher.frames().first().bytes, sent);
}

void TestTestSwitcher::servesALinkSharingPort7000()
{
    // The program's command socket binds port 7000 on every address, as the
    // switchers do; two switchers on their own loopback addresses share it.
    QUdpSocket link;
    // Sharing has to be allowed for the port to be bound by several sockets at once. Frames to a
    // switcher's own address reach that switcher, as its binding is more specific than this one.
    QVERIFY(link.bind(QHostAddress(QHostAddress::AnyIPv4), 7000,
                      QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    TestSwitcher main;
    TestSwitcher second(QHostAddress(QStringLiteral("127.0.0.4")));
    QVERIFY(main.isBound() && second.isBound());
    // Gives this switcher an answer that can be told from the other's.
    second.setStatus(TestSwitcher::statusReply({{18, 3}}));

    link.writeDatagram(request(0x06), switcherAddress, 7000);
    link.writeDatagram(request(0x0A), second.address(), 7000);
    QVERIFY(main.waitForFrames(1) && second.waitForFrames(1));
    QCOMPARE(main.frames().first().senderPort, quint16(7000));

    // Two sockets answer, so the order of arrival is not fixed and a set is compared. Were an
    // answer missing or doubled, the set would lack a member.
    QSet<QByteArray> answers;
    for (int i = 0; i < 2; ++i)
        answers.insert(nextDatagram(link).data());
    QCOMPARE(answers, QSet<QByteArray>({TestSwitcher::heartbeatReply(), second.status()}));
    // Each switcher saw just the frame sent to its address, though both share the port.
    QCOMPARE(main.codes(), QVector<int>({0x06}));
    QCOMPARE(second.codes(), QVector<int>({0x0A}));
    QVERIFY(!link.hasPendingDatagrams());
}

void TestTestSwitcher::followsCommands_data()
{
    QTest::addColumn<QList<QByteArray>>("commands");
    QTest::addColumn<int>("answers");
    QTest::addColumn<QByteArray>("state"); // PGM, PVW, transition, effect, FTB afterwards

    const QByteArray cut = request(0x83);
    const QByteArray ftb = request(0x85);
    // Switched on: input 1 on program, 2 on preview, MIX, no fade to black.
    QTest::newRow("PGM") << QList<QByteArray>{request(0x80, hexBytes("03"))} << 1 << hexBytes("03 02 01 00 00");
    QTest::newRow("PVW") << QList<QByteArray>{request(0x81, hexBytes("04"))} << 1 << hexBytes("01 04 01 00 00");
    QTest::newRow("CUT swaps") << QList<QByteArray>{cut} << 1 << hexBytes("02 01 01 00 00");
    QTest::newRow("AUTO swaps") << QList<QByteArray>{request(0x84)} << 1 << hexBytes("02 01 01 00 00");
    // PGM 3 and PVW 9 are set first, then CUT exchanges them. Each of the three commands changes
    // the status, so there are three answers.
    QTest::newRow("PGM, PVW, CUT") << QList<QByteArray>{request(0x80, hexBytes("03")), request(0x81, hexBytes("09")), cut}
                                   << 3 << hexBytes("09 03 01 00 00");
    QTest::newRow("FTB on") << QList<QByteArray>{ftb} << 1 << hexBytes("01 02 01 00 01");
    // The command carries no value and toggles, so the second one restores the state but is
    // answered as well.
    QTest::newRow("FTB on and off") << QList<QByteArray>{ftb, ftb} << 2 << hexBytes("01 02 01 00 00");
    QTest::newRow("FADE") << QList<QByteArray>{request(0x8E)} << 1 << hexBytes("01 02 02 00 00");
    // The 4K edition names the group; its byte (first effect 30, plus one) is the effect.
    QTest::newRow("4K effect group 3") << QList<QByteArray>{request(0x92, hexBytes("76"))} << 1
                                       << hexBytes("01 02 04 1f 00");
    // The other models send WIPE first, then the wipe code.
    QTest::newRow("wipe DOWN") << QList<QByteArray>{request(0x8F), request(0x92, hexBytes("29"))} << 1
                               << hexBytes("01 02 04 06 00");
    // MIX sets the transition back to 1 and the effect to 0, so nothing remains of the effect
    // chosen before.
    QTest::newRow("MIX after an effect leaves none current")
        << QList<QByteArray>{request(0x92, hexBytes("7d")), request(0x8D)} << 2 << hexBytes("01 02 01 00 00");
    // A lever stroke runs the transition when it reaches its end (128), as
    // AUTO does; on its way it changes nothing and is not answered.
    const QByteArray leverOnItsWay = request(0x82, hexBytes("00 7e"));
    QTest::newRow("T-bar on its way") << QList<QByteArray>{request(0x82, hexBytes("00 01")), leverOnItsWay} << 0
                                      << hexBytes("01 02 01 00 00");
    QTest::newRow("T-bar stroke to its end swaps")
        << QList<QByteArray>{request(0x82, hexBytes("00 01")), leverOnItsWay, request(0x82, hexBytes("00 80"))} << 1
        << hexBytes("02 01 01 00 00");
    // The first frame ends a stroke and swaps. The next starts the way back in direction 1 and
    // changes nothing, and the last ends it and swaps again: two answers for three frames, and the
    // sources are back where they began.
    QTest::newRow("T-bar stroke back swaps again")
        << QList<QByteArray>{request(0x82, hexBytes("00 80")), request(0x82, hexBytes("01 01")),
                             request(0x82, hexBytes("01 80"))}
        << 2 << hexBytes("01 02 01 00 00");
    // The lever needs both direction and position. The single byte 0x80 is the direction here and
    // must not be taken for the end position.
    QTest::newRow("T-bar without its position") << QList<QByteArray>{request(0x82, hexBytes("80"))} << 0
                                                << hexBytes("01 02 01 00 00");
    QTest::newRow("PGM without its source") << QList<QByteArray>{request(0x80)} << 0 << hexBytes("01 02 01 00 00");
    // Commands whose effect the status has no byte for, and the CH3 fader of
    // the further models, are not answered.
    QTest::newRow("what is not kept leaves it")
        << QList<QByteArray>{request(0x8F), request(0xD9, hexBytes("6b 01")), request(0x6B, hexBytes("01")),
                             request(0xDD), request(0xB8, hexBytes("02 4b"))}
        << 0 << hexBytes("01 02 01 00 00");
}

void TestTestSwitcher::followsCommands()
{
    QFETCH(QList<QByteArray>, commands);
    QFETCH(int, answers);
    QFETCH(QByteArray, state);

    TestSwitcher switcher;
    QVERIFY(switcher.isBound());
    switcher.setFollowsCommands(true);
    // The rows count from the switched-on state, so it is set before any command is sent.
    switcher.setStatus(SwitcherState::initialStatus());
    QUdpSocket client;
    QVERIFY(client.bind(clientAddress, 0));
    for (const QByteArray &command : commands)
        client.writeDatagram(command, switcherAddress, 7000);
    // The heartbeat comes back last, behind every answer to a command.
    client.writeDatagram(request(0x06), switcherAddress, 7000);

    QList<QByteArray> replies;
    // Collects answers until the heartbeat's. A status carries the code 0x0A and cannot be
    // mistaken for it, and a timeout gives an invalid datagram, which ends the loop as a failure.
    for (;;) {
        const QNetworkDatagram datagram = nextDatagram(client);
        QVERIFY2(datagram.isValid(), "an answer is missing");
        if (datagram.data() == TestSwitcher::heartbeatReply())
            break;
        replies << datagram.data();
    }
    // Counting the answers also catches one that was sent for a command that changed nothing.
    QCOMPARE(replies.size(), answers);
    const QByteArray status = switcher.status();
    verifyEnvelope(status);
    QCOMPARE(stateOf(status).toHex(' '), state.toHex(' '));
    // Each answer is the whole status as it stood after its command.
    if (answers > 0)
        QCOMPARE(replies.last(), status);
}

void TestTestSwitcher::followingKeepsToTheStatusItHas()
{
    // A crafted short status lacks the fields beyond its data: nothing is
    // written past it, and the frame stays whole.
    QByteArray shortStatus = StatusReplyBuilder(30).setByte(18, 5).setByte(19, 6).build();
    QVERIFY(SwitcherState::follow(request(0x83), shortStatus));
    // Fade to black is kept at byte 41, which a 30-byte status does not have. The command still
    // counts as followed.
    QVERIFY(SwitcherState::follow(request(0x85), shortStatus));
    QCOMPARE(shortStatus.size(), 30);
    verifyEnvelope(shortStatus);
    QCOMPARE(shortStatus.mid(18, 2).toHex(' '), QByteArray("06 05"));

    // This frame has no data at all: its sum stands at bytes 17 and 18, so a PGM written to byte
    // 18 would damage the sum.
    QByteArray tiny = TestSwitcher::frame(0xA5, 0xFF, 0x0A);
    const QByteArray before = tiny;
    QVERIFY(SwitcherState::follow(request(0x80, hexBytes("02")), tiny));
    QCOMPARE(tiny, before);

    // A runt is no command at all.
    QByteArray status = SwitcherState::initialStatus();
    // The code at byte 16 is still there, but the sum and end byte are cut off. A frame like that
    // must be refused and leave the status alone.
    QVERIFY(!SwitcherState::follow(request(0x83).left(17), status));
    QCOMPARE(status, SwitcherState::initialStatus());
}

void TestTestSwitcher::keepsWhatCommandsSet_data()
{
    QTest::addColumn<QList<QByteArray>>("commands");
    QTest::addColumn<StatusBytes>("expected"); // byte, value; -1 .. -5 the trailer's b0 .. b4

    // Builds a command on the address bytes E0 FF, where some codes mean something else than on A5
    // FF.
    const auto stream = [](quint8 code, const char *params) {
        return TestSwitcher::frame(0xE0, 0xFF, code, hexBytes(params));
    };
    QTest::newRow("RATE") << QList<QByteArray>{request(0xB1, hexBytes("02"))} << StatusBytes{{52, 2}};
    QTest::newRow("STILL on") << QList<QByteArray>{request(0xCF)} << StatusBytes{{51, 1}};
    QTest::newRow("STILL on and off") << QList<QByteArray>{request(0xCF), request(0xCF)} << StatusBytes{{51, 0}};
    QTest::newRow("mute on and off") << QList<QByteArray>{request(0xD6), request(0xD6)} << StatusBytes{{56, 0}};
    // Unlike STILL, whose byte is 1 when on, a mute is kept as 0xFF.
    QTest::newRow("mute on") << QList<QByteArray>{request(0xD6)} << StatusBytes{{56, 0xFF}};
    // One picture function at a time.
    QTest::newRow("POP on turns PIP off")
        << QList<QByteArray>{request(0x86, hexBytes("01")), request(0xA7, hexBytes("01"))}
        << StatusBytes{{42, 0}, {58, 1}};
    // Only switching a function on turns the others off; switching one off leaves a running one as
    // it is.
    QTest::newRow("luma off leaves PIP on")
        << QList<QByteArray>{request(0x86, hexBytes("01")), request(0x8B, hexBytes("00"))}
        << StatusBytes{{42, 1}, {68, 0}};
    QTest::newRow("pattern on turns the chroma key off")
        << QList<QByteArray>{request(0x8C, hexBytes("01")), request(0xDA, hexBytes("01"))}
        << StatusBytes{{69, 0}, {75, 1}};
    // 16-bit values come low byte first and are kept high byte first.
    QTest::newRow("PIP H position") << QList<QByteArray>{request(0xA0, hexBytes("e8 03"))}
                                    << StatusBytes{{47, 0x03}, {48, 0xE8}, {64, 0}, {65, 0}};
    // With window 2 chosen, a PIP position is kept in both places, the PIP's own at 49 and 50 and
    // the POP's at 66 and 67. Without that choice, as in the row above, the POP's bytes stay zero.
    QTest::newRow("POP window 2 is placed as the PIP")
        << QList<QByteArray>{request(0xA8, hexBytes("02")), request(0xA1, hexBytes("2c 01"))}
        << StatusBytes{{59, 2}, {49, 0x01}, {50, 0x2C}, {66, 0x01}, {67, 0x2C}};
    QTest::newRow("POP V position") << QList<QByteArray>{request(0xAD, hexBytes("2c 01"))}
                                    << StatusBytes{{66, 0x01}, {67, 0x2C}, {49, 0}, {50, 0}};
    // The chroma level of the colour keyed.
    QTest::newRow("chroma level on green") << QList<QByteArray>{request(0x99, hexBytes("28"))}
                                           << StatusBytes{{74, 0x28}, {73, 0}};
    // Code 0x98 chooses the colour keyed, and the same level command then lands in byte 73 instead
    // of 74.
    QTest::newRow("chroma level on blue")
        << QList<QByteArray>{request(0x98, hexBytes("01")), request(0x99, hexBytes("28"))}
        << StatusBytes{{71, 1}, {73, 0x28}, {74, 0}};
    // The first parameter picks the item, the other two are its value: 1c 02 is 0x021C, or 540.
    QTest::newRow("pattern size") << QList<QByteArray>{request(0xDB, hexBytes("03 1c 02"))}
                                  << StatusBytes{{82, 0x02}, {83, 0x1C}};
    QTest::newRow("pattern number") << QList<QByteArray>{request(0xDB, hexBytes("06 04 00"))} << StatusBytes{{77, 4}};
    QTest::newRow("MASTER fader") << QList<QByteArray>{request(0xB8, hexBytes("03 64"))} << StatusBytes{{28, 100}};
    QTest::newRow("mic volume") << QList<QByteArray>{request(0xDE, hexBytes("01 1c"))} << StatusBytes{{109, 0x1C}};
    QTest::newRow("camera chosen, then its baud rate")
        << QList<QByteArray>{request(0xAF, hexBytes("04")), request(0x71, hexBytes("01 05"))}
        << StatusBytes{{89, 4}, {90, 5}};
    // Both settings share one byte, so the second command must keep what the first one set.
    QTest::newRow("HDR on, configuration 2")
        << QList<QByteArray>{request(0xDF, hexBytes("01")), request(0xE0, hexBytes("02"))} << StatusBytes{{110, 5}};
    QTest::newRow("GPI4") << QList<QByteArray>{request(0x6E, hexBytes("03 07"))} << StatusBytes{{100, 7}};
    QTest::newRow("fan speed") << QList<QByteArray>{request(0x6D, hexBytes("dc 05"))}
                               << StatusBytes{{104, 0x05}, {105, 0xDC}};
    // 0x6C: the fan mode on the main board's address, the stream slot on 0xE0.
    QTest::newRow("fan mode") << QList<QByteArray>{request(0x6C, hexBytes("01"))} << StatusBytes{{103, 1}, {-4, 0}};
    QTest::newRow("stream slot") << QList<QByteArray>{stream(0x6C, "00 03")} << StatusBytes{{-4, 3}, {103, 0}};
    // The byte holds two settings of four bits: the 9 goes to the upper half, the 3 to the lower
    // one. The second command must leave the upper half untouched to give 0x93.
    QTest::newRow("bit rate and video quality") << QList<QByteArray>{stream(0x31, "01 09"), stream(0x31, "00 03")}
                                                << StatusBytes{{-5, 0x93}};
    // Recording is 0x02 and the pause adds 0x10 to it. The pause command toggles, so the next row
    // ends at 0x02 again.
    QTest::newRow("recording paused") << QList<QByteArray>{request(0xB2, hexBytes("01")), request(0xC7)}
                                      << StatusBytes{{-1, 0x12}};
    QTest::newRow("recording paused and resumed")
        << QList<QByteArray>{request(0xB2, hexBytes("01")), request(0xC7), request(0xC7)} << StatusBytes{{-1, 0x02}};
    // Stopping clears the pause as well; otherwise the next recording would begin as a paused one.
    QTest::newRow("recording stopped while paused")
        << QList<QByteArray>{request(0xB2, hexBytes("01")), request(0xC7), request(0xB2, hexBytes("00"))}
        << StatusBytes{{-1, 0}};
    QTest::newRow("streaming") << QList<QByteArray>{request(0x87, hexBytes("01"))} << StatusBytes{{-2, 0x04}};
    // An effect group pressed again steps to its next effect, and from its
    // last back to its first (group 8: 78 to 81); after MIX it is chosen as
    // it stands.
    QTest::newRow("4K group pressed again")
        << QList<QByteArray>{request(0x92, hexBytes("74")), request(0x92, hexBytes("74"))}
        << StatusBytes{{29, 4}, {30, 3}, {31, 3}};
    // Bytes hold the effect plus one, so five presses give 79, 80, 81, 82 and 79 again. Byte 38
    // keeps this group's own effect, as byte 31 does for the group in the row above.
    QTest::newRow("4K group wraps")
        << QVector<QByteArray>(5, request(0x92, hexBytes("7b"))).toList() << StatusBytes{{30, 79}, {38, 79}};
    // After MIX no effect is current, so the press chooses the group's effect 2 again and does not
    // step on to 3.
    QTest::newRow("4K group after MIX")
        << QList<QByteArray>{request(0x92, hexBytes("74")), request(0x8D), request(0x92, hexBytes("74"))}
        << StatusBytes{{29, 4}, {30, 2}, {31, 2}};
}

// Calls SwitcherState directly, without sockets, so these rows depend on neither the network nor
// timing.
void TestTestSwitcher::keepsWhatCommandsSet()
{
    QFETCH(QList<QByteArray>, commands);
    QFETCH(StatusBytes, expected);

    QByteArray status = SwitcherState::initialStatus();
    for (const QByteArray &command : commands)
        QVERIFY2(SwitcherState::follow(command, status), command.toHex(' ').constData());
    verifyEnvelope(status);
    // Behind the five trailer bytes come two of sum and the end byte, eight in all.
    const int trailer = status.size() - 8;
    for (const auto &field : expected) {
        // Negative offsets count into the trailer, wherever the frame's length puts it: -1 is its
        // first byte, -5 its fifth. In a 153-byte status -2 is 145 + 2 - 1 = 146.
        const int offset = field.first < 0 ? trailer - field.first - 1 : field.first;
        QCOMPARE(quint8(status.at(offset)), quint8(field.second));
    }
}

void TestTestSwitcher::namesCommands_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("PGM") << request(0x80, hexBytes("02")) << QByteArray("PGM 2");
    QTest::newRow("CUT") << request(0x83) << QByteArray("CUT");
    QTest::newRow("T-bar at its end") << request(0x82, hexBytes("00 80")) << QByteArray("T-bar 0 128");
    QTest::newRow("16-bit position") << request(0xA0, hexBytes("e8 03")) << QByteArray("PIP H 1000");
    // The first byte is named on its own, the other two together as one value, low byte first.
    QTest::newRow("pattern item and value") << request(0xDB, hexBytes("03 1c 02")) << QByteArray("pattern 3 540");
    QTest::newRow("fan speed") << request(0x6D, hexBytes("dc 05")) << QByteArray("fan speed 1500");
    QTest::newRow("fan mode") << request(0x6C, hexBytes("02")) << QByteArray("fan mode 2");
    // The name depends on the address bytes as well as on the code: with A5 FF the same code is
    // the fan mode.
    QTest::newRow("stream slot shares 0x6C") << TestSwitcher::frame(0xE0, 0xFF, 0x6C, hexBytes("00 03"))
                                             << QByteArray("stream slot 0 3");
    QTest::newRow("stream slot read") << TestSwitcher::frame(0xE0, 0xFF, 0x6A, hexBytes("05"))
                                      << QByteArray("read stream slot 5");
    QTest::newRow("His URL read") << TestSwitcher::frame(0x00, 0x00, 0x6A, hexBytes("05"))
                                  << QByteArray("read His URL 5");
    // With 788 bytes of parameters a printed line would be unreadable, so the values are left out.
    QTest::newRow("long frames by name only") << TestSwitcher::frame(0xE0, 0xFF, 0x67, QByteArray(788, '\0'))
                                              << QByteArray("stream settings");
    QTest::newRow("scan") << scanFrame() << QByteArray("scan");
    QTest::newRow("heartbeat") << request(0x06) << QByteArray("heartbeat");
    // A code without a name is shown in hex, so nothing that arrives is passed over.
    QTest::newRow("unknown code") << request(0x3B) << QByteArray("code 0x3B");
    // Three bytes do not reach the code at byte 16, so there is no code to name.
    QTest::newRow("runt") << hexBytes("a5 6c 05") << QByteArray("runt");
}

void TestTestSwitcher::namesCommands()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, name);
    QCOMPARE(CommandName::of(frame), name);
}

void TestTestSwitcher::printedLinesReadBack()
{
    // The fields are, in order, the bytes, the sender with its port, and the address the frame was
    // sent to.
    const ReceivedFrame frame{request(0x80, hexBytes("02")), clientAddress, 7000, switcherAddress};
    const QByteArray line = PrintedFrame::lineFor(frame);
    QVERIFY(line.endsWith('\n'));
    // The name itself contains a space, so the fields are separated by tabs. trimmed() takes off
    // the line's end.
    const QList<QByteArray> fields = line.trimmed().split('\t');
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields.at(0).trimmed(), QByteArray("PGM 2"));
    QCOMPARE(fields.at(1), frame.bytes.toHex(' '));
    QCOMPARE(fields.at(2), QByteArray("from 127.0.0.1:7000"));
    QCOMPARE(fields.at(3), QByteArray("to 127.0.0.2"));
    // Short names are padded, so the bytes of most lines start in one column.
    QCOMPARE(line.indexOf('\t'), 15);

    // Parses the line as it is printed, padding and line end included; the name must come back
    // without its padding.
    const PrintedFrame read = PrintedFrame::parse(line);
    QCOMPARE(read.name, QByteArray("PGM 2"));
    QCOMPARE(read.bytes, frame.bytes);
    QCOMPARE(read.code(), 0x80);
    QCOMPARE(read.destination, QStringLiteral("127.0.0.2"));
}

void TestTestSwitcher::runsInANetworkOfItsOwn()
{
    // Registered with PORT7000: the program left its parent's network before
    // main(), and sees loopback alone.
    const QByteArray own = networkNamespaceOf(QStringLiteral("self"));
    // The parent's link may be unreadable from here. It is then empty and the comparison is left
    // out, while the program's own must be readable.
    const QByteArray parents = networkNamespaceOf(QString::number(getppid()));
    QVERIFY(!own.isEmpty());
    if (!parents.isEmpty())
        QVERIFY2(own != parents, own.constData());
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    QCOMPARE(interfaces.size(), 1);
    QVERIFY(interfaces.first().flags() & QNetworkInterface::IsLoopBack);
    // The loopback interface of a new namespace starts out down and has to be brought up; until
    // then the loopback addresses cannot be used.
    QVERIFY(interfaces.first().flags() & QNetworkInterface::IsUp);

    // Entering again keeps the namespace (and whatever a test built in it).
    QString error;
    QVERIFY2(PrivateNetwork::enter(&error), qPrintable(error));
    QCOMPARE(networkNamespaceOf(QStringLiteral("self")), own);
}

void TestTestSwitcher::closesMessageBoxes()
{
    // Must exist before the boxes are opened: warning() and question() run an event loop of their
    // own and do not return until something closes the box.
    ModalBoxCloser closer({QStringLiteral("Device offline"), QStringLiteral("Sure?")});
    QMessageBox::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("Device offline"));
    const auto answer = QMessageBox::question(nullptr, QStringLiteral("Reset"), QStringLiteral("Sure?"));
    // The closer has to accept the question, not merely dismiss it, for code that acts on a Yes to
    // go on.
    QCOMPARE(answer, QMessageBox::Yes);
    // Both calls have returned, so both boxes are already recorded and no time is needed.
    QVERIFY(closer.waitForBoxes(2, 0));
    QCOMPARE(closer.boxes().first().title, QStringLiteral("Warning"));
    QCOMPARE(closer.texts(), QStringList({"Device offline", "Sure?"}));
}

namespace {
// Qt takes a plain function as message handler, which cannot carry data with it, so the list it
// fills stands outside.
QStringList forwarded;
void collectForwarded(QtMsgType, const QMessageLogContext &, const QString &message)
{
    forwarded.append(message);
}
} // namespace

void TestTestSwitcher::logCaptureNestsAndChains()
{
    forwarded.clear();
    // Installed before the captures, so it is the handler at the end of their chain and sees what
    // they pass on.
    const QtMessageHandler original = qInstallMessageHandler(collectForwarded);
    {
        LogCapture outer;
        qDebug() << "SendBroadcastBuf";
        {
            LogCapture inner;
            qDebug("addrIP: %s", "10.77.0.2");
            // The inner capture holds just what was logged during its own life, not the outer
            // one's earlier line.
            QCOMPARE(inner.lines(), QStringList({"addrIP: 10.77.0.2"}));
        }
        qWarning("data:");
        // The middle line reached the outer capture through the inner one, which passes on what it
        // records. The last shows that the outer one is in charge again once the inner is gone.
        QCOMPARE(outer.lines(), QStringList({"SendBroadcastBuf", "addrIP: 10.77.0.2", "data:"}));
        QVERIFY(outer.contains(QStringLiteral("10.77")));
        // The second argument is the line to start from, and the result counts from the beginning:
        // "data:" is found at 2, while the line at 0 is not found from 1 on.
        QCOMPARE(outer.indexOf(QStringLiteral("data"), 1), 2);
        QCOMPARE(outer.indexOf(QStringLiteral("SendBroadcastBuf"), 1), -1);
    }
    // Both captures are gone, so this goes straight to the handler that was installed before them.
    qDebug("after");
    // Put back before the comparison, so later messages reach Qt Test again.
    qInstallMessageHandler(original);
    QCOMPARE(forwarded, QStringList({"SendBroadcastBuf", "addrIP: 10.77.0.2", "data:", "after"}));
}

void TestTestSwitcher::programAnswersAcrossNamespaces()
{
    if (!NetNamespace::available())
        QSKIP("needs root for network namespaces");
    // Has to live as long as the program may read it, since the file is removed when this object
    // is destroyed.
    QTemporaryFile statusFile;
    const QByteArray status = TestSwitcher::statusReply({{18, 2}, {19, 3}});
    QVERIFY(statusFile.open());
    statusFile.write(status);
    // Another process reads the file, so the bytes must have left this process's buffer first.
    statusFile.flush();

    // Kept outside the block, as they are needed after the namespaces are gone.
    QString names[2];
    {
        NetNamespace net;
        QVERIFY2(net.isReady(), qPrintable(net.errorString()));
        names[0] = net.name(NetNamespace::A);
        names[1] = net.name(NetNamespace::B);
        // The model is given in hex: "28" comes back as 0x28 in the discovery reply.
        QProcess *program = net.start(NetNamespace::B, TestSwitcher::programPath(),
                                      {"--model", "28", "--name", "KX-Travix-Kel", "--no-heartbeat",
                                       "--status-file", statusFile.fileName()});
        QVERIFY(program->waitForStarted());
        // A running process need not have bound its socket yet, and datagrams sent before that
        // would be lost. The line on standard error tells that it listens.
        QVERIFY(QTest::qWaitFor([&] { return program->readAllStandardError().contains("listening"); }, 10000));

        // A socket belongs to the namespace it was created in. Creating it between enter() and
        // leave() puts it on side A for good, while the rest of the test runs where it was.
        QVERIFY(net.enter(NetNamespace::A));
        QUdpSocket pc;
        QVERIFY(pc.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
        net.leave();
        const QHostAddress broadcast(QStringLiteral("10.77.0.255"));
        const QHostAddress switcher = net.address(NetNamespace::B);
        pc.writeDatagram(scanFrame(), broadcast, 7000);
        pc.writeDatagram(request(0x06), switcher, 7000);
        pc.writeDatagram(request(0x0A), switcher, 7000);
        pc.writeDatagram(request(0x83), switcher, 7000);

        // The broadcast is answered to the PC's own address; the heartbeat is
        // not; the CUT with the status it brought about.
        const QNetworkDatagram found = nextDatagram(pc, 10000);
        QCOMPARE(found.data().toHex(' '), TestSwitcher::discoveryReply(0x28, "KX-Travix-Kel").toHex(' '));
        QCOMPARE(found.senderAddress(), switcher);
        QCOMPARE(found.destinationAddress(), net.address(NetNamespace::A));
        // The heartbeat was sent before the status request, so its answer would stand here had
        // --no-heartbeat not been heeded.
        QCOMPARE(nextDatagram(pc, 10000).data(), status);
        const QByteArray afterCut = nextDatagram(pc, 10000).data();
        verifyEnvelope(afterCut);
        // CUT exchanged the 2 and 3 from the status file.
        QCOMPARE(afterCut.mid(18, 2).toHex(' '), QByteArray("03 02"));

        // Output arrives in pieces of any size, so only complete lines are taken and collected
        // until there is one for each frame sent.
        QList<QByteArray> printed;
        QVERIFY(QTest::qWaitFor(
            [&] {
                while (program->canReadLine())
                    printed << program->readLine();
                return printed.size() >= 4;
            },
            10000));
        // value() gives an empty field where a line has too few, so a malformed line fails the
        // comparison instead of stopping the program.
        const QList<QByteArray> scanLine = printed.first().trimmed().split('\t');
        QCOMPARE(scanLine.value(0).trimmed(), QByteArray("scan"));
        QCOMPARE(scanLine.value(1), scanFrame().toHex(' '));
        QCOMPARE(scanLine.value(2), "from 10.77.0.1:" + QByteArray::number(pc.localPort()));
        // The program prints the address the frame was sent to, here the broadcast address, and
        // not its own.
        QCOMPARE(scanLine.value(3), QByteArray("to 10.77.0.255"));
        QStringList printedNames;
        for (const QByteArray &line : printed)
            printedNames << QString::fromLatin1(PrintedFrame::parse(line).name);
        // The heartbeat is printed although it was not answered.
        QCOMPARE(printedNames, QStringList({"scan", "heartbeat", "status request", "CUT"}));
    }
    QByteArray list;
    QProcess ip;
    // The block has ended and net is destroyed, so neither namespace may be left on the machine
    // for later runs.
    ip.start(QStringLiteral("ip"), {"netns", "list"});
    QVERIFY(ip.waitForFinished());
    list = ip.readAllStandardOutput();
    QVERIFY2(!list.contains(names[0].toLatin1()) && !list.contains(names[1].toLatin1()), list.constData());
}

// With Qt Widgets in use this creates a QApplication, which the message boxes need. The include
// below brings in the meta-object code, as the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestTestSwitcher)
#include "tst_testswitcher.moc"
