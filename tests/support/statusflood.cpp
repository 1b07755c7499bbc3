/*
 * Sends the given datagrams round and round from its own thread at a set rate, until the total is
 * reached or the destructor interrupts and waits for it.
 */
#include "statusflood.h"

#include "everyprocessor.h"

#include <QElapsedTimer>
#include <QUdpSocket>

StatusFlood::StatusFlood(QVector<QByteArray> datagrams, const QHostAddress &from,
                         const QHostAddress &to, int perSecond, double seconds)
    : m_datagrams(std::move(datagrams)), m_from(from), m_to(to), m_perSecond(perSecond),
      m_seconds(seconds)
{
}

StatusFlood::~StatusFlood()
{
    requestInterruption();
    wait();
}

void StatusFlood::run()
{
    allowEveryProcessor();
    QUdpSocket socket;
    if (!socket.bind(m_from, 0))
        return;
    const qint64 total = qint64(m_perSecond * m_seconds);
    QElapsedTimer clock;
    clock.start();
    for (qint64 i = 0; i < total && !isInterruptionRequested(); ++i) {
        // Keep to the schedule, not to a fixed gap: a late start is caught up.
        const qint64 due = i * 1000000000LL / m_perSecond;
        // At 2000 a second, datagram 10 is due at 5 ms; if the clock reads 7 ms the wait is
        // negative and it goes out at once.
        const qint64 wait = due - clock.nsecsElapsed();
        if (wait > 0)
            QThread::usleep(quint64(wait / 1000));
        // The remainder needs at least one datagram in the list.
        socket.writeDatagram(m_datagrams[int(i % m_datagrams.size())], m_to, 7000);
        ++m_sent;
    }
}
