#include "framelog.h"

#include "commandframe.h"
#include "streamrecord.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {
constexpr uint8_t StreamSettingsCode = 0x67;
constexpr uint8_t StreamSlotCode = 0x6A;
constexpr uint8_t StreamSlotAddress = 0xE0;
constexpr int NameFromRecord = 2;
constexpr int UrlFromRecord = 4 + StreamRecord::NameCapacity;
// Room beyond three characters a byte shown: for the total length of a
// frame cut short, of any size a QByteArray holds. A mask of a field's first
// few bytes takes more room than their pairs, by 13 characters at most; a
// frame cut short has its fields whole, their masks shorter than their
// pairs.
constexpr char LongestWords[] = " ... (2147483647 bytes)";
constexpr int WordsRoom = int(sizeof LongestWords) - 1;

uint8_t at(const QByteArray &frame, int offset)
{
    return uint8_t(frame[offset]);
}

// Offset of the stream record in a 0x67 frame: 17 in the 808-byte frame to
// the main board, 18 in the 809-byte layout.
int streamSettingsRecord(const QByteArray &frame)
{
    if (frame.size() <= CommandFrame::CodeOffset || at(frame, CommandFrame::CodeOffset) != StreamSettingsCode)
        return -1;
    return frame.size() == 808 ? 17 : 18;
}

int streamSlotReplyRecord(const QByteArray &frame)
{
    if (frame.size() <= CommandFrame::CodeOffset
        || at(frame, CommandFrame::AddressByte1Offset) != StreamSlotAddress
        || at(frame, CommandFrame::CodeOffset) != StreamSlotCode)
        return -1;
    return 18;
}

int receivedRecord(const QByteArray &datagram)
{
    const int record = streamSlotReplyRecord(datagram);
    return record >= 0 ? record : streamSettingsRecord(datagram);
}

// "xx " for every byte value, as a QString holds it, and a fourth character
// so that one byte's text is written in one eight-byte move.
struct HexPairTable
{
    char16_t text[256][4] = {};
    constexpr HexPairTable()
    {
        constexpr char digits[] = "0123456789abcdef";
        for (int b = 0; b < 256; ++b) {
            text[b][0] = char16_t(digits[b >> 4]);
            text[b][1] = char16_t(digits[b & 0x0F]);
            text[b][2] = u' ';
        }
    }
};
constexpr HexPairTable HexPairs;

// Writes a frame's text at the end of a string, straight into its buffer:
// a flood of replies is read with the log on, and each one is logged.
class TextWriter
{
public:
    TextWriter(QString &text, int most) : text(text), start(text.size())
    {
        text.resize(start + most);
        out = text.data() + start;
    }
    ~TextWriter() { text.resize(int(out - text.constData())); }
    TextWriter(const TextWriter &) = delete;
    TextWriter &operator=(const TextWriter &) = delete;

    // Parts of the text are separated by one blank.
    void separate()
    {
        if (out != text.constData() + start)
            put(' ');
    }
    // At least one byte, or the step back below takes the character before.
    // Each byte's move writes one character beyond its text, which the next
    // one overwrites; the room for words covers the last. These and every
    // other write are checked where NDEBUG is off (Q_ASSERT would be gone:
    // QT_NO_DEBUG is set in every build but Debug).
    void hexPairs(const char *bytes, int count)
    {
        assert(count >= 1);
        assert(3 * count + 1 <= roomEnd() - out);
        QChar *at = out;
        for (int i = 0; i < count; ++i, at += 3)
            std::memcpy(at, HexPairs.text[uint8_t(bytes[i])], sizeof HexPairs.text[0]);
        out = at - 1; // the blank after the last pair
    }
    void latin1(const char *words)
    {
        while (*words)
            put(*words++);
    }
    void number(int value)
    {
        char digits[12];
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (n > 0)
            put(digits[--n]);
    }
    void put(char c)
    {
        assert(out < roomEnd());
        *out++ = QLatin1Char(c);
    }

private:
    const QChar *roomEnd() const { return text.constData() + text.size(); }

    QString &text;
    const int start;
    QChar *out = nullptr;
};

struct Range
{
    int begin;
    int end;
};

// The hex pairs of the first `shown` bytes, the name and URL bytes of a
// stream record at `record` (none when negative) written as
// "<masked N bytes>".
void writeMasked(TextWriter &w, const QByteArray &frame, int shown, int record)
{
    if (record < 0) {
        if (shown > 0)
            w.hexPairs(frame.constData(), shown);
        return;
    }
    const Range masked[] = {
        {record + NameFromRecord, record + NameFromRecord + StreamRecord::NameCapacity},
        {record + UrlFromRecord, record + UrlFromRecord + StreamRecord::UrlCapacity},
    };
    int pos = 0;
    for (const Range &r : masked) {
        const int begin = std::min(r.begin, shown);
        const int end = std::min(r.end, shown);
        if (begin > pos) {
            w.separate();
            w.hexPairs(frame.constData() + pos, begin - pos);
        }
        if (end > begin) {
            w.separate();
            w.latin1("<masked ");
            w.number(end - begin);
            w.latin1(" bytes>");
        }
        pos = std::max(pos, end);
    }
    if (pos < shown) {
        w.separate();
        w.hexPairs(frame.constData() + pos, shown - pos);
    }
}

// No frame of the protocol is longer than 1056 bytes; of anything longer the
// log keeps that much and the total length, so a flood of 64 KB datagrams
// cannot fill the disk.
void appendBounded(QString &text, const QByteArray &frame, int record)
{
    const int shown = std::min(frame.size(), FrameLog::LoggedBytes);
    TextWriter w(text, 3 * shown + WordsRoom);
    writeMasked(w, frame, shown, record);
    if (frame.size() > FrameLog::LoggedBytes) {
        w.latin1(" ... (");
        w.number(frame.size());
        w.latin1(" bytes)");
    }
}

QString bounded(const QByteArray &frame, int record)
{
    QString text;
    appendBounded(text, frame, record);
    return text;
}
}

QString FrameLog::hex(const QByteArray &frame)
{
    return bounded(frame, -1);
}

QString FrameLog::sentText(const QByteArray &frame)
{
    return bounded(frame, streamSettingsRecord(frame));
}

QString FrameLog::receivedText(const QByteArray &datagram)
{
    return bounded(datagram, receivedRecord(datagram));
}

QString FrameLog::receivedLine(const QByteArray &datagram)
{
    static const QString head = QStringLiteral("接收到buf的数据 \"");
    QString line = head;
    line.reserve(head.size() + 3 * std::min(datagram.size(), LoggedBytes) + WordsRoom + 1);
    appendBounded(line, datagram, receivedRecord(datagram));
    line += QLatin1Char('"');
    return line;
}
