// One fuzz input is one datagram, fed to every reader of outside bytes: the
// discovery parser, the reply dispatch (and through it the readers a window
// connects), the status block with its trailer, and the reply decoders.

#include "estrin_workdata.h"
#include "framelog.h"
#include "leverreply.h"
#include "popstatereply.h"
#include "statusframe.h"
#include "streamboardreply.h"
#include "streamslotreply.h"
#include "switcher_data.h"
#include "versionreply.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <cstddef>
#include <cstdint>

namespace {
class DiscoveryProbe : public SWITCHER_DATA
{
public:
    using SWITCHER_DATA::handleDatagram;
};

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

// What a window's readers do with a reply: never more than the accessors.
volatile unsigned sink = 0;
void readLikeAWindow(const QByteArray &by)
{
    const StatusFrame status(by);
    sink = sink + status.isFullStatus() + status.pipHPosition() + status.fanSpeed() + status.gpiFunction(6);
    if (const auto trailer = status.trailer())
        sink = sink + trailer->rtmpRate + trailer->isPaused();
    if (const auto trailer = status.sentTrailer())
        sink = sink + trailer->b2;
    if (const auto lever = LeverReply::fromBlock(status))
        sink = sink + lever->clampedPosition();
    if (const auto pop = PopStateReply::fromBlock(status))
        sink = sink + pop->state;
    const StreamBoardReply board(by);
    sink = sink + uint(board.addressText(StreamBoardReply::Address::Dns).size() + board.url().size());
    if (const auto version = VersionReply::fromBlock(status))
        sink = sink + version->version[8];
    if (const auto slot = StreamSlotReply::fromDatagram(by))
        sink = sink + uint(slot->nameText().size() + slot->urlText().size());
    sink = sink + uint(FrameLog::receivedText(by).size());
}

struct Harness
{
    Harness()
    {
        qInstallMessageHandler(silence);
        link.setMainTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
        for (auto signal : {&Estrin_workdata::on_signals_allData, &Estrin_workdata::on_signals_tx_sliderData,
                            &Estrin_workdata::on_signals_pop_stateData,
                            &Estrin_workdata::on_signals_version_stateData,
                            &Estrin_workdata::on_signals_heartData, &Estrin_workdata::on_signals_StreamData})
            QObject::connect(&link, signal, readLikeAWindow);
    }

    int argc = 1;
    char name[16] = "fuzz_link";
    char *argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    DiscoveryProbe discovery;
    Estrin_workdata link;
};

// A switcher keeps one record per address, so the senders vary with the
// input: plain IPv4, IPv4-mapped, and IPv6 (which has no IPv4 record).
QHostAddress senderOf(const QByteArray &datagram)
{
    const QHostAddress ipv4(0x0A4D0000u | (qHash(datagram) & 0x7FFu));
    switch (datagram.size() % 3) {
    case 0:
        return ipv4;
    case 1:
        return QHostAddress(QStringLiteral("::ffff:") + ipv4.toString());
    default:
        return QHostAddress(QStringLiteral("fe80::1"));
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness harness;
    const QByteArray datagram(reinterpret_cast<const char *>(data), int(size));
    const QHostAddress sender = senderOf(datagram);

    // The table fills up over a run; start over now and then so both the
    // storing and the full-table paths keep being exercised.
    if (harness.discovery.deviceCount() == SWITCHER_DATA::TableCapacity && size % 2 == 0)
        harness.discovery.sendScan();
    harness.discovery.handleDatagram(sender, datagram);
    harness.link.handleReply(datagram);
    harness.link.dispatchReply(datagram);
    readLikeAWindow(datagram);
    return 0;
}
