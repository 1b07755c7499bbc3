#pragma once

#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Two private network namespaces joined by a veth pair, for tests that need a
// second host. Each end gets an IPv4 address with its broadcast address and
// loopback is up on both sides. Everything is removed again when the object
// goes, also when the test fails half-way.
class NetNamespace
{
public:
    enum Side { A, B };

    explicit NetNamespace(const QString &cidrA = QStringLiteral("10.77.0.1/24"),
                          const QString &cidrB = QStringLiteral("10.77.0.2/24"));
    ~NetNamespace();
    NetNamespace(const NetNamespace &) = delete;
    NetNamespace &operator=(const NetNamespace &) = delete;

    // Root and the `ip` tool: without them tests skip.
    static bool available();

    bool isReady() const { return m_ready; }
    QString errorString() const { return m_error; }
    QString name(Side side) const;
    QString interfaceName(Side side) const;
    QHostAddress address(Side side) const;

    // Starts a program inside one namespace. The process belongs to this
    // object and is ended, if still running, before the namespaces go.
    QProcess *start(Side side, const QString &program, const QStringList &arguments = {});
    // Runs a program inside one namespace to its end; returns its exit code,
    // or -1 when it could not start or overran the timeout.
    int run(Side side, const QString &program, const QStringList &arguments = {},
            int timeoutMs = 10000, QByteArray *output = nullptr);

    // Moves the calling thread into one namespace, so sockets it then opens
    // live there; leave() (or the destructor) brings it back.
    bool enter(Side side);
    void leave();

private:
    bool ip(const QStringList &arguments);
    bool create(const QString &cidrA, const QString &cidrB);
    bool setUpSide(Side side, const QString &cidr);
    void stopProcesses();
    void remove();

    QString m_names[2];
    QString m_interfaces[2];
    QHostAddress m_addresses[2];
    bool m_created[2] = {false, false};
    bool m_ready = false;
    QString m_error;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    int m_homeNamespace = -1;
};
