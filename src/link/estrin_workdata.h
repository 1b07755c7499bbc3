#pragma once
// The command link of one control window: two targets (the main board and
// the stream ("His") board), one UDP socket on local port 7000 that sends
// every command and receives every reply, one function per command, and
// six signals that sort the replies.

#include "commandtable.h"
#include "streamrecord.h"
#include "switcher_data.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class QUdpSocket;
class ReplyBatch;

class Estrin_workdata : public SWITCHER_DATA
{
    Q_OBJECT
public:
    // The command socket's receive queue: replies that come while the window
    // is busy (a repaint, a page opening) wait there, and a full queue drops
    // what comes next, a heartbeat reply as readily as a status. A second
    // or more of full statuses at a thousand a second; a stock Linux grants
    // a tenth of it (net.core.rmem_max), and the link says so in its log.
    static constexpr int ReceiveBufferBytes = 4 << 20;
    // The batch size of the command socket. Reading one reply is cheap, and
    // a batch applies the newest of the full statuses it holds (ReplyBatch),
    // so one batch takes in what a flood brought while the last status was
    // applied: a tenth of a second at five thousand a second.
    static constexpr int ReplyReadBatchSize = 512;

    explicit Estrin_workdata(QObject *parent = nullptr);
    ~Estrin_workdata() override;

    // Targets. Nothing is sent.
    void setMainTarget(const QString &ip, uint8_t byte1, uint8_t byte2);
    void setStreamBoardTarget(const QString &ip, uint8_t byte1, uint8_t byte2);
    void setStreamBoardInfo(const QString &ip, const QString &mask, const QString &gateway,
                            const QString &dns);
    QString mainTargetIp() const;
    QString streamBoardIp() const;
    QString streamBoardMask() const;
    QString streamBoardGateway() const;
    QString streamBoardDns() const;

    // Why the command socket could not bind port 7000 (another program holds
    // it without sharing); empty when it is bound. The link sends all the
    // same, from a port the system picks, so replies may not reach it.
    QString commandPortError() const;
    // What the operator is told of it; empty when the port is bound.
    QString commandPortWarning() const;

    // Sources and transitions.
    void sendPgm(uint8_t source);
    void sendPvw(uint8_t source);
    void sendTbar(uint8_t direction, uint8_t position);
    void sendCut();
    void sendAuto();
    void sendFtb();
    void sendRate(uint8_t rate);
    void sendStill();
    void sendStill(uint8_t bus);
    void sendWipe();
    void sendTransition(uint8_t type);
    void sendTransition(uint8_t index, uint8_t effect);

    // Image layers.
    void sendPip(uint8_t on);
    void sendPipBorderEnable(uint8_t on);
    void sendPipBorderColor(uint8_t colour);
    void sendPipBorderWidth(uint8_t width);
    void sendPipHPosition(uint16_t x);
    void sendPipVPosition(uint16_t y);
    void sendPipSize(uint8_t size);
    void sendPop(uint8_t on);
    void sendPopWindow(uint8_t window);
    void sendPopBorderEnable(uint8_t on);
    void sendPopBorderColor(uint8_t colour);
    void sendPopBorderWidth(uint8_t width);
    void sendPopHPosition(uint16_t x);
    void sendPopVPosition(uint16_t y);
    void sendLuma(uint8_t on);
    void sendChroma(uint8_t on);
    void sendLumaLevel(uint8_t level);
    void sendChromaBk(uint8_t colour);
    void sendChromaLevel(uint8_t level);
    void sendPattern(uint8_t on);
    void sendPatternParam(uint8_t item, uint16_t value);
    void sendColorBar(uint8_t pressed);

    // Audio.
    void sendAudioChannel(uint8_t channel);
    void sendAudioFader(uint8_t channel, uint8_t level);
    void sendAfvMix(uint8_t mode);
    void sendSrc1(uint8_t source);
    void sendSrc2(uint8_t source);
    void sendSrc3(uint8_t source);
    void sendLine();
    void sendMic();
    void sendAudioPage(uint8_t item, uint8_t value);
    void sendF3();

    // Camera control.
    void sendCam(uint8_t camera);
    void sendCamGroup(uint8_t on);
    void sendCamMenuSwitch(uint8_t on);
    void sendCamMenuParam(uint8_t item, uint8_t value);
    void sendCamDirection(uint8_t key);
    void sendCamMenu();
    void sendZoomAdd(uint8_t pressed);
    void sendZoomSub(uint8_t pressed);
    void sendCamFocusInc(uint8_t pressed);
    void sendCamFocusDec(uint8_t pressed);
    void sendSetPreset(uint8_t pressed);
    void sendSetPreset();
    void sendClearPreset();
    void sendClearPreset(uint8_t arg);
    void sendGotoPreset(uint8_t pressed);
    void sendGotoPreset();
    void sendNumberKey(uint8_t digit);
    void sendNumberCam();
    void sendNumberMon();
    void sendJoystick(uint8_t x, uint8_t y);

    // Keys.
    void sendMenuKey(uint8_t key, uint8_t pressed);
    void sendF2();
    void sendF7();
    void sendF8();
    void sendAux(uint8_t on);

    // Network. Address arguments hold four address bytes in dotted order;
    // missing bytes go as zero. The main-board forms re-aim the main target
    // at ipText after sending.
    void setDeviceIp(const QByteArray &ip, const QString &ipText);
    void setDeviceIp(const QByteArray &ip, const QByteArray &mask, const QByteArray &gateway,
                     uint8_t mode, const QString &ipText);
    void setDeviceIp(const QByteArray &ip, const QByteArray &mask, const QByteArray &gateway,
                     const QByteArray &dns, uint8_t mode, const QString &ipText);
    // texts: address, mask, gateway; with fewer than three nothing is sent.
    void setStreamBoardIp(const QByteArray &ip, const QByteArray &mask,
                          const QByteArray &gateway, const QStringList &texts);
    void readStreamBoardIp();
    void setStreamBoardDns(const QByteArray &dns, const QString &dnsText);

    // Stream slots and streaming. Names beyond 16 bytes and URLs beyond 768
    // bytes are cut.
    void sendStreamSettings(uint8_t index, uint8_t nameLength, const char *name,
                            uint16_t urlLength, const char *url);
    void requestStreamSettings(uint8_t index);
    void sendStreamIndex(uint8_t index);
    void sendRtmpRate(uint8_t item, uint8_t index);
    void setStreamBoardUrl(uint8_t index, const QByteArray &name, const QByteArray &url);
    void readStreamBoardUrl(uint8_t index);
    void sendRtmp(uint8_t on);

    // Recording, storage and playback.
    void sendRec(uint8_t on);
    void sendPause();
    void sendRecSetPlayPause();
    void sendRecSetUsb();
    void sendRecSetSsd();
    void sendRecSetPre();
    void sendRecSetNext();

    // Device settings.
    void sendFanMode(uint8_t mode);
    void sendFanSpeed(uint16_t speed);
    void sendGpi(uint8_t port, uint8_t function);
    void sendHdrOn(uint8_t on);
    void sendHdrCfg(uint8_t value);
    void sendResolution(uint8_t format);

    // Housekeeping.
    void sendHeartbeat();
    void requestFullState();
    void requestVersion();
    void sendReset();

    // 809-byte frame to the stream board: 0x67, 0x00, then the record with
    // all 16 name and 768 URL bytes.
    static uint16_t buildStreamBoardUrlFrame(uint8_t *buffer, uint8_t a1, uint8_t a2,
                                             const StreamRecord &record);
    // 28-byte frame: 0x23, four DNS bytes, 02 50 3B 8C.
    static uint16_t buildDnsFrame(uint8_t *buffer, uint8_t a1, uint8_t a2,
                                  const uint8_t dns[4]);

    // Size test (20 .. 1056 bytes), then dispatchReply.
    void handleReply(const QByteArray &datagram);
    // Emits at most one of the six signals, chosen by bytes 4, 5 and 16.
    void dispatchReply(const QByteArray &datagram);

    // The batch size of every later batch of the command socket, for tests
    // that need a queue to hold more than a batch: the system may grant no
    // room for more than ReplyReadBatchSize datagrams.
    void setReplyBatchSize(int most);

    // The datagrams the system has dropped at the full receive queue since
    // the link opened, modulo 2^32; none where the system tells no count.
    std::optional<quint32> receiveQueueDrops() const;

    // Reads one batch of the replies that wait, as the socket's readyRead
    // does, for a caller that must see them now. Nothing while a slot of that
    // readyRead runs: its batch is not done, and replies keep their order.
    void readReplyBatch();
    // Told at the end of every batch, before its replies are passed on,
    // whether the reading caught up with the receive queue, or ended at its
    // bounds with datagrams still waiting, behind the queue; and told by a
    // readReplyBatch that reads nothing whether datagrams wait. Not a
    // signal: the six signals below are all a window connects to by name.
    // It may delete the link; the batch then stops.
    void setBatchEndHandler(std::function<void(bool caughtUp)> handler);

signals:
    void on_signals_allData(const QByteArray &by);
    void on_signals_tx_sliderData(const QByteArray &by);
    void on_signals_pop_stateData(const QByteArray &by);
    void on_signals_version_stateData(const QByteArray &by);
    void on_signals_heartData(const QByteArray &by);
    void on_signals_StreamData(const QByteArray &by);

private slots:
    // One batch of the queue, then its replies passed on.
    void ReceiveData();

private:
    using Target = CommandTarget;

    void openCommandSocket();
    bool isTargetSender(const QHostAddress &sender) const;
    static bool hasReplySize(const QByteArray &datagram);
    // Tells the batch end handler how the reading ended.
    void tellBatchEnd(bool caughtUp) const;
    // Emits the batch's replies in order; stops when a slot deleted the link.
    void passOn(const ReplyBatch &batch, const SocketEmission &emission);

    // The send path: build, log, deliver. send serves every row of the
    // command table; its parameter bytes are the row's length.
    void send(Command command, std::initializer_list<uint8_t> params);
    void send(Command command, const uint8_t *payload, int size);
    void logFrame(const char *logText, const QByteArray &frame) const;
    void deliver(Target target, const QByteArray &frame);
    void sendPayload(Target target, uint8_t code, const uint8_t *payload, int size,
                     const char *logText);
    uint8_t targetByte1(Target target) const;
    uint8_t targetByte2(Target target) const;
    const QHostAddress &targetAddress(Target target) const;
    void setMainIp(const QString &ip);
    void setHisIp(const QString &ip);

    QString mainIp;
    QHostAddress mainAddress; // mainIp parsed; null when unusable
    uint8_t mainByte1 = 0;
    uint8_t mainByte2 = 0;
    QUdpSocket *commandSocket = nullptr;
    QString bindError;
    QString hisIp;
    QHostAddress hisAddress; // hisIp parsed; null when unusable
    QString hisMask;
    QString hisGateway;
    QString hisDns;
    uint8_t hisByte1 = 0;
    uint8_t hisByte2 = 0;
    uint8_t mainAddressPayload[13] = {};
    uint8_t hisAddressPayload[13] = {};
    StreamRecord streamRecord;
    uint8_t mainAddressDnsPayload[17] = {};
    std::function<void(bool caughtUp)> batchEnded;
    int replyBatchSize = ReplyReadBatchSize;
};
