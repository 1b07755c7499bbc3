#include "streamslotreply.h"

#include "commandframe.h"

namespace {
QString textUpToZero(const uint8_t *bytes, int capacity)
{
    const auto *chars = reinterpret_cast<const char *>(bytes);
    return QString::fromUtf8(chars, int(qstrnlen(chars, uint(capacity))));
}
}

QString StreamSlotReply::nameText() const
{
    return textUpToZero(record.name, StreamRecord::NameCapacity);
}

QString StreamSlotReply::urlText() const
{
    return textUpToZero(record.url, StreamRecord::UrlCapacity);
}

std::optional<StreamSlotReply> StreamSlotReply::fromDatagram(const QByteArray &datagram)
{
    if (datagram.size() < MinimumSize
        || uint8_t(datagram[CommandFrame::AddressByte1Offset]) != AddressByte1
        || uint8_t(datagram[CommandFrame::AddressByte2Offset]) != 0xFF
        || uint8_t(datagram[CommandFrame::CodeOffset]) != Code)
        return std::nullopt;
    StreamSlotReply reply;
    const auto *bytes = reinterpret_cast<const uint8_t *>(datagram.constData());
    reply.leadingByte = bytes[RecordOffset - 1];
    reply.record = StreamRecord::readFrom(bytes + RecordOffset);
    return reply;
}
