// kx-test-switcher: the test switcher as a program of its own, for trying the
// program (tools/try-kx-travix.sh) and for end-to-end tests that run it in a
// network namespace. It answers discovery scans, heartbeats and full-state
// requests, keeps what each command sets where its full status has a byte
// for it (SwitcherState), answering each such command with its full status,
// and prints every frame it receives on stdout, one line each (PrintedFrame):
// a short name such as "PGM 2" or "CUT", the bytes in hexadecimal, the sender
// and the address the frame was sent to.

#include "printedframe.h"
#include "switcherstate.h"
#include "testswitcher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {
void printFrame(const ReceivedFrame &frame)
{
    std::fputs(PrintedFrame::lineFor(frame).constData(), stdout);
    std::fflush(stdout);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "kx-test-switcher: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stands in for a switcher on UDP."));
    parser.addHelpOption();
    const QCommandLineOption bind("bind", "Local address to bind (default 0.0.0.0).", "ADDR", "0.0.0.0");
    const QCommandLineOption port("port", "Local UDP port (default 7000).", "PORT", "7000");
    const QCommandLineOption model("model", "Model id in hexadecimal, reported in discovery (default 0x69, the 4K edition).", "HEX", "0x69");
    const QCommandLineOption name("name", "Device name reported in discovery (default KX-Travix-4K).", "TEXT",
                                  TestSwitcher::defaultDeviceName);
    const QCommandLineOption noHeartbeat("no-heartbeat", "Do not answer heartbeat requests.");
    const QCommandLineOption statusFile("status-file",
                                        "Raw full-status datagram to start from (default: a switcher just switched "
                                        "on: input 1 on program, 2 on preview, MIX).",
                                        "FILE");
    parser.addOptions({bind, port, model, name, noHeartbeat, statusFile});
    parser.process(app);

    const QHostAddress address(parser.value(bind));
    bool portOk = false;
    bool modelOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    const uint modelId = parser.value(model).toUInt(&modelOk, 16);
    if (address.isNull())
        return fail("not an address: " + parser.value(bind));
    if (!portOk || portNumber > 0xFFFF)
        return fail("not a port: " + parser.value(port));
    if (!modelOk || modelId > 0xFF)
        return fail("not a model id: " + parser.value(model));

    TestSwitcher switcher(address, quint16(portNumber));
    if (!switcher.isBound())
        return fail("cannot bind: " + switcher.errorString());
    switcher.setModelId(quint8(modelId));
    switcher.setDeviceName(parser.value(name).toUtf8());
    switcher.setAnswersHeartbeat(!parser.isSet(noHeartbeat));
    switcher.setFollowsCommands(true);
    switcher.setStatus(SwitcherState::initialStatus());
    if (parser.isSet(statusFile)) {
        QFile file(parser.value(statusFile));
        if (!file.open(QIODevice::ReadOnly))
            return fail("cannot read " + file.fileName() + ": " + file.errorString());
        switcher.setStatus(file.readAll());
    }
    QObject::connect(&switcher, &TestSwitcher::frameReceived, &printFrame);
    std::fprintf(stderr, "kx-test-switcher: listening on %s:%u\n", qPrintable(switcher.address().toString()),
                 unsigned(switcher.port()));
    return app.exec();
}
