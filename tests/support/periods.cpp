#include "periods.h"

#include <QTest>
#include <QTimer>

bool waitPastPeriod(int ms)
{
    bool past = false;
    QTimer later;
    later.setSingleShot(true);
    later.setTimerType(Qt::PreciseTimer);
    QObject::connect(&later, &QTimer::timeout, [&past] { past = true; });
    // A coarse timer comes due at most a twentieth of its period late.
    later.start(ms + ms / 10 + 1);
    return QTest::qWaitFor([&past] { return past; }, 30000 + 2 * ms);
}
