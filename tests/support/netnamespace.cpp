/*
 * Builds two namespaces and the link between them by running the `ip` tool step by step, stopping
 * at the first command that fails and keeping its output as the error. The constructor does all of
 * this and undoes a partial build, so callers check isReady() first. Programs are then started
 * inside a side, or the calling thread moves there itself. Teardown keeps an order: processes end,
 * the thread goes home, then the namespaces are deleted.
 */
#include "netnamespace.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {
QAtomicInt instanceCounter;
constexpr int ipTimeoutMs = 10000;
constexpr int stopTimeoutMs = 3000;

QString ipProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("ip"), {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
}

// Named namespaces are files under the machine's /run/netns: only the
// machine's own root may add them, not the root of a user namespace (which
// is how a test program without root gets its private network).
bool isMachineRoot()
{
    QFile map(QStringLiteral("/proc/self/uid_map"));
    if (geteuid() != 0 || !map.open(QIODevice::ReadOnly))
        return false;
    // The numbers are first id inside, first id outside and length, so this is the map of every id
    // onto itself. A user namespace whose root is user 1000 reads "0 1000 1" and is turned down.
    return map.readAll().simplified() == "0 0 4294967295";
}
} // namespace

NetNamespace::NetNamespace(const QString &cidrA, const QString &cidrB)
{
    // Unique per process and per object: CTest runs tests in parallel.
    const QString tag = QStringLiteral("kx%1n%2").arg(QCoreApplication::applicationPid()).arg(instanceCounter.fetchAndAddRelaxed(1));
    const char suffix[2] = {'a', 'b'};
    for (int side = A; side <= B; ++side) {
        m_names[side] = tag + QLatin1Char(suffix[side]);
        // Linux allows 15 characters in an interface name. The right end is kept because it holds
        // the counter and the side, which tell the names apart.
        m_interfaces[side] = m_names[side].right(15);
    }
    m_ready = available() && create(cidrA, cidrB);
    if (!available())
        m_error = QStringLiteral("needs root and the ip tool");
    // Works after a build that stopped anywhere, since only sides marked as created are deleted.
    if (!m_ready)
        remove();
}

NetNamespace::~NetNamespace()
{
    remove();
}

bool NetNamespace::available()
{
    return isMachineRoot() && !ipProgram().isEmpty();
}

QString NetNamespace::name(Side side) const
{
    return m_names[side];
}

QString NetNamespace::interfaceName(Side side) const
{
    return m_interfaces[side];
}

QHostAddress NetNamespace::address(Side side) const
{
    return m_addresses[side];
}

bool NetNamespace::ip(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ipProgram(), arguments);
    const bool finished = process.waitForFinished(ipTimeoutMs);
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    m_error = QStringLiteral("ip %1: %2").arg(arguments.join(' '), QString::fromLocal8Bit(process.readAll()).trimmed());
    return false;
}

bool NetNamespace::create(const QString &cidrA, const QString &cidrB)
{
    for (int side = A; side <= B; ++side) {
        // Marked side by side, so when B fails A is still known to need deleting.
        m_created[side] = ip({"netns", "add", m_names[side]});
        if (!m_created[side])
            return false;
    }
    // Both ends are made straight inside their namespaces, so the current
    // namespace never sees the pair.
    return ip({"link", "add", m_interfaces[A], "netns", m_names[A], "type", "veth",
               "peer", "name", m_interfaces[B], "netns", m_names[B]})
        && setUpSide(A, cidrA) && setUpSide(B, cidrB);
}

bool NetNamespace::setUpSide(Side side, const QString &cidr)
{
    m_addresses[side] = QHostAddress(cidr.section('/', 0, 0));
    const QString &ns = m_names[side];
    const QString &dev = m_interfaces[side];
    return ip({"-n", ns, "addr", "add", cidr, "brd", "+", "dev", dev})
        && ip({"-n", ns, "link", "set", dev, "up"})
        && ip({"-n", ns, "link", "set", "lo", "up"});
}

QProcess *NetNamespace::start(Side side, const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->start(ipProgram(), QStringList{"netns", "exec", m_names[side], program} + arguments);
    // The list holds pointers, so the process handed out stays where it is when later ones are
    // added. It is valid until stopProcesses() clears the list.
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

int NetNamespace::run(Side side, const QString &program, const QStringList &arguments, int timeoutMs,
                      QByteArray *output)
{
    QProcess *process = start(side, program, arguments);
    // A program that overruns is not ended here; it keeps running until stopProcesses().
    if (!process->waitForFinished(timeoutMs) || process->exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = process->readAllStandardOutput();
    return process->exitCode();
}

bool NetNamespace::enter(Side side)
{
    // Opened only when no home is held, so going from A straight to B still leads back to where
    // the thread began. The path is the thread's own because each thread has its own network
    // namespace.
    if (m_homeNamespace < 0)
        m_homeNamespace = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int target = ::open(QByteArray("/run/netns/" + m_names[side].toLocal8Bit()).constData(), O_RDONLY | O_CLOEXEC);
    const bool entered = m_homeNamespace >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
    if (target >= 0)
        ::close(target);
    return entered;
}

// Acts on the calling thread only, so it must run on the thread that called enter(); that holds
// for the destructor too. Does nothing when no home is held.
void NetNamespace::leave()
{
    if (m_homeNamespace < 0)
        return;
    ::setns(m_homeNamespace, CLONE_NEWNET);
    ::close(m_homeNamespace);
    m_homeNamespace = -1;
}

void NetNamespace::stopProcesses()
{
    // `ip netns exec` replaces itself with the program, so each process id is
    // the program's own.
    for (auto &process : m_processes) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        // A process that ignores the polite request costs up to three seconds here, and up to
        // three more after the kill.
        if (!process->waitForFinished(stopTimeoutMs)) {
            process->kill();
            process->waitForFinished(stopTimeoutMs);
        }
    }
    m_processes.clear();
}

// May run twice, after a failed build and again from the destructor: the cleared flags make the
// second run delete nothing.
void NetNamespace::remove()
{
    stopProcesses();
    leave();
    // Deleting a namespace also deletes its end of the veth pair and the peer.
    for (int side = B; side >= A; --side) {
        if (m_created[side])
            ip({"netns", "del", m_names[side]});
        m_created[side] = false;
    }
    m_ready = false;
}
