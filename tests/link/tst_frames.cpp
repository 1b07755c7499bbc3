// Frame layout: the discovery frame, every builder, the board-byte rule, the
// checksum, the stream record and the masked log text of stream frames.

#include "commandframe.h"
#include "estrin_workdata.h"
#include "framelog.h"
#include "linklog.h"
#include "logcapture.h"
#include "streamrecord.h"
#include "switcher_data.h"

#include <QtTest>
#include <functional>
#include <vector>

namespace {
// fromHex skips characters that are not hex digits. Callers often split the text into adjacent
// literals, which join into one string, so that a field or the checksum stands apart.
QByteArray hexBytes(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

// Copies the first length bytes out of the buffer. The vector must hold at least that many, since
// nothing is checked here.
QByteArray toArray(const std::vector<uint8_t> &buffer, int length)
{
    return QByteArray(reinterpret_cast<const char *>(buffer.data()), length);
}

// 0x00 to 0xff, each once.
QByteArray everyByteValue()
{
    QByteArray bytes(256, '\0');
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    return bytes;
}

// A heap buffer of exactly the frame's size, so a write past the end is
// caught by the address sanitizer.
using Builder = std::function<uint16_t(uint8_t *buffer, uint8_t a1)>;

// Adds the first count bytes independently of the builders, so a checksum is not tested against
// itself. The uint8_t cast matters where char is signed: 0xFF would otherwise subtract 1 instead
// of adding 255. The total is cut to its low 16 bits on return.
uint16_t sumOf(const QByteArray &frame, int count)
{
    uint32_t total = 0;
    for (int i = 0; i < count; ++i)
        total += uint8_t(frame[i]);
    return uint16_t(total);
}

// Fills the data area of a 37-byte frame exactly: 17 bytes up to and including the code, 17 of
// data, 3 of checksum and end byte. A 33-byte frame has room for only the first 13.
const uint8_t Payload17[17] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
const uint8_t Dns[4] = {8, 8, 4, 4};
}

// QtTest keeps column values in its own typed table, so a std::function needs a registered
// metatype before addColumn and QFETCH can carry it. The macro has to stand at global scope, after
// the alias.
Q_DECLARE_METATYPE(Builder)

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test. A slot ending in _data instead fills the table for
    // the slot of the same name, so both halves of a pair must be renamed together.
    void clockFrame();
    void workedExamples_data();
    void workedExamples();
    void everyBuilder_data();
    void everyBuilder();
    void streamUrlFramePadsBehindLengths();
    void checksumKeepsLow16Bits();
    void overlongNameAndUrlAreCut_data();
    void overlongNameAndUrlAreCut();
    void streamBoardUrlFrameLayout();
    void logTextMasksStreamRecords_data();
    void logTextMasksStreamRecords();
    void logTextStopsAfter1056Bytes_data();
    void logTextStopsAfter1056Bytes();
    void receivedLineIsTheDebugStreamsLine_data();
    void receivedLineIsTheDebugStreamsLine();
    void logTextOfEveryLength_data();
    void logTextOfEveryLength();
};

void TestFrames::clockFrame()
{
    // Sunday 31 December 2023, 23:59:58.
    const QDateTime when(QDate(2023, 12, 31), QTime(23, 59, 58));
    // The decimal digits travel as hex pairs: year 23, month 12 and day 31 become 23 12 31, then
    // 07 for Sunday, then 23 59 58. The bytes before the checksum add up to 1261, which is 0x04ED,
    // sent low byte first as ed 04.
    std::vector<uint8_t> buffer(SWITCHER_DATA::ClockFrameSize, 0);
    QCOMPARE(SWITCHER_DATA::buildClockFrame(buffer.data(), when), 27);
    QCOMPARE(toArray(buffer, 27),
             hexBytes("a56c1b0081ff01000000000000000000ff23123107235958ed04ae"));
}

void TestFrames::workedExamples_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");

    // Runs a builder on a zeroed buffer larger than any example here and keeps as many bytes as
    // the builder says it wrote. toArray takes the buffer by reference, so it copies only after
    // the builder has filled it.
    auto build = [](const std::function<uint16_t(uint8_t *)> &b) {
        std::vector<uint8_t> buffer(128, 0);
        return toArray(buffer, b(buffer.data()));
    };
    // These 13 bytes must appear unchanged and in this order at bytes 17 to 29 of the 33-byte
    // frame.
    const uint8_t setAddress[13] = {0xC0, 0xA8, 0x01, 0x64, 0xFF, 0xFF, 0xFF, 0x00,
                                    0xC0, 0xA8, 0x01, 0x01, 0x00};

    // The bytes before the checksum add up to 845, or 0x034D, so the frame ends in 4d 03 ae. The
    // expected bytes are literals, which keeps them independent of both the builders and sumOf.
    QTest::newRow("CUT") << build([](uint8_t *b) { return SWITCHER_DATA::buildFrame20(b, 0xA5, 0xFF, 0x83); })
                         << hexBytes("a56c1400a5ff0100000000000000000083" "4d03ae");
    QTest::newRow("heartbeat") << build([](uint8_t *b) { return SWITCHER_DATA::buildFrame20(b, 0xA5, 0xFF, 0x06); })
                               << hexBytes("a56c1400a5ff0100000000000000000006" "d002ae");
    // Two-byte values go low byte first: 1500 is 0x05DC, so dc precedes 05.
    QTest::newRow("fan speed 1500")
        << build([](uint8_t *b) {
               return SWITCHER_DATA::buildFrame22(b, 0xA5, 0xFF, 0x6D, SWITCHER_DATA::lowByte(1500),
                                                  SWITCHER_DATA::highByte(1500));
           })
        << hexBytes("a56c1600a5ff010000000000000000006ddc05" "1a04ae");
    // The target is A5 and the frame carries an address, so byte 6 is 00 here, while the three
    // rows above have 01.
    QTest::newRow("set address to A5 FF")
        << build([&](uint8_t *b) { return SWITCHER_DATA::buildFrame33(b, 0xA5, 0xFF, 0x05, setAddress); })
        << hexBytes("a56c2100a5ff0000000000000000000005c0a80164ffffff00c0a80101000f09ae");
}

void TestFrames::workedExamples()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    // Comparing spaced hex rather than raw bytes makes a failure readable byte by byte.
    QCOMPARE(built.toHex(' '), expected.toHex(' '));
}

void TestFrames::everyBuilder_data()
{
    QTest::addColumn<Builder>("builder");
    QTest::addColumn<uint8_t>("address1");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("boardByte");

    const Builder f20 = [](uint8_t *b, uint8_t a1) { return SWITCHER_DATA::buildFrame20(b, a1, 0xFF, 0x10); };
    const Builder f21 = [](uint8_t *b, uint8_t a1) { return SWITCHER_DATA::buildFrame21(b, a1, 0xFF, 0x10, 1); };
    const Builder f22 = [](uint8_t *b, uint8_t a1) { return SWITCHER_DATA::buildFrame22(b, a1, 0xFF, 0x10, 1, 2); };
    const Builder f23 = [](uint8_t *b, uint8_t a1) { return SWITCHER_DATA::buildFrame23(b, a1, 0xFF, 0x10, 1, 2, 3); };
    const Builder f24 = [](uint8_t *b, uint8_t a1) { return SWITCHER_DATA::buildFrame24(b, a1, 0xFF, 0x10, 1, 2, 3, 4); };
    // This builder takes no code argument, so the 0x23 in the row table checks a code the builder
    // sets by itself. The same goes for 0x67 in the 809-byte frame.
    const Builder f28 = [](uint8_t *b, uint8_t a1) { return Estrin_workdata::buildDnsFrame(b, a1, 0xFF, Dns); };
    const Builder f33 = [](uint8_t *b, uint8_t a1) { return SWITCHER_DATA::buildFrame33(b, a1, 0xFF, 0x05, Payload17); };
    const Builder f37 = [](uint8_t *b, uint8_t a1) { return SWITCHER_DATA::buildFrame37(b, a1, 0xFF, 0x05, Payload17); };
    const Builder f808 = [](uint8_t *b, uint8_t a1) {
        return SWITCHER_DATA::buildStreamUrlFrame(b, a1, 0xFF, 0x67, StreamRecord::fromBytes(1, "n", 1, "u", 1));
    };
    const Builder f809 = [](uint8_t *b, uint8_t a1) {
        return Estrin_workdata::buildStreamBoardUrlFrame(b, a1, 0xFF, StreamRecord::fromBytes(1, "n", 1, "u", 1));
    };

    // addressFrame marks the frames whose board byte depends on the target. The 809-byte frame is
    // not one of them, although it carries the same stream record as the 808-byte one.
    struct Row { const char *name; Builder builder; int length; int code; bool addressFrame; };
    const Row rows[] = {
        {"20", f20, 20, 0x10, false}, {"21", f21, 21, 0x10, false}, {"22", f22, 22, 0x10, false},
        {"23", f23, 23, 0x10, false}, {"24", f24, 24, 0x10, false}, {"28", f28, 28, 0x23, false},
        {"33", f33, 33, 0x05, true},  {"37", f37, 37, 0x05, true},  {"808", f808, 808, 0x67, true},
        {"809", f809, 809, 0x67, false},
    };
    // The board byte is 0x00 only in the address-carrying frames to an A5 target.
    for (const Row &r : rows) {
        for (uint8_t a1 : {uint8_t(0xA5), uint8_t(0xE0), uint8_t(0x00)}) {
            // Ten frames times three targets give 30 rows. For example "33 to a5" expects board
            // byte 0, while "33 to e0" and "809 to a5" expect 1.
            QTest::addRow("%s to %02x", r.name, a1)
                << r.builder << a1 << r.length << r.code << ((r.addressFrame && a1 == 0xA5) ? 0 : 1);
        }
    }
}

void TestFrames::everyBuilder()
{
    QFETCH(Builder, builder);
    QFETCH(uint8_t, address1);
    QFETCH(int, length);
    QFETCH(int, code);
    QFETCH(int, boardByte);

    // The buffer has no spare room, so a builder that writes more than its stated length leaves
    // the heap block.
    std::vector<uint8_t> buffer(size_t(length), 0);
    QCOMPARE(int(builder(buffer.data(), address1)), length);
    const QByteArray frame = toArray(buffer, length);
    QCOMPARE(uint8_t(frame[0]), uint8_t(0xA5));
    QCOMPARE(uint8_t(frame[1]), uint8_t(0x6C));
    // The length field counts the whole frame, low byte first: 808 is 0x0328 and is sent as 28 03.
    QCOMPARE(uint8_t(frame[2]) | (uint8_t(frame[3]) << 8), length);
    QCOMPARE(uint8_t(frame[4]), address1);
    QCOMPARE(uint8_t(frame[5]), uint8_t(0xFF));
    QCOMPARE(int(uint8_t(frame[6])), boardByte);
    QCOMPARE(frame.mid(7, 9), QByteArray(9, '\0'));
    QCOMPARE(int(uint8_t(frame[16])), code);
    // The checksum covers everything before itself, from the first header byte to the last data
    // byte. The final three bytes, two of sum and the end byte, are left out.
    const uint16_t sum = sumOf(frame, length - 3);
    QCOMPARE(uint8_t(frame[length - 3]), uint8_t(sum & 0xFF));
    QCOMPARE(uint8_t(frame[length - 2]), uint8_t(sum >> 8));
    QCOMPARE(uint8_t(frame[length - 1]), uint8_t(0xAE));
}

void TestFrames::streamUrlFramePadsBehindLengths()
{
    // The URL literal has 21 characters but a length of 20 is passed, so the final "e" must be
    // missing from the frame. The length given decides, not the terminating zero.
    StreamRecord record = StreamRecord::fromBytes(3, "abcde", 5, "rtmp://10.77.0.9/live", 20);
    // Bytes behind the lengths must not travel even when the record holds some.
    record.name[10] = 'X';
    // Both stray bytes would land in areas checked for zeros below: name[10] at frame byte 29 and
    // url[100] at frame byte 137.
    record.url[100] = 'Y';
    std::vector<uint8_t> buffer(808, 0);
    QCOMPARE(int(SWITCHER_DATA::buildStreamUrlFrame(buffer.data(), 0xE0, 0xFF, 0x67, record)), 808);
    const QByteArray frame = toArray(buffer, 808);
    // The record starts at byte 17 with its number and name length. The name field fills 19 to 34,
    // the URL length 35 and 36, the URL field 37 to 804, and the checksum begins at 805.
    QCOMPARE(frame.mid(17, 2), hexBytes("0305"));
    QCOMPARE(frame.mid(19, 5), QByteArray("abcde"));
    QCOMPARE(frame.mid(24, 11), QByteArray(11, '\0'));
    QCOMPARE(frame.mid(35, 2), hexBytes("1400"));
    QCOMPARE(frame.mid(37, 20), QByteArray("rtmp://10.77.0.9/liv"));
    QCOMPARE(frame.mid(57, 748), QByteArray(748, '\0'));
}

void TestFrames::checksumKeepsLow16Bits()
{
    // 784 bytes of 0xFF in name and URL push the sum far past 65535.
    const QByteArray name(16, char(0xFF));
    const QByteArray url(768, char(0xFF));
    const StreamRecord record = StreamRecord::fromBytes(7, name.constData(), 16, url.constData(), 768);

    std::vector<uint8_t> b808(808, 0), b809(809, 0);
    // In the 808-byte frame the bytes add up to 200845. Taking off three times 65536 leaves 4237,
    // or 0x108D, so the checksum bytes are 8d 10.
    SWITCHER_DATA::buildStreamUrlFrame(b808.data(), 0xE0, 0xFF, 0x67, record);
    Estrin_workdata::buildStreamBoardUrlFrame(b809.data(), 0xA5, 0xFF, record);
    for (const QByteArray &frame : {toArray(b808, 808), toArray(b809, 809)}) {
        const int n = frame.size();
        // frameSum returns the untruncated total. Checking it first proves that the data really
        // passes 16 bits; otherwise the comparison below would say nothing about the cut.
        QVERIFY(SWITCHER_DATA::frameSum(reinterpret_cast<const uint8_t *>(frame.constData()), n - 3) > 65535);
        const uint16_t sum = sumOf(frame, n - 3);
        QCOMPARE(uint8_t(frame[n - 3]) | (uint8_t(frame[n - 2]) << 8), int(sum));
    }
}

void TestFrames::overlongNameAndUrlAreCut_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("urlLength");
    QTest::addColumn<int>("sentName");
    QTest::addColumn<int>("sentUrl");

    // The limits are 16 bytes of name and 768 of URL. This row sits exactly on both, and the next
    // two go one byte over on one side while the other stays within its limit.
    QTest::newRow("fits") << 16 << 768 << 16 << 768;
    QTest::newRow("name 17") << 17 << 10 << 16 << 10;
    QTest::newRow("url 769") << 4 << 769 << 4 << 768;
    QTest::newRow("both far too long") << 255 << 4000 << 16 << 768;
    // Negative lengths must become 0, not wrap round to large unsigned values.
    QTest::newRow("negative") << -3 << -1 << 0 << 0;
}

void TestFrames::overlongNameAndUrlAreCut()
{
    QFETCH(int, nameLength);
    QFETCH(int, urlLength);
    QFETCH(int, sentName);
    QFETCH(int, sentUrl);

    // Sources as long as claimed, so the only possible overflow is the frame's.
    const QByteArray name(qMax(nameLength, 0), 'n');
    const QByteArray url(qMax(urlLength, 0), 'u');
    const StreamRecord record = StreamRecord::fromBytes(1, name.constData(), nameLength,
                                                        url.constData(), urlLength);
    // The cut already happens in fromBytes, so the record holds valid lengths before a builder
    // sees it.
    QCOMPARE(int(record.nameLength), sentName);
    QCOMPARE(int(record.urlLength), sentUrl);

    std::vector<uint8_t> buffer(808, 0);
    SWITCHER_DATA::buildStreamUrlFrame(buffer.data(), 0xE0, 0xFF, 0x67, record);
    const QByteArray frame = toArray(buffer, 808);
    QCOMPARE(int(uint8_t(frame[18])), sentName);
    // The field keeps its full 16 bytes whatever the name length is, with zeros behind the name. A
    // field that grew or shrank would move everything after it.
    QCOMPARE(frame.mid(19, 16), QByteArray(sentName, 'n') + QByteArray(16 - sentName, '\0'));
    QCOMPARE(uint8_t(frame[35]) | (uint8_t(frame[36]) << 8), sentUrl);
    QCOMPARE(frame.mid(37, 768), QByteArray(sentUrl, 'u') + QByteArray(768 - sentUrl, '\0'));
    // The end byte still at 807 shows that an overlong name or URL did not push the frame longer.
    QCOMPARE(uint8_t(frame[807]), uint8_t(0xAE));
}

void TestFrames::streamBoardUrlFrameLayout()
{
    const StreamRecord record = StreamRecord::fromBytes(2, "cam", 3, "rtmp://a/b", 10);
    std::vector<uint8_t> buffer(809, 0);
    // This layout has one extra 00 after the code, so the record starts at byte 18 and each of its
    // fields lies one byte later than in the 808-byte frame. The URL field runs from 38 to 805.
    Estrin_workdata::buildStreamBoardUrlFrame(buffer.data(), 0x11, 0x22, record);
    const QByteArray frame = toArray(buffer, 809);
    QCOMPARE(frame.left(7), hexBytes("a56c29031122" "01"));
    QCOMPARE(frame.mid(16, 4), hexBytes("67000203"));
    QCOMPARE(frame.mid(20, 16), QByteArray("cam") + QByteArray(13, '\0'));
    QCOMPARE(frame.mid(36, 2), hexBytes("0a00"));
    QCOMPARE(frame.mid(38, 10), QByteArray("rtmp://a/b"));
    QCOMPARE(frame.mid(48, 758), QByteArray(758, '\0'));
}

void TestFrames::logTextMasksStreamRecords_data()
{
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("expected");

    const StreamRecord record = StreamRecord::fromBytes(3, "key!", 4, "rtmp://x/secret", 15);
    std::vector<uint8_t> b808(808, 0), b809(809, 0);
    SWITCHER_DATA::buildStreamUrlFrame(b808.data(), 0xE0, 0xFF, 0x67, record);
    Estrin_workdata::buildStreamBoardUrlFrame(b809.data(), 0xA5, 0xFF, record);
    const QByteArray f808 = toArray(b808, 808);
    // The slot reply holds its record at the same place as the 809-byte frame, so changing the
    // address and the code is enough to make one. The checksum bytes stay as built for the earlier
    // values.
    QByteArray reply = toArray(b809, 809);
    reply[4] = char(0xE0);
    reply[16] = char(0x6A);

    auto hex = [](const QByteArray &b) { return QString::fromLatin1(b.toHex(' ')); };
    // The lengths stay readable, but each mask gives the size of the whole field, 16 and 768, not
    // the 4 and 15 bytes in use.
    QTest::newRow("808 sent") << true << f808
        << hex(f808.left(19)) + " <masked 16 bytes> " + hex(f808.mid(35, 2)) + " <masked 768 bytes> "
               + hex(f808.mid(805));
    QTest::newRow("809 sent") << true << toArray(b809, 809)
        << hex(toArray(b809, 809).left(20)) + " <masked 16 bytes> " + hex(toArray(b809, 809).mid(36, 2))
               + " <masked 768 bytes> " + hex(toArray(b809, 809).mid(806));
    QTest::newRow("slot reply") << false << reply
        << hex(reply.left(20)) + " <masked 16 bytes> " + hex(reply.mid(36, 2)) + " <masked 768 bytes> "
               + hex(reply.mid(806));
    // A cut-off reply still hides every name and URL byte it has.
    QTest::newRow("short slot reply") << false << reply.left(45)
        << hex(reply.left(20)) + " <masked 16 bytes> " + hex(reply.mid(36, 2)) + " <masked 7 bytes>";
    // Five name bytes are left, 20 to 24. The text ends with their mask, since no URL length or
    // URL byte was received.
    QTest::newRow("reply cut in the name") << false << reply.left(25)
        << hex(reply.left(20)) + " <masked 5 bytes>";
    // Code 0x6A alone does not cause masking: in a sent frame it is only a request without a
    // record, so even byte 20 must stay visible.
    QTest::newRow("slot request is whole") << true << hexBytes("a56c1500e0ff01000000000000000000" "6a02" "0000ae")
        << "a5 6c 15 00 e0 ff 01 00 00 00 00 00 00 00 00 00 6a 02 00 00 ae";
    // The frame is longer than 20 bytes yet shown in full, because its code 0x0A carries no stream
    // record.
    const QByteArray status = hexBytes("a56c1900a5ff010000000000000000000a00112233445566ae");
    QTest::newRow("status reply is whole") << false << status << hex(status);
}

void TestFrames::logTextMasksStreamRecords()
{
    QFETCH(bool, sent);
    QFETCH(QByteArray, frame);
    QFETCH(QString, expected);
    const QString text = sent ? FrameLog::sentText(frame) : FrameLog::receivedText(frame);
    QCOMPARE(text, expected);
    // The log text is hex, so a leak would show as the hex pairs of the word, not as the word
    // itself.
    QVERIFY(!text.contains(QString::fromLatin1(QByteArray("secret").toHex(' '))));
}

void TestFrames::logTextStopsAfter1056Bytes_data()
{
    QTest::addColumn<int>("kind"); // 0 hex, 1 sent, 2 received
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("expected");

    auto hex = [](const QByteArray &b) { return QString::fromLatin1(b.toHex(' ')); };
    // 65507 bytes is the most a UDP datagram can carry over IPv4: 65535 less 20 bytes of IP header
    // and 8 of UDP header.
    QByteArray status(65507, '\x5a');
    status[4] = char(0xA5);
    status[5] = char(0xFF);
    status[16] = 0x0A;
    // Exactly 1056 bytes must come without the length note; one byte more adds it, and the note
    // gives the full size rather than the number left out.
    QTest::newRow("1056 bytes whole") << 0 << status.left(1056) << hex(status.left(1056));
    QTest::newRow("every byte value received") << 2 << everyByteValue() << hex(everyByteValue());
    QTest::newRow("1057 bytes") << 0 << status.left(1057) << hex(status.left(1056)) + " ... (1057 bytes)";
    QTest::newRow("largest datagram received") << 2 << status
                                               << hex(status.left(1056)) + " ... (65507 bytes)";
    QTest::newRow("largest datagram as sent") << 1 << status
                                              << hex(status.left(1056)) + " ... (65507 bytes)";

    // An oversized stream-slot reply keeps its record masked.
    QByteArray slot(4000, 's');
    slot[4] = char(0xE0);
    slot[5] = char(0xFF);
    slot[16] = 0x6A;
    // The limit counts frame bytes, masked ones included: 806 before the tail plus 250 shown make
    // 1056. The URL length field holds 73 73 here, far above 768, and the mask still covers just
    // the field.
    QTest::newRow("oversized slot reply") << 2 << slot
        << hex(slot.left(20)) + " <masked 16 bytes> " + hex(slot.mid(36, 2)) + " <masked 768 bytes> "
               + hex(slot.mid(806, 250)) + " ... (4000 bytes)";
}

void TestFrames::logTextStopsAfter1056Bytes()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, frame);
    QFETCH(QString, expected);
    const QString text = kind == 0   ? FrameLog::hex(frame)
                         : kind == 1 ? FrameLog::sentText(frame)
                                     : FrameLog::receivedText(frame);
    QCOMPARE(text, expected);
}

// The receive log line is built in one buffer; what reaches the message
// handler is what the debug stream wrote of the datagram's text.
void TestFrames::receivedLineIsTheDebugStreamsLine_data()
{
    QTest::addColumn<QByteArray>("datagram");

    const StreamRecord record = StreamRecord::fromBytes(3, "key!", 4, "rtmp://x/secret", 15);
    std::vector<uint8_t> b808(808, 0), b809(809, 0);
    SWITCHER_DATA::buildStreamUrlFrame(b808.data(), 0xE0, 0xFF, 0x67, record);
    Estrin_workdata::buildStreamBoardUrlFrame(b809.data(), 0xA5, 0xFF, record);
    QByteArray slotReply = toArray(b809, 809);
    slotReply[4] = char(0xE0);
    slotReply[16] = char(0x6A);
    QByteArray status(153, '\0');
    status.replace(0, 19, hexBytes("a56c9900a5ff010000000000000000000a0002"));
    status[152] = char(0xAE);
    QByteArray largest(65507, '\x5a');
    largest.replace(0, 20, hexBytes("a56ce3ffa5ff010000000000000000000a000102"));
    QByteArray slotFlood(4000, 's');
    // Only the first 18 bytes come from the real reply, so the length field still says 809 while
    // the datagram has 4000 bytes.
    slotFlood.replace(0, 18, slotReply.left(18));

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << hexBytes("a5");
    QTest::newRow("19 bytes") << status.left(19);
    QTest::newRow("heartbeat reply") << hexBytes("a56c1400a5ff01000000000000000000" "06c502ae");
    QTest::newRow("full status") << status;
    QTest::newRow("every byte value") << everyByteValue();
    QTest::newRow("stream slot reply") << slotReply;
    QTest::newRow("slot reply cut in the name") << slotReply.left(25);
    QTest::newRow("slot reply cut in the URL") << slotReply.left(45);
    // 36 bytes end exactly behind the name field, so the name mask is complete and nothing of the
    // URL part follows.
    QTest::newRow("slot reply cut after the name") << slotReply.left(36);
    QTest::newRow("0x67 frame of 808 bytes") << toArray(b808, 808);
    QTest::newRow("0x67 frame of 809 bytes") << toArray(b809, 809);
    QTest::newRow("short 0x67 frame") << toArray(b809, 809).left(30);
    QTest::newRow("1056 bytes") << largest.left(1056);
    QTest::newRow("1057 bytes") << largest.left(1057);
    QTest::newRow("largest datagram") << largest;
    QTest::newRow("oversized slot reply") << slotFlood;
}

void TestFrames::receivedLineIsTheDebugStreamsLine()
{
    QFETCH(QByteArray, datagram);
    // The category's debug output must be on before the qCDebug line, or there may be no line to
    // compare with.
    QLoggingCategory::setFilterRules(QStringLiteral("kx.link.debug=true"));
    LogCapture log;
    // The debug stream puts a space between the two items and quotes around the QString.
    // receivedLine has to reproduce both.
    qCDebug(kxLink) << "接收到buf的数据" << FrameLog::receivedText(datagram);
    // The rules are reset before the comparisons, because a failing QCOMPARE returns at once and
    // would leave them in force for later tests.
    QLoggingCategory::setFilterRules(QString());
    // This also guards first() below, which must not be called on an empty list.
    QCOMPARE(log.lines().size(), 1);
    QCOMPARE(FrameLog::receivedLine(datagram), log.lines().first());
}

namespace {
// Where a frame's log text takes its stream record from: none, a 0x67 frame
// (at byte 17 in the 808-byte frame, else at 18), a stream-slot reply.
enum class Record { None, Settings, Slot };

// The log text of a frame as the debug stream of its hex text would be,
// with the name and URL fields' pairs replaced by their masks.
QString maskedHex(const QByteArray &frame, Record kind)
{
    const int shown = std::min(frame.size(), 1056);
    QString text = QString::fromLatin1(frame.left(shown).toHex(' '));
    // Index of the record's first byte. The name field starts 2 bytes after it and the URL field
    // 20 bytes after it, so at 19 and 37, or at 20 and 38. An 808-byte slot reply still uses 18.
    const int record = kind == Record::Settings && frame.size() == 808 ? 17 : 18;
    // The URL field comes first on purpose. A mask differs in length from the text it replaces, so
    // replacing the name first would shift the URL's position.
    const std::pair<int, int> fields[] = {{record + 4 + StreamRecord::NameCapacity, StreamRecord::UrlCapacity},
                                          {record + 2, StreamRecord::NameCapacity}};
    for (const auto &field : fields) {
        // Each byte takes three characters, two digits and a space, and the -1 keeps the space
        // after the field. With 45 bytes the URL part runs from 38 to 45, so 20 characters from
        // position 114 become "<masked 7 bytes>". A field wholly behind the shown bytes gives
        // begin equal to end and is skipped.
        const int begin = std::min(field.first, shown), end = std::min(field.first + field.second, shown);
        if (kind != Record::None && end > begin)
            text.replace(3 * begin, 3 * (end - begin) - 1, QStringLiteral("<masked %1 bytes>").arg(end - begin));
    }
    if (frame.size() > 1056)
        text += QStringLiteral(" ... (%1 bytes)").arg(frame.size());
    return text;
}
}

void TestFrames::logTextOfEveryLength_data()
{
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QByteArray>("frame");
    // The enum travels as an int, which needs no metatype, and is cast back in the test.
    QTest::addColumn<int>("record");

    const StreamRecord record = StreamRecord::fromBytes(3, "key!", 4, "rtmp://x/secret", 15);
    std::vector<uint8_t> b809(809, 0);
    Estrin_workdata::buildStreamBoardUrlFrame(b809.data(), 0xA5, 0xFF, record);
    // Padding to 1100 lets the heads run past both the end of the record and the 1056-byte limit.
    // Among them, the head of exactly 808 bytes is read with the record at 17 and its neighbours
    // with it at 18.
    const QByteArray settings = toArray(b809, 809).leftJustified(1100, 'u');
    QByteArray slotReply = settings;
    slotReply[4] = char(0xE0);
    slotReply[16] = char(0x6A);
    QByteArray status(1100, '\x5a');
    status.replace(0, 17, hexBytes("a56c4c04a5ff010000000000000000000a"));
    QTest::newRow("0x67 frame sent") << true << settings << int(Record::Settings);
    QTest::newRow("0x67 frame received") << false << settings << int(Record::Settings);
    QTest::newRow("stream slot reply") << false << slotReply << int(Record::Slot);
    QTest::newRow("full status") << false << status << int(Record::None);
}

// Every head of a frame, from no byte to past the 1056 the log shows, and
// the largest datagram: each byte's pair in its place or masked, and each
// text written within the room its writer made (its checks abort where
// NDEBUG is off).
void TestFrames::logTextOfEveryLength()
{
    QFETCH(bool, sent);
    QFETCH(QByteArray, frame);
    QFETCH(int, record);
    QVector<QByteArray> heads;
    for (int length = 0; length <= frame.size(); ++length)
        heads << frame.left(length);
    // Padding the frame keeps its header, so the largest datagram is still recognised as the same
    // kind.
    heads << frame.leftJustified(65507, 'L');
    for (const QByteArray &head : heads) {
        const QString text = sent ? FrameLog::sentText(head) : FrameLog::receivedText(head);
        const QString expected = maskedHex(head, Record(record));
        // The message names the head's length, since one table row covers more than a thousand
        // heads.
        QVERIFY2(text == expected, qPrintable(QStringLiteral("%1 bytes: %2").arg(head.size()).arg(text)));
        if (!sent)
            QCOMPARE(FrameLog::receivedLine(head), QStringLiteral("接收到buf的数据 \"%1\"").arg(text));
    }
}

// No GUI is needed, so the test runs without a display. The moc include below has to stay, because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFrames)
#include "tst_frames.moc"
