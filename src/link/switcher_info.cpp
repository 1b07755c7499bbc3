/*
 * Turns the raw fields of a discovery record into display text, built afresh on every call.
 */
#include "switcher_info.h"

#include <QHostAddress>

QString SWITCHER_INFO::nameText() const
{
    return QString::fromUtf8(name, int(qstrnlen(name, NameCapacity)));
}

QString SWITCHER_INFO::ipText() const
{
    return QHostAddress(quint32(ipv4)).toString();
}

QString SWITCHER_INFO::secondIpText() const
{
    return QHostAddress(quint32(secondIpv4)).toString();
}
