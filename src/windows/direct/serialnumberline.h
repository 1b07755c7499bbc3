#pragma once

#include <QByteArray>
#include <QString>

// The "SN:" line of the set panels: every non-zero byte of the last full
// status in lower-case hexadecimal without leading zeros, each followed by a
// blank ("SN:4 a5 " for 00 04 A5 00).
class SerialNumberLine
{
public:
    static QString text(const QByteArray &status);
};
