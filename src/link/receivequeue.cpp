#include "receivequeue.h"

#include "linklog.h"

#include <QUdpSocket>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <linux/sock_diag.h>
#include <sys/socket.h>
#endif

int askReceiveRoom(QUdpSocket &socket, int bytes)
{
    socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, bytes);
    // -1 where the socket has no descriptor yet.
    const int granted = std::max(0, socket.socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt());
    // A socket that failed to bind has had its failure told, and no reply
    // comes to its queue.
    if (granted < bytes && socket.state() == QAbstractSocket::BoundState)
        qCWarning(kxLink).nospace() << "UDP port " << socket.localPort()
                                    << ": the system grants a receive queue of " << granted
                                    << " bytes, less than the " << bytes
                                    << " asked for (net.core.rmem_max); a flood is dropped sooner";
    return granted;
}

std::optional<quint32> receiveQueueDrops(const QUdpSocket &socket)
{
#if defined(Q_OS_LINUX) && defined(SO_MEMINFO)
    const qintptr descriptor = socket.socketDescriptor();
    if (descriptor < 0)
        return std::nullopt;
    // An older kernel's table ends before the drops: their place keeps the
    // 0 it starts with, so the count reads 0 for good, as a queue's that
    // never dropped.
    quint32 memory[SK_MEMINFO_VARS] = {};
    socklen_t length = sizeof memory;
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_MEMINFO, memory, &length) != 0)
        return std::nullopt;
    return memory[SK_MEMINFO_DROPS];
#else
    Q_UNUSED(socket)
    return std::nullopt;
#endif
}
