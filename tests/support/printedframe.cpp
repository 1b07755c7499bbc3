/*
 * Writes a frame as one tab-separated line and reads it back; both sides must agree on the field
 * order.
 */
#include "printedframe.h"

#include "commandname.h"

#include <QList>

namespace {
// Wide enough for most names, so the bytes start in one column.
constexpr int nameWidth = 15;
} // namespace

QByteArray PrintedFrame::lineFor(const ReceivedFrame &frame)
{
    return CommandName::of(frame.bytes).leftJustified(nameWidth) + '\t' + frame.bytes.toHex(' ') + "\tfrom "
        + frame.sender.toString().toLatin1() + ':' + QByteArray::number(frame.senderPort) + "\tto "
        + frame.destination.toString().toLatin1() + '\n';
}

PrintedFrame PrintedFrame::parse(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split('\t');
    return {fields.value(0).trimmed(), QByteArray::fromHex(fields.value(1)),
            QString::fromLatin1(fields.value(3).trimmed()).section(QLatin1Char(' '), 1)};
}
