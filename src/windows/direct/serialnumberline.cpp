/*
 * Builds the status line byte by byte; empty or all-zero input leaves just "SN:".
 */
#include "serialnumberline.h"

QString SerialNumberLine::text(const QByteArray &status)
{
    QString line = QStringLiteral("SN:");
    for (const char byte : status) {
        // The cast keeps bytes from 80 up positive where char is signed.
        if (byte != 0)
            line += QString::number(uchar(byte), 16) + QLatin1Char(' ');
    }
    return line;
}
