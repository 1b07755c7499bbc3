#include "lastturnclose.h"

#include <QObject>
#include <QThread>
#include <QTimer>

namespace {
// Past the wait's end however its turns were cut.
constexpr int pastTheEndMs = 50;
} // namespace

void LastTurnClose::arm(QObject *context, int lastTurnOfMs, int afterMs, const std::function<void()> &close)
{
    if (lastTurnOfMs > 0)
        armLastTurn(context, lastTurnOfMs, close);
    else
        QTimer::singleShot(afterMs, context, close);
}

void LastTurnClose::armLastTurn(QObject *context, int waitMs, const std::function<void()> &close)
{
    // Delivered in the wait's first pass, before any timer of that pass: the
    // close is due a millisecond later, well before the turn's own end, and
    // once the thread is free again both are overdue, so one pass fires the
    // close and then ends the turn, with no pass between them to deliver the
    // deletion; the wait, past its time, takes no further turn.
    QMetaObject::invokeMethod(
        context,
        [context, waitMs, close] {
            QTimer::singleShot(1, Qt::PreciseTimer, context, close);
            QThread::msleep(waitMs + pastTheEndMs);
        },
        Qt::QueuedConnection);
}
