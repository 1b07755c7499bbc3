#pragma once
// The UDP link base: finds switchers on the chosen interface (discovery
// broadcast, reply acceptance, device table) and owns the frame builders
// that the command link uses.

#include "streamrecord.h"
#include "switcher_info.h"

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

class QUdpSocket;

class SWITCHER_DATA : public QObject
{
    Q_OBJECT
public:
    static constexpr int TableCapacity = 1024;
    static constexpr quint16 SwitcherPort = 7000;
    static constexpr int ClockFrameSize = 27;
    static constexpr uint8_t DiscoveryCode = 0xFF;
    // A socket is read in batches, each in one turn of the event loop, so a
    // flood faster than the reading cannot keep the loop from its timers,
    // redraws, clicks and heartbeats. A batch holds at most a batch size of
    // datagrams and takes at most a time slice, ReadSliceMs, however much
    // waits: a slow machine, or a log written to a slow terminal, reads fewer
    // datagrams in it, not for longer. The discovery socket's batch size is
    // small, as each reply may rebuild the device list.
    static constexpr int ReadBatchSize = 64;
    static constexpr int ReadSliceMs = 10;

    explicit SWITCHER_DATA(QObject *parent = nullptr);
    ~SWITCHER_DATA() override;

    // Chooses the interface of the following scans; connects the discovery
    // socket once, however often it is called. Neither clears nor scans.
    void setNetworkInterface(const QNetworkInterface &iface);

    // Clears the table and broadcasts one discovery frame to port 7000 on
    // every broadcast address of the chosen interface.
    void sendScan();

    int deviceCount() const;

    // The time slice of every later batch of this link's sockets, for tests;
    // at 0 each batch reads its first datagram alone.
    void setReadSliceMs(int ms);

    // Records 0 .. deviceCount()-1 are valid; the rest are zero after a scan.
    std::array<SWITCHER_INFO, TableCapacity> deviceTable;

    // The 27-byte discovery frame with the given local date and time, into a
    // zeroed buffer of at least 27 bytes; returns 27.
    static int buildClockFrame(uint8_t *buffer);
    static int buildClockFrame(uint8_t *buffer, const QDateTime &localTime);

    static uint8_t highByte(int v) { return uint8_t((v >> 8) & 0xFF); }
    static uint8_t lowByte(int v) { return uint8_t(v & 0xFF); }

    // Frame builders: each writes one frame into a zeroed buffer large
    // enough for it and returns its length.
    static uint16_t buildFrame20(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code);
    static uint16_t buildFrame21(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                 uint8_t p1);
    static uint16_t buildFrame22(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                 uint8_t p1, uint8_t p2);
    static uint16_t buildFrame23(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                 uint8_t p1, uint8_t p2, uint8_t p3);
    static uint16_t buildFrame24(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                 uint8_t p1, uint8_t p2, uint8_t p3, uint8_t p4);
    static uint16_t buildFrame33(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                 const uint8_t payload[13]);
    static uint16_t buildFrame37(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                 const uint8_t payload[17]);
    // 808 bytes; copies at most 16 name and 768 URL bytes (the record's
    // lengths, cut to the fields).
    static uint16_t buildStreamUrlFrame(uint8_t *buffer, uint8_t a1, uint8_t a2, uint8_t code,
                                        const StreamRecord &record);

    static uint32_t frameSum(const uint8_t *data, int count);

signals:
    // A record was added, or a listed switcher answered with new contents.
    void sigend_datapack();

protected:
    // Held by every slot of a socket's readyRead. A slot of a reply may
    // delete the link (a window closed while it applies one); Qt goes on
    // using the socket when the emission returns, so the link's sockets
    // then outlive it: closed at once, deleted by the event loop.
    class SocketEmission
    {
    public:
        explicit SocketEmission(SWITCHER_DATA &link);
        ~SocketEmission();
        SocketEmission(const SocketEmission &) = delete;
        SocketEmission &operator=(const SocketEmission &) = delete;
        bool linkAlive() const { return !link.isNull(); }

    private:
        QPointer<SWITCHER_DATA> link;
    };

    // Reads one batch of the socket's pending datagrams, empty ones
    // included, and hands each with its sender to handle: at most `most` of
    // them, within the time slice. A failed read ends the batch, and so does
    // the deletion of the emission's link by a slot reached from handle.
    // What is left is read on the socket's next readyRead, which comes in
    // the loop's next turn while datagrams are pending, so the order stays
    // the arrival order. Returns whether the reading caught up with the
    // queue: the batch ended for want of datagrams, not at its bounds with
    // more waiting.
    bool readBatch(
        const SocketEmission &emission, QUdpSocket *socket, int most,
        const std::function<void(const QHostAddress &sender, const QByteArray &datagram)> &handle) const;

    // Whether a slot of one of the link's readyRead signals runs now.
    bool inSocketEmission() const { return socketEmissions > 0; }

    // Size and code test of one discovery datagram, then acceptance.
    // Reachable by subclasses so tests and the fuzzer can feed datagrams.
    void handleDatagram(const QHostAddress &sender, const QByteArray &datagram);
    void parseSearchReply(const QHostAddress &sender, const QByteArray &datagram);

private slots:
    void ReceiveDatagram();

private:
    void clearTable();
    SWITCHER_INFO *listedRecord(uint32_t ipv4);
    void storeRecord(uint32_t ipv4, const QByteArray &name, const QByteArray &datagram);
    static void fillRecord(SWITCHER_INFO &record, uint32_t ipv4, const QByteArray &name,
                           const QByteArray &datagram);

    QUdpSocket *discoverySocket = nullptr;
    int socketEmissions = 0; // slots of a readyRead running now
    int readSliceMs = ReadSliceMs;
    int recordCount = 0;
    QNetworkInterface chosenInterface;
    bool receiverConnected = false;
};
