/*
 * Moves the process into a fresh network namespace, directly where it has the right and through a
 * user namespace otherwise, then brings loopback up. The other functions run `ip` in whatever
 * namespace the process is in at that moment, so enter() has to come first.
 */
#include "privatenetwork.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace PrivateNetwork {
namespace {

// Set only once loopback is up, so a failed enter() is not taken for success later.
bool inside = false;

bool writeFile(const char *path, const QByteArray &text)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Without root a user namespace grants the rights inside; map ourselves to
// its root so the `ip` runs we start keep them.
bool unshareAsUser(QString *error)
{
    // Read before unsharing: in a new user namespace without a map the process no longer sees its
    // real ids.
    const QByteArray uid = QByteArray::number(uint(getuid()));
    const QByteArray gid = QByteArray::number(uint(getgid()));
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The order matters: without privileges the kernel refuses a gid map until setgroups is
    // denied. "0 1000 1" makes user 1000 outside root inside, and maps no other id.
    if (!writeFile("/proc/self/setgroups", "deny") || !writeFile("/proc/self/uid_map", "0 " + uid + " 1")
        || !writeFile("/proc/self/gid_map", "0 " + gid + " 1")) {
        *error = QStringLiteral("cannot map the user namespace");
        return false;
    }
    return true;
}

bool bringLoopbackUp(QString *error)
{
    // Serves only as a handle for the interface requests; nothing is sent through it.
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    // Added to the flags just read, so the others keep their values.
    request.ifr_flags |= IFF_UP;
    ok = ok && ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    // The error text is taken before close(), which could change errno.
    if (!ok)
        *error = QStringLiteral("loopback: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (fd >= 0)
        close(fd);
    return ok;
}

} // namespace

bool enter(QString *error)
{
    // A second call would nest a namespace in the first and lose the
    // interfaces a test made there.
    if (inside)
        return true;
    // The user namespace is tried only after the plain call is refused.
    if (unshare(CLONE_NEWNET) != 0 && !unshareAsUser(error))
        return false;
    inside = bringLoopbackUp(error);
    return inside;
}

bool ip(const QStringList &arguments, QString *error)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("ip"), arguments);
    const bool ok = process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (!ok && error)
        *error = QStringLiteral("ip %1: %2").arg(arguments.join(QLatin1Char(' ')),
                                                QString::fromLocal8Bit(process.readAll()).trimmed());
    return ok;
}

bool addVethPair(const VethEnd &first, const VethEnd &second, QString *error)
{
    if (!ip({"link", "add", first.name, "type", "veth", "peer", "name", second.name}, error))
        return false;
    // Each end gets its address before it goes up; an empty one is skipped. A failure leaves the
    // earlier steps in place.
    for (const VethEnd &end : {first, second}) {
        if (!end.cidr.isEmpty() && !ip({"addr", "add", end.cidr, "brd", "+", "dev", end.name}, error))
            return false;
        if (end.up && !ip({"link", "set", end.name, "up"}, error))
            return false;
    }
    return true;
}

} // namespace PrivateNetwork
