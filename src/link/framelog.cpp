#include "framelog.h"

#include "commandframe.h"
#include "streamrecord.h"

#include <QStringList>
#include <algorithm>

namespace {
constexpr uint8_t StreamSettingsCode = 0x67;
constexpr uint8_t StreamSlotCode = 0x6A;
constexpr uint8_t StreamSlotAddress = 0xE0;
constexpr int NameFromRecord = 2;
constexpr int UrlFromRecord = 4 + StreamRecord::NameCapacity;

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

QString plainHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

struct Range
{
    int begin;
    int end;
};

QString maskedHex(const QByteArray &frame, int record)
{
    if (record < 0)
        return plainHex(frame);
    const int size = frame.size();
    const Range masked[] = {
        {record + NameFromRecord, record + NameFromRecord + StreamRecord::NameCapacity},
        {record + UrlFromRecord, record + UrlFromRecord + StreamRecord::UrlCapacity},
    };
    QStringList parts;
    int pos = 0;
    for (const Range &r : masked) {
        const int begin = std::min(r.begin, size);
        const int end = std::min(r.end, size);
        if (begin > pos)
            parts << plainHex(frame.mid(pos, begin - pos));
        if (end > begin)
            parts << QStringLiteral("<masked %1 bytes>").arg(end - begin);
        pos = std::max(pos, end);
    }
    if (pos < size)
        parts << plainHex(frame.mid(pos));
    return parts.join(QLatin1Char(' '));
}

// No frame of the protocol is longer than 1056 bytes; of anything longer the
// log keeps that much and the total length, so a flood of 64 KB datagrams
// cannot fill the disk.
QString bounded(const QByteArray &frame, int record)
{
    const QString head = maskedHex(frame.left(FrameLog::LoggedBytes), record);
    if (frame.size() <= FrameLog::LoggedBytes)
        return head;
    return head + QStringLiteral(" ... (%1 bytes)").arg(frame.size());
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
    const int record = streamSlotReplyRecord(datagram);
    return bounded(datagram, record >= 0 ? record : streamSettingsRecord(datagram));
}
