#pragma once

#include "receivedframe.h"

#include <QByteArray>
#include <QString>

// One frame as the kx-test-switcher program prints it, one line each: the
// command's short name (CommandName), padded so the bytes line up, a tab,
// the bytes in hexadecimal, a tab, "from ADDR:PORT", a tab, "to ADDR".
struct PrintedFrame
{
    QByteArray name;
    QByteArray bytes;
    QString destination;

    int code() const { return bytes.size() > 16 ? quint8(bytes.at(16)) : -1; }

    // The line printed for a received frame, with its newline.
    static QByteArray lineFor(const ReceivedFrame &frame);
    // Reads a printed line back; missing fields stay empty.
    static PrintedFrame parse(const QByteArray &line);
};
