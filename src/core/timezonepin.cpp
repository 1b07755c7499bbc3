#include "timezonepin.h"

#include <QByteArray>

void pinTimeZone()
{
    // The leading colon names the zone file itself, as the C library reads it
    // when TZ is unset.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
}
