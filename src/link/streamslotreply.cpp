/*
 * Recognises a stream-slot reply by its address and code bytes and unpacks it through
 * StreamRecord::readFrom. The text getters then scan the stored arrays on each call.
 */
#include "streamslotreply.h"

#include "commandframe.h"

namespace {
constexpr int RecordEnd = StreamSlotReply::RecordOffset + StreamRecord::WireSize; // 806

QString textUpToZero(const uint8_t *bytes, int capacity)
{
    const auto *chars = reinterpret_cast<const char *>(bytes);
    // qstrnlen stops at capacity, because a completely filled field has no terminating zero.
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
    QByteArray whole = datagram;
    // Padding to 806 bytes comes before the indexing below, so the checks and the fixed-size
    // readFrom stay in bounds even for an empty datagram.
    if (whole.size() < RecordEnd)
        whole.append(QByteArray(RecordEnd - whole.size(), '\0'));
    if (uint8_t(whole[CommandFrame::AddressByte1Offset]) != AddressByte1
        || uint8_t(whole[CommandFrame::AddressByte2Offset]) != 0xFF
        || uint8_t(whole[CommandFrame::CodeOffset]) != Code)
        return std::nullopt;
    StreamSlotReply reply;
    const auto *bytes = reinterpret_cast<const uint8_t *>(whole.constData());
    reply.leadingByte = bytes[RecordOffset - 1];
    reply.record = StreamRecord::readFrom(bytes + RecordOffset);
    return reply;
}
