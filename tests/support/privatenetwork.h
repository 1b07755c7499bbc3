#pragma once

#include <QApplication>
#include <QStringList>
#include <QtTest>

// The device list broadcasts as soon as it is built and every control window
// binds UDP port 7000, so such tests move the whole process into a network
// namespace of its own before anything else runs: whoever starts them, no
// frame reaches a real network, and any number of them run side by side.
// Tests registered with PORT7000 link privatenetworkentry.cpp, which enters
// it before main().
namespace PrivateNetwork {

// Status a test program exits with when it cannot get a namespace.
constexpr int skipExitCode = 77;

// Unshares the network namespace (with a user namespace where that is the
// only way) and brings loopback up. Call before any thread is started; once
// inside, further calls do nothing and succeed.
bool enter(QString *error);

// Runs `ip` with the arguments inside the private namespace.
bool ip(const QStringList &arguments, QString *error = nullptr);

// Adds a veth pair with the given names; each end gets the address (CIDR,
// with its broadcast address) when one is given, and is set up unless told
// otherwise. Returns false, with the reason, when any step fails.
struct VethEnd
{
    QString name;
    QString cidr;
    bool up = true;
};
bool addVethPair(const VethEnd &first, const VethEnd &second, QString *error);

} // namespace PrivateNetwork

#define KX_PRIVATE_NETWORK_TEST_MAIN(TestObject)                                    \
    int main(int argc, char *argv[])                                                \
    {                                                                               \
        QString reason;                                                             \
        if (!PrivateNetwork::enter(&reason)) {                                      \
            qWarning("skipped: no private network namespace: %s", qPrintable(reason)); \
            return PrivateNetwork::skipExitCode;                                    \
        }                                                                           \
        /* The list sorts by the locale's collation: fix it for the expectations. */ \
        qputenv("LC_ALL", "C.UTF-8");                                               \
        QApplication app(argc, argv);                                               \
        TestObject tc;                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                  \
        return QTest::qExec(&tc, argc, argv);                                       \
    }
