// The status block and its trailer, and the decoders of the short replies
// and of the stream board's settings: fields by name, nothing read past a
// datagram's end.

#include "framelog.h"
#include "leverreply.h"
#include "popstatereply.h"
#include "statusframe.h"
#include "statusreplybuilder.h"
#include "streamboardreply.h"
#include "streamslotreply.h"
#include "testswitcher.h"
#include "versionreply.h"

#include <QtTest>
#include <functional>

using Field = std::function<int(const StatusFrame &)>;
// Lets a std::function travel as a table cell: QtTest keeps the cells of addColumn by their meta
// type, and QFETCH takes them out again by it.
Q_DECLARE_METATYPE(Field)

class TestStatusFrame : public QObject
{
    Q_OBJECT

private slots:
    void shortDatagramReadsZeroBeyondItsEnd();
    // QtTest calls the slot with the _data suffix first, then runs the test slot of the same name
    // once for each row it added.
    void recognition_data();
    void recognition();
    void fields();
    void byteMap_data();
    void byteMap();
    void trailerDecoding_data();
    void trailerDecoding();
    void trailerOnlyWhenWhollyInside_data();
    void trailerOnlyWhenWhollyInside();
    void versionReply_data();
    void versionReply();
    void streamSlotReply_data();
    void streamSlotReply();
    void leverReply_data();
    void leverReply();
    void popStateReply_data();
    void popStateReply();
    void streamBoardAddresses();
    void streamBoardUrlRecord_data();
    void streamBoardUrlRecord();
};

// Cuts a full status down to 20 bytes and reads fields on both sides of the cut. The size and the
// hex text must be those of the datagram as received, while a field past its end gives 0.
void TestStatusFrame::shortDatagramReadsZeroBeyondItsEnd()
{
    // left(20) keeps bytes 0 to 19, so 18 and 19, set below, are the last two and the only ones
    // holding a field of the byte map.
    QByteArray datagram = TestSwitcher::frame(0xA5, 0xFF, 0x0A, QByteArray(1, '\0')).left(20);
    datagram[18] = char(0x77);
    datagram[19] = char(0x66);
    const StatusFrame status(datagram);
    QVERIFY(status.isFullStatus());
    QCOMPARE(status.datagramSize(), 20);
    QCOMPARE(status.datagramHex(), FrameLog::hex(datagram));
    QCOMPARE(status.pgm(), uint8_t(0x77));
    QCOMPARE(status.pvw(), uint8_t(0x66));
    // The first and the last field past the end; byteMap reads every one.
    QCOMPARE(status.afvMix(), uint8_t(0));
    QCOMPARE(status.f7KeyerPage(), uint8_t(0));
}

// The rows change one byte at a time, so both conditions are shown to count: byte 16 must be 0A
// and byte 17 must be 00.
void TestStatusFrame::recognition_data()
{
    QTest::addColumn<int>("byte16");
    QTest::addColumn<int>("byte17");
    QTest::addColumn<bool>("full");
    QTest::newRow("0A 00") << 0x0A << 0x00 << true;
    QTest::newRow("0A 01") << 0x0A << 0x01 << false;
    QTest::newRow("0B 00") << 0x0B << 0x00 << false;
}

// Overwrites bytes 16 and 17 of a well-formed status. The reply code has to come back as byte 16
// even where the frame is no full status: the row 0B 00 gives false and 11.
void TestStatusFrame::recognition()
{
    QFETCH(int, byte16);
    QFETCH(int, byte17);
    QFETCH(bool, full);
    QByteArray datagram = StatusReplyBuilder().build();
    datagram[16] = char(byte16);
    datagram[17] = char(byte17);
    QCOMPARE(StatusFrame(datagram).isFullStatus(), full);
    QCOMPARE(int(StatusFrame(datagram).replyCode()), byte16);
}

// Reads one status with realistic values by name. Besides plain bytes it covers what byteMap
// leaves out: the values taken from part of a byte (secondStill, hdrOn, hdrConfig), group and
// input numbers out of range, and the frame's own length.
void TestStatusFrame::fields()
{
    // Bytes 47 and 48 are set one by one, so the order of a word's bytes is checked without
    // leaning on setWord: 0x01 * 256 + 0x2C = 300.
    const QByteArray datagram = StatusReplyBuilder(400)
                                    .setByte(18, 3).setByte(19, 9).setByte(20, 1)
                                    .setByte(22, 0x21).setByte(25, 0x22).setByte(28, 100)
                                    .setByte(29, 4).setByte(30, 33).setByte(31, 2).setByte(40, 89)
                                    .setByte(44, 3).setByte(46, 2)
                                    .setByte(47, 0x01).setByte(48, 0x2C).setWord(49, 1080)
                                    .setByte(51, 0x11).setByte(53, 0x0C).setByte(56, 0xFF)
                                    .setByte(59, 2).setWord(64, 960).setWord(66, 540)
                                    .setByte(71, 1).setByte(73, 40).setByte(74, 50)
                                    .setWord(78, 1920).setWord(86, 255)
                                    .setByte(89, 6).setByte(95, 64)
                                    .setByte(97, 1).setByte(102, 6)
                                    .setWord(104, 1500).setByte(107, 4).setByte(109, 18)
                                    .setByte(110, 0x05).setByte(112, 0x23).setByte(120, 2)
                                    .setByte(133, 2)
                                    .build();
    const StatusFrame s(datagram);
    QCOMPARE(s.pgm(), uint8_t(3));
    QCOMPARE(s.pvw(), uint8_t(9));
    QCOMPARE(s.afvMix(), uint8_t(1));
    QCOMPARE(s.ch1Source(), uint8_t(0x21));
    QCOMPARE(s.ch2Source(), uint8_t(0x22));
    QCOMPARE(s.masterLevel(), uint8_t(100));
    QCOMPARE(s.transitionType(), uint8_t(4));
    QCOMPARE(s.transitionPattern(), uint8_t(33));
    QCOMPARE(s.effectGroup(1), uint8_t(2));
    QCOMPARE(s.effectGroup(10), uint8_t(89));
    // Groups count from 1, at bytes 31 to 40. A number outside 1 to 10 must give 0 and not the
    // neighbouring byte: without the check, group 0 would read byte 30, which holds 33 here.
    QCOMPARE(s.effectGroup(0), uint8_t(0));
    QCOMPARE(s.effectGroup(11), uint8_t(0));
    QCOMPARE(s.pipBorderColor(), uint8_t(3));
    QCOMPARE(s.pipSize(), uint8_t(2));
    QCOMPARE(s.pipHPosition(), uint16_t(300)); // 01 2C, high byte first
    QCOMPARE(s.pipVPosition(), uint16_t(1080));
    QCOMPARE(s.still(), uint8_t(0x11));
    QCOMPARE(s.secondStill(), uint8_t(1));
    QCOMPARE(s.outputFormat(), uint8_t(0x0C));
    QCOMPARE(s.mute(), uint8_t(0xFF));
    QCOMPARE(s.popWindow(), uint8_t(2));
    QCOMPARE(s.popHPosition(), uint16_t(960));
    QCOMPARE(s.popVPosition(), uint16_t(540));
    QCOMPARE(s.chromaKeyBackground(), uint8_t(1));
    QCOMPARE(s.chromaKeyLevelBlue(), uint8_t(40));
    QCOMPARE(s.chromaKeyLevelGreen(), uint8_t(50));
    QCOMPARE(s.patternHPosition(), uint16_t(1920));
    QCOMPARE(s.patternVStretch(), uint16_t(255));
    QCOMPARE(s.camAddress(), uint8_t(6));
    QCOMPARE(s.camRotationSpeed(), uint8_t(64));
    QCOMPARE(s.gpiFunction(1), uint8_t(1));
    QCOMPARE(s.gpiFunction(6), uint8_t(6));
    // The same rule for the GPI inputs, numbered 1 to 6 at bytes 97 to 102: 7 is out of range and
    // gives 0, not the fan mode at byte 103.
    QCOMPARE(s.gpiFunction(7), uint8_t(0));
    QCOMPARE(s.fanSpeed(), uint16_t(1500));
    // These two accessors return the byte as it stands in the frame; turning the code into the
    // shown figure is left to the caller, as done here.
    QCOMPARE(s.lineGainCode() * 3, 12);       // byte 107 = 4 shows 12
    QCOMPARE(s.micVolumeCode() - 18, 0);      // byte 109 = 18 shows 0
    QCOMPARE(s.hdrOn(), uint8_t(1));          // byte 110 = 05: HDR on, index 2
    QCOMPARE(s.hdrConfig(), uint8_t(2));
    QCOMPARE(s.ch3Source(), uint8_t(0x23));
    QCOMPARE(s.storageMedium(), uint8_t(2));
    QCOMPARE(s.f7KeyerPage(), uint8_t(2));
    // Unlike the other words, the length in bytes 2 and 3 has its low byte first: 400 is 0x0190,
    // so 90 comes before 01.
    QCOMPARE(s.frameLength(), uint16_t(400));
}

// Pairs each accessor with the position of its byte, or of the first byte of a word. When a field
// is added to the view or moved, its row here has to follow.
void TestStatusFrame::byteMap_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("isWord");

    using S = StatusFrame;
    // Field accepts a pointer to a member function as well as a lambda, and widens the uint8_t or
    // uint16_t result to int, so one column serves byte and word fields alike.
    auto add = [](const char *name, Field f, int offset, bool isWord = false) {
        QTest::newRow(name) << f << offset << isWord;
    };
    add("pgm", &S::pgm, 18);
    add("pvw", &S::pvw, 19);
    add("afvMix", &S::afvMix, 20);
    add("ch1On", &S::ch1On, 21);
    add("ch1Source", &S::ch1Source, 22);
    add("ch1Level", &S::ch1Level, 23);
    add("ch2On", &S::ch2On, 24);
    add("ch2Source", &S::ch2Source, 25);
    add("ch2Level", &S::ch2Level, 26);
    add("masterOn", &S::masterOn, 27);
    add("masterLevel", &S::masterLevel, 28);
    add("transitionType", &S::transitionType, 29);
    add("transitionPattern", &S::transitionPattern, 30);
    // An accessor that takes a number needs a lambda to fix it. The first and the last number of
    // the run are enough to pin down both its start and its step.
    add("effectGroup 1", [](const S &s) { return s.effectGroup(1); }, 31);
    add("effectGroup 10", [](const S &s) { return s.effectGroup(10); }, 40);
    add("ftb", &S::ftb, 41);
    add("pipOn", &S::pipOn, 42);
    add("pipBorderEnable", &S::pipBorderEnable, 43);
    add("pipBorderColor", &S::pipBorderColor, 44);
    add("pipBorderWidth", &S::pipBorderWidth, 45);
    add("pipSize", &S::pipSize, 46);
    // A word takes two bytes, 47 and 48 here, so the next field starts at 49.
    add("pipHPosition", &S::pipHPosition, 47, true);
    add("pipVPosition", &S::pipVPosition, 49, true);
    add("still", &S::still, 51);
    add("transitionRate", &S::transitionRate, 52);
    add("outputFormat", &S::outputFormat, 53);
    add("mute", &S::mute, 56);
    add("popOn", &S::popOn, 58);
    add("popWindow", &S::popWindow, 59);
    add("popBorderEnable", &S::popBorderEnable, 60);
    add("popBorderColor", &S::popBorderColor, 61);
    add("popBorderWidth", &S::popBorderWidth, 62);
    add("popSize", &S::popSize, 63);
    add("popHPosition", &S::popHPosition, 64, true);
    add("popVPosition", &S::popVPosition, 66, true);
    add("lumaKeyOn", &S::lumaKeyOn, 68);
    add("chromaKeyOn", &S::chromaKeyOn, 69);
    add("chromaKeyBackground", &S::chromaKeyBackground, 71);
    add("lumaKeyLevel", &S::lumaKeyLevel, 72);
    add("chromaKeyLevelBlue", &S::chromaKeyLevelBlue, 73);
    add("chromaKeyLevelGreen", &S::chromaKeyLevelGreen, 74);
    add("patternOn", &S::patternOn, 75);
    add("pattern", &S::pattern, 76);
    add("patternNumber", &S::patternNumber, 77);
    add("patternHPosition", &S::patternHPosition, 78, true);
    add("patternVPosition", &S::patternVPosition, 80, true);
    add("patternSize", &S::patternSize, 82, true);
    add("patternHStretch", &S::patternHStretch, 84, true);
    add("patternVStretch", &S::patternVStretch, 86, true);
    add("camMenuOn", &S::camMenuOn, 88);
    add("camAddress", &S::camAddress, 89);
    add("camBaud", &S::camBaud, 90);
    add("camProtocol", &S::camProtocol, 91);
    add("camRotationSpeed", &S::camRotationSpeed, 95);
    add("zoomKeyFunction", &S::zoomKeyFunction, 96);
    add("gpiFunction 1", [](const S &s) { return s.gpiFunction(1); }, 97);
    add("gpiFunction 6", [](const S &s) { return s.gpiFunction(6); }, 102);
    add("fanMode", &S::fanMode, 103);
    add("fanSpeed", &S::fanSpeed, 104, true);
    add("audioDelay", &S::audioDelay, 106);
    add("lineGainCode", &S::lineGainCode, 107);
    add("micHpf", &S::micHpf, 108);
    add("micVolumeCode", &S::micVolumeCode, 109);
    add("ch3On", &S::ch3On, 111);
    add("ch3Source", &S::ch3Source, 112);
    add("ch3Level", &S::ch3Level, 113);
    add("setPresetState", &S::setPresetState, 114);
    add("clearPresetState", &S::clearPresetState, 115);
    add("gotoPresetState", &S::gotoPresetState, 116);
    add("camGroupOn", &S::camGroupOn, 117);
    add("auxOn", &S::auxOn, 118);
    add("auxSource", &S::auxSource, 119);
    add("storageMedium", &S::storageMedium, 120);
    // The last field of the map; a field beyond byte 199 would need the filling loop in byteMap to
    // run further.
    add("f7KeyerPage", &S::f7KeyerPage, 133);
}

// Reads one field from two datagrams: a long one where the value tells which byte was read, and a
// short one that ends before most of the fields.
void TestStatusFrame::byteMap()
{
    QFETCH(Field, field);
    QFETCH(int, offset);
    QFETCH(bool, isWord);

    // Every byte holds its own offset, so a field read one byte off shows.
    StatusReplyBuilder builder(400);
    // Filling starts at 18 so that the builder's header, with the length and the reply code, stays
    // intact. It stops below 256, where a byte could no longer hold its own offset and two
    // positions would look alike.
    for (int i = 18; i < 200; ++i)
        builder.setByte(i, quint8(i));
    const StatusFrame status(builder.build());
    // For a word the expected value is made of two neighbouring offsets, high byte first:
    // pipHPosition at 47 gives 47 * 256 + 48 = 12080. Swapped bytes or a shift by one give another
    // number.
    QCOMPARE(field(status), isWord ? offset * 256 + offset + 1 : offset);

    // Of a 20-byte datagram only bytes 18 and 19 are fields; every field past
    // its end reads 0.
    const StatusFrame shortStatus(QByteArray(20, char(0x77)));
    // pgm and pvw expect 0x77. No word lies across the cut, so there is no half-read value to
    // allow for.
    QCOMPARE(field(shortStatus), offset < 20 ? 0x77 : 0);
}

// Each row gives the five trailer bytes and the eight values they decode to. The bit positions
// follow from the rows together: in b3 = 0x17 the low digit is slot 7 and the high digit encoding
// 1, and in b4 = 0x93 the low digit is quality 3 and the high digit rate 9.
void TestStatusFrame::trailerDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");  // b0 .. b4
    QTest::addColumn<QByteArray>("fields"); // rec, state, stream, storage, slot, enc, quality, rate
    QTest::addColumn<bool>("paused");

    // Builds the array from a list of numbers because a string literal passed without a size would
    // end at its first zero byte, and nearly every row has zeros.
    auto b = [](std::initializer_list<int> v) { QByteArray a; for (int x : v) a += char(x); return a; };
    QTest::newRow("stream on, USB; 10 Mbps, Uitra High")
        << b({0, 0x0C, 0, 0, 0x93}) << b({0, 0, 1, 1, 0, 0, 3, 9}) << false;
    // 0x12 has bits 1 and 4 set: bit 1 is REC, and bit 4 makes the record state 2. The next row
    // drops bit 1 and keeps the state, which shows that isPaused needs both.
    QTest::newRow("recording paused") << b({0x12, 0, 0, 0, 0}) << b({1, 2, 0, 0, 0, 0, 0, 0}) << true;
    QTest::newRow("paused state without REC") << b({0x10, 0, 0, 0, 0}) << b({0, 2, 0, 0, 0, 0, 0, 0}) << false;
    QTest::newRow("slot 7, VBR, HARD") << b({0, 0x10, 0xFF, 0x17, 0x21}) << b({0, 0, 0, 2, 7, 1, 1, 2}) << false;
    // Sets just the bits that no field uses, the whole of b2 among them, so a mask that is too
    // wide turns one of the zeros into something else.
    QTest::newRow("unlisted bits ignored") << b({0xE5, 0xE3, 0xFF, 0xC8, 0}) << b({0, 0, 0, 0, 0, 0, 0, 0}) << false;
}

// Puts the five bytes into a status through the builder, decodes them by the view and compares all
// the fields at once.
void TestStatusFrame::trailerDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, fields);
    QFETCH(bool, paused);

    // L = 153: the trailer is bytes 145 .. 149.
    const QByteArray datagram = StatusReplyBuilder(153)
                                    .setTrailer(uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2]),
                                                uint8_t(bytes[3]), uint8_t(bytes[4]))
                                    .build();
    // Checks the builder's placement first: the trailer starts 8 bytes before the length, 153 - 8
    // = 145. A later mismatch then points at the decoding and not at the test data.
    QCOMPARE(datagram.mid(145, 5), bytes);
    const auto t = StatusFrame(datagram).trailer();
    QVERIFY(t.has_value());
    // The empty QByteArray in front matters: without it the chars would be added up as integers
    // instead of being joined into eight bytes.
    const QByteArray got = QByteArray() + char(t->rec) + char(t->recordState) + char(t->stream)
        + char(t->storage) + char(t->slotIndex) + char(t->encoding) + char(t->videoQuality)
        + char(t->rtmpRate);
    // Compared as hex text so that a failure prints readable values for all eight fields.
    QCOMPARE(got.toHex(' '), fields.toHex(' '));
    QCOMPARE(t->isPaused(), paused);
}

// The trailer lies at L - 8 to L - 4, where L is the frame's length field. trailer() asks only
// that these five bytes fit in the view's block, which ends at byte 1065, so L may run from 8 to
// 1069. sentTrailer() also wants L to be no more than the datagram's size.
void TestStatusFrame::trailerOnlyWhenWhollyInside_data()
{
    QTest::addColumn<int>("lengthField");
    QTest::addColumn<int>("datagramSize");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("fromDatagram");
    QTest::addColumn<bool>("sent");

    // sent: the frame's length also lies within the datagram (the strip
    // dialogs' reading).
    QTest::newRow("L matches the datagram") << 153 << 153 << true << true << true;
    // With L = 8 the trailer is bytes 0 to 4, the very start of the datagram; with L = 7 it would
    // begin at -1.
    QTest::newRow("smallest L") << 8 << 20 << true << true << true;
    QTest::newRow("L below 8") << 7 << 20 << false << false << false;
    QTest::newRow("L 0") << 0 << 20 << false << false << false;
    // 23 - 8 = 15 and 23 - 4 = 19, so all five bytes were received, yet the stated length 23
    // exceeds the 20 bytes: trailer() has a value, sentTrailer() has none.
    QTest::newRow("last trailer byte is the last datagram byte") << 23 << 20 << true << true << false;
    // Past the datagram's end the block holds zeros, read like any field of
    // a short status.
    QTest::newRow("first trailer byte just past the datagram") << 28 << 20 << true << false << false;
    QTest::newRow("L far past a short datagram") << 1000 << 153 << true << false << false;
    // The trailer is bytes 1051 to 1055, ending exactly with the datagram.
    QTest::newRow("L 1059 with 1056 bytes") << 1059 << 1056 << true << true << false;
    // 1070 would put b4 at 1066, one past the block.
    QTest::newRow("L 1069 with 1056 bytes") << 1069 << 1056 << true << false << false;
    // Bytes 1061 to 1065, the last five of the block. The row before has the same L, but its
    // datagram ends at 1055, so there they are zeros.
    QTest::newRow("L 1069 with 1066 bytes") << 1069 << 1066 << true << true << false;
    QTest::newRow("L 1056 with 1056 bytes") << 1056 << 1056 << true << true << true;
    QTest::newRow("L 1070 with 1066 bytes") << 1070 << 1066 << false << false << false;
    QTest::newRow("L 65535") << 65535 << 1056 << false << false << false;
}

// Builds each datagram by hand, since the rows need a length field that disagrees with the real
// size.
void TestStatusFrame::trailerOnlyWhenWhollyInside()
{
    QFETCH(int, lengthField);
    QFETCH(int, datagramSize);
    QFETCH(bool, present);
    QFETCH(bool, fromDatagram);
    QFETCH(bool, sent);

    // Filled with 0xFF so that a byte from the datagram can be told from a zero of the block.
    QByteArray datagram(datagramSize, char(0xFF));
    // The length goes in low byte first: 1059 is 0x0423, so byte 2 gets 23 and byte 3 gets 04.
    datagram[2] = char(lengthField & 0xFF);
    datagram[3] = char(lengthField >> 8);
    datagram[16] = 0x0A;
    datagram[17] = 0x00;
    // Only where the whole frame is present is L - 7 sure to be a usable position. With L = 0 it
    // would be -7, and with L = 23 it would be 16 and overwrite the reply code.
    if (sent)
        datagram[lengthField - 7] = char(0x0C); // b1
    const StatusFrame status(datagram);
    const auto t = status.trailer();
    QCOMPARE(t.has_value(), present);
    if (present) // b0 bit 1: the datagram's 0xFF or the block's zero
        QCOMPARE(t->rec, uint8_t(fromDatagram ? 1 : 0));
    // The stricter reading: it has a value only in the rows where the stated length is covered by
    // the received bytes.
    const auto sentOnly = status.sentTrailer();
    QCOMPARE(sentOnly.has_value(), sent);
    if (sent) { // the first three bytes as sent
        QCOMPARE(sentOnly->b0, uint8_t(datagram[lengthField - 8]));
        QCOMPARE(sentOnly->b1, uint8_t(0x0C));
        // Compared with the datagram and not with 0xFF because the trailer can overlap the header:
        // with L = 8, b2 is byte 2, the low byte of the length, and holds 8.
        QCOMPARE(sentOnly->b2, uint8_t(datagram[lengthField - 6]));
    }
}

// Cuts a whole reply at several places. Byte 31 is the last one the decoder needs: left(32) still
// has it, left(31) ends at byte 30 and must be refused rather than filled up with zeros.
void TestStatusFrame::versionReply_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("decoded");

    const QByteArray whole = TestSwitcher::versionReply(QByteArray::fromHex("010203040506070809"));
    QTest::newRow("whole") << whole << true;
    QTest::newRow("ends after byte 31") << whole.left(32) << true;
    QTest::newRow("ends at byte 30") << whole.left(31) << false;
    QTest::newRow("header only") << whole.left(17) << false;
    QTest::newRow("empty") << QByteArray() << false;
    // Same length and content except for byte 16, so the refusal can only come from the reply
    // code.
    QByteArray other = whole;
    other[16] = 0x48;
    QTest::newRow("other code") << other << false;
}

// Decodes through a StatusFrame, which must also cope with an empty datagram.
void TestStatusFrame::versionReply()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, decoded);
    const auto reply = VersionReply::fromBlock(StatusFrame(datagram));
    QCOMPARE(reply.has_value(), decoded);
    // Has to come before the field checks: the refused rows leave the optional empty, and the
    // empty datagram has no byte 14 or 18 to compare with.
    if (!decoded)
        return;
    QCOMPARE(reply->parameterByte, uint8_t(datagram[18]));
    QCOMPARE(reply->modelId, uint8_t(datagram[14]));
    const std::array<uint8_t, 9> expected{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QCOMPARE(reply->version, expected);
}

// Unlike the version reply, a slot reply that is cut short is still decoded, with its missing
// bytes as zeros. What gets it refused is byte 4, the sender's address, or byte 16, the code.
void TestStatusFrame::streamSlotReply_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<QString>("url");

    const QString url = QStringLiteral("rtmp://10.77.0.9/live/key");
    const QByteArray whole = TestSwitcher::streamSlotReply(4, "cam4", url.toUtf8());
    QTest::newRow("whole") << whole << true << url;
    // The URL's bytes start at 38 and the field is 768 long, so the record ends at byte 805 and
    // 806 bytes hold it all. The URL here has 25 characters, so the byte missing in the next row
    // is padding and the text stays the same.
    QTest::newRow("record ends the datagram") << whole.left(806) << true << url;
    // Bytes beyond a short datagram's end read as zero.
    QTest::newRow("one URL byte missing") << whole.left(805) << true << url;
    QTest::newRow("cut inside the URL") << whole.left(38 + 8) << true << url.left(8);
    QTest::newRow("cut after the name") << whole.left(36) << true << QString();
    QByteArray mainBoard = whole;
    mainBoard[4] = char(0xA5);
    QTest::newRow("not from the stream board address") << mainBoard << false << QString();
    QByteArray otherCode = whole;
    otherCode[16] = 0x6B;
    QTest::newRow("another code") << otherCode << false << QString();
}

// The decoder takes the raw datagram here, not a StatusFrame as the version, lever and pop state
// replies do.
void TestStatusFrame::streamSlotReply()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, decoded);
    QFETCH(QString, url);
    const auto reply = StreamSlotReply::fromDatagram(datagram);
    QCOMPARE(reply.has_value(), decoded);
    if (!decoded)
        return;
    QCOMPARE(reply->leadingByte, uint8_t(0));
    QCOMPARE(reply->record.slotIndex, uint8_t(4));
    QCOMPARE(reply->nameText(), QStringLiteral("cam4"));
    QCOMPARE(reply->urlText(), url);
}

// A lever reply needs at least 22 bytes; one byte fewer is refused, so a cut reply can't pass for
// a lever at position 0.
void TestStatusFrame::leverReply_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("clamped");

    const QByteArray whole = TestSwitcher::leverReply(1, 27);
    QTest::newRow("direction 1, 27") << whole << true << 27 << 27;
    QTest::newRow("22 bytes") << whole.left(22) << true << 27 << 27;
    QTest::newRow("21 bytes") << whole.left(21) << false << 0 << 0;
    QTest::newRow("at the end") << TestSwitcher::leverReply(1, 127) << true << 127 << 127;
    // Every position from 128 on counts as the stroke's end.
    QTest::newRow("128") << TestSwitcher::leverReply(1, 128) << true << 128 << 127;
    // Above 127 the raw position must also stay positive: read as a signed byte, 200 would come
    // out as -56 and escape the limit.
    QTest::newRow("200") << TestSwitcher::leverReply(1, 200) << true << 200 << 127;
    QByteArray other = whole;
    other[16] = 0x6F;
    QTest::newRow("other code") << other << false << 0 << 0;
}

// Checks the position twice: as sent, and limited to 127 by clampedPosition. 127 passes unchanged,
// 128 becomes 127.
void TestStatusFrame::leverReply()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, decoded);
    QFETCH(int, position);
    QFETCH(int, clamped);
    const auto reply = LeverReply::fromBlock(StatusFrame(datagram));
    QCOMPARE(reply.has_value(), decoded);
    if (!decoded)
        return;
    QCOMPARE(reply->direction, uint8_t(1));
    QCOMPARE(int(reply->position), position);
    QCOMPARE(int(reply->clampedPosition()), clamped);
}

// The state is byte 18, the last byte needed: left(19) keeps it and left(18) cuts it off. The
// altered code in byte 16 is refused even though the state is there.
void TestStatusFrame::popStateReply_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("decoded");

    const QByteArray whole = TestSwitcher::popStateReply(0x42);
    QTest::newRow("whole") << whole << true;
    QTest::newRow("ends at byte 18") << whole.left(19) << true;
    QTest::newRow("ends before byte 18") << whole.left(18) << false;
    QByteArray other = whole;
    other[16] = 0x82;
    QTest::newRow("other code") << other << false;
}

void TestStatusFrame::popStateReply()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, decoded);
    const auto reply = PopStateReply::fromBlock(StatusFrame(datagram));
    QCOMPARE(reply.has_value(), decoded);
    // The state is compared only after a successful decode, as an empty optional holds nothing to
    // read.
    if (decoded)
        QCOMPARE(reply->state, uint8_t(0x42));
}

// Each address is four bytes in reading order: c0 a8 01 0a gives 192.168.1.10. They start at 2, 6,
// 10 and 20, so the DNS address does not follow the gateway directly.
void TestStatusFrame::streamBoardAddresses()
{
    using Address = StreamBoardReply::Address;
    // Bytes that no address uses stay zero, so an address read from a wrong place shows up as a
    // wrong number.
    QByteArray datagram(24, '\0');
    datagram.replace(2, 4, QByteArray::fromHex("c0a8010a"));
    datagram.replace(6, 4, QByteArray::fromHex("ffffff00"));
    datagram.replace(10, 4, QByteArray::fromHex("c0a80101"));
    datagram.replace(20, 4, QByteArray::fromHex("08080404"));
    const StreamBoardReply reply(datagram);
    QCOMPARE(reply.addressText(Address::Ip), QStringLiteral("192.168.1.10"));
    QCOMPARE(reply.addressText(Address::Mask), QStringLiteral("255.255.255.0"));
    QCOMPARE(reply.addressText(Address::Gateway), QStringLiteral("192.168.1.1"));
    QCOMPARE(reply.addressText(Address::Dns), QStringLiteral("8.8.4.4"));
    // Beyond a short datagram's end the bytes read as zero.
    QCOMPARE(StreamBoardReply(datagram.left(22)).addressText(Address::Dns), QStringLiteral("8.8.0.0"));
}

// The stated lengths and the real contents are given separately, so that a row can make them
// disagree.
void TestStatusFrame::streamBoardUrlRecord_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");

    // byte 1 the index, 2 the name's length, the name from 3, the URL's
    // length at 19 and 20 (low byte first), the URL from 21.
    auto record = [](int index, int nameLength, const QByteArray &name, int urlLength, const QByteArray &url) {
        // Sized by the URL's real bytes and not by the stated length, which lets a row claim more
        // than the datagram holds.
        QByteArray d(21 + url.size(), '\0');
        d[1] = char(index);
        d[2] = char(nameLength);
        d.replace(3, name.size(), name);
        // Written after the name on purpose: an 18-byte name placed at 3 reaches bytes 19 and 20,
        // and its tail would otherwise stand as the URL's length.
        d[19] = char(urlLength & 0xFF);
        d[20] = char(urlLength >> 8);
        d.replace(21, url.size(), url);
        return d;
    };
    // The stated lengths decide: 4 of the six name bytes give "abcd", and 5 of the eight URL bytes
    // give "rtmp:".
    QTest::newRow("as long as said") << record(2, 4, "abcdef", 5, "rtmp://a") << 2 << "abcd" << "rtmp:";
    // Zeros count towards the length but don't appear in the text: five bytes give four
    // characters. The explicit sizes keep the literals from ending at the zero.
    QTest::newRow("zero bytes skipped")
        << record(7, 5, QByteArray("ab\0cd", 5), 3, QByteArray("x\0y", 3)) << 7 << "abcd" << "xy";
    // E9 FF is not valid UTF-8, so decoding the name that way would not give these two characters.
    QTest::newRow("Latin-1") << record(0, 2, "\xe9\xff", 0, "") << 0 << QString::fromLatin1("\xe9\xff") << "";
    // A stated 200 is held to the 16 bytes of the name field and 65535 to 768, so neither length
    // can carry the reading into what follows.
    QTest::newRow("lengths cut to 16 and 768")
        << record(1, 200, QByteArray(16, 'n') + "xx", 0xFFFF, QByteArray(770, 'u')) << 1 << QString(16, 'n')
        << QString(768, 'u');
    // The name claims 16 bytes and has 3, the URL claims 40 and has 4. The rest reads as zeros,
    // inside the datagram or past its end, and zeros are skipped.
    QTest::newRow("past a short datagram's end") << record(3, 16, "cam", 40, "rtmp") << 3 << "cam" << "rtmp";
}

// The index is widened to int to match the column's type; name and URL are compared as decoded
// text.
void TestStatusFrame::streamBoardUrlRecord()
{
    QFETCH(QByteArray, datagram);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, url);
    const StreamBoardReply reply(datagram);
    QCOMPARE(int(reply.urlIndex()), index);
    QCOMPARE(reply.urlName(), name);
    QCOMPARE(reply.url(), url);
}

// Runs without a GUI application, so no display is needed for these checks on plain bytes.
QTEST_GUILESS_MAIN(TestStatusFrame)
#include "tst_statusframe.moc"
