/*
 * Sends prepared datagrams from a worker thread in batches, paced against a clock that starts just
 * before the first batch. The message headers are built once and reused for every batch, and an
 * atomic counter carries the total to other threads.
 */
#include "junkblast.h"

#include "everyprocessor.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {
constexpr int Batch = 32;

sockaddr_in socketAddress(const QHostAddress &address, quint16 port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(address.toIPv4Address());
    return a;
}
} // namespace

JunkBlast::JunkBlast(QVector<QByteArray> datagrams, const QHostAddress &from, const QHostAddress &to,
                     int perSecond)
    : m_datagrams(std::move(datagrams)), m_from(from), m_to(to), m_perSecond(perSecond)
{
}

// The thread has to end before the members go, since its headers point into the datagrams; the
// request is noticed between batches.
JunkBlast::~JunkBlast()
{
    requestInterruption();
    wait();
}

void JunkBlast::run()
{
    allowEveryProcessor();
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in from = socketAddress(m_from, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&from), sizeof from) != 0) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    sockaddr_in to = socketAddress(m_to, 7000);
    std::vector<iovec> parts(Batch);
    std::vector<mmsghdr> messages(Batch);
    for (int i = 0; i < Batch; ++i) {
        // The list must not be empty, as its size is the divisor here. A shorter list repeats to
        // fill the batch.
        const QByteArray &d = m_datagrams[i % m_datagrams.size()];
        parts[size_t(i)] = {const_cast<char *>(d.constData()), size_t(d.size())};
        messages[size_t(i)] = {};
        messages[size_t(i)].msg_hdr.msg_name = &to;
        messages[size_t(i)].msg_hdr.msg_namelen = sizeof to;
        messages[size_t(i)].msg_hdr.msg_iov = &parts[size_t(i)];
        messages[size_t(i)].msg_hdr.msg_iovlen = 1;
    }
    QElapsedTimer clock;
    clock.start();
    while (!isInterruptionRequested()) {
        if (m_perSecond > 0) {
            // The time at which the datagrams sent so far are due: at 1000 a second, 32 sent means
            // 32 ms.
            const qint64 due = m_sent.load() * 1000000000LL / m_perSecond;
            const qint64 wait = due - clock.nsecsElapsed();
            if (wait > 0)
                QThread::usleep(quint64(wait / 1000));
        }
        const int sent = ::sendmmsg(fd, messages.data(), Batch, 0);
        if (sent > 0)
            m_sent += sent;
    }
    ::close(fd);
}
