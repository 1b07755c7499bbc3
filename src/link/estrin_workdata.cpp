#include "estrin_workdata.h"

#include "commandframe.h"
#include "framelog.h"
#include "linklog.h"

#include <QDebug>
#include <QUdpSocket>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
constexpr int ShortBufferSize = 128;
constexpr int StreamUrlBufferSize = 1000;
constexpr int StreamBoardUrlBufferSize = 1024;
constexpr uint8_t StreamSlotAddress1 = 0xE0;
constexpr uint8_t StreamSettingsCode = 0x67;
constexpr uint8_t SetAddressCode = 0x05;
constexpr uint8_t MixCode = 0x8D;
constexpr uint8_t FadeCode = 0x8E;
constexpr uint8_t EffectCode = 0x92;
constexpr char TransitionText[] = "TRANSITONS设置 senbuf的数据";

// Wipe codes of the direction buttons 3 .. 6: UP, DOWN, LEFT, RIGHT.
constexpr uint8_t WipeDirectionCodes[] = {0x25, 0x29, 0x23, 0x27};
constexpr int FirstWipeType = 3;
// Hub transition buttons: MIX, FADE, then ten effect groups.
constexpr int LastEffectIndex = 11;

struct Legend
{
    const char *text;
    const char *range;
};

constexpr Legend PatternLegends[] = {
    {"0设置PATTERN的类型", "{0,9}"},    {"1设置PATTERN水平位置", "{0,1920}"},
    {"2设置PATTERN垂直位置", "{0,1080}"}, {"3设置PATTERN大小", "{10,1080}"},
    {"4设置PATTE水平拉伸", "{0,255}"},   {"5设置PATTE垂直拉伸", "{0,255}"},
    {"6设置PATTERN个数", "{0,5}"},
};

constexpr Legend CamMenuLegends[] = {
    {"0设置CAM地址", "{1,6}"},         {"1设置CAM通信波特率", "{0,10}"},
    {"2设置CAM通信协议", "{0,2}"},     {"3设置CAM控制转动速率", "{0,64}"},
    {"4设置ZOOM按键功能复用", "{0,1}"},
};

template <size_t N>
void logLegends(const Legend (&legends)[N])
{
    for (const Legend &l : legends)
        qCDebug(kxLink).noquote() << QString::fromUtf8(l.text) + QLatin1Char('\t')
                                  + QString::fromUtf8(l.range);
}

// Four address bytes in dotted order; a shorter array leaves zeros.
void copyAddress(uint8_t *dest, const QByteArray &address)
{
    std::memcpy(dest, address.constData(), size_t(std::min<int>(address.size(), 4)));
}

// An unset or unspecified address would loop frames back to this very
// machine, so such a target is no address at all: nothing goes to it and no
// reply is taken from it.
QHostAddress usableTarget(const QString &ip)
{
    const QHostAddress address(ip);
    if (address == QHostAddress(QHostAddress::AnyIPv4) || address == QHostAddress(QHostAddress::AnyIPv6))
        return {};
    return address;
}

QByteArray toBytes(const uint8_t *buffer, int length)
{
    return QByteArray(reinterpret_cast<const char *>(buffer), length);
}

struct ReplyKind
{
    uint8_t addressByte1;
    uint8_t addressByte2;
    uint8_t code;
    void (Estrin_workdata::*signal)(const QByteArray &);
};

const ReplyKind ReplyKinds[] = {
    {0xA5, 0xFF, 0x0A, &Estrin_workdata::on_signals_allData},
    {0xA5, 0xFF, 0x82, &Estrin_workdata::on_signals_tx_sliderData},
    {0xA5, 0xFF, 0x6F, &Estrin_workdata::on_signals_pop_stateData},
    {0xA5, 0xFF, 0x49, &Estrin_workdata::on_signals_version_stateData},
    {0xA5, 0xFF, 0x06, &Estrin_workdata::on_signals_heartData},
    {0xE0, 0xFF, 0x6A, &Estrin_workdata::on_signals_StreamData},
};
}

Estrin_workdata::Estrin_workdata(QObject *parent)
    : SWITCHER_DATA(parent)
{
    openCommandSocket();
}

Estrin_workdata::~Estrin_workdata() = default;

void Estrin_workdata::openCommandSocket()
{
    commandSocket = new QUdpSocket(this);
    // Shared so that several links in one process (and a switcher on another
    // loopback address) can all hold port 7000.
    if (!commandSocket->bind(QHostAddress::Any, SwitcherPort,
                             QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        bindError = commandSocket->errorString();
        qWarning() << "command socket: bind to port 7000 failed:" << bindError;
    }
    connect(commandSocket, &QUdpSocket::readyRead, this, &Estrin_workdata::ReceiveData);
}

// ---- targets -------------------------------------------------------------

// The address texts are parsed here, once, not on every datagram sent or read.
void Estrin_workdata::setMainIp(const QString &ip)
{
    mainIp = ip;
    mainAddress = usableTarget(ip);
}

void Estrin_workdata::setHisIp(const QString &ip)
{
    hisIp = ip;
    hisAddress = usableTarget(ip);
}

void Estrin_workdata::setMainTarget(const QString &ip, uint8_t byte1, uint8_t byte2)
{
    setMainIp(ip);
    mainByte1 = byte1;
    mainByte2 = byte2;
}

void Estrin_workdata::setStreamBoardTarget(const QString &ip, uint8_t byte1, uint8_t byte2)
{
    setHisIp(ip);
    hisByte1 = byte1;
    hisByte2 = byte2;
}

void Estrin_workdata::setStreamBoardInfo(const QString &ip, const QString &mask,
                                         const QString &gateway, const QString &dns)
{
    setHisIp(ip);
    hisMask = mask;
    hisGateway = gateway;
    hisDns = dns;
}

QString Estrin_workdata::mainTargetIp() const { return mainIp; }
QString Estrin_workdata::streamBoardIp() const { return hisIp; }
QString Estrin_workdata::streamBoardMask() const { return hisMask; }
QString Estrin_workdata::streamBoardGateway() const { return hisGateway; }
QString Estrin_workdata::streamBoardDns() const { return hisDns; }
QString Estrin_workdata::commandPortError() const { return bindError; }

uint8_t Estrin_workdata::targetByte1(Target target) const
{
    if (target == Target::StreamBoard)
        return hisByte1;
    return target == Target::MainStreamSlot ? StreamSlotAddress1 : mainByte1;
}

uint8_t Estrin_workdata::targetByte2(Target target) const
{
    return target == Target::StreamBoard ? hisByte2 : mainByte2;
}

const QHostAddress &Estrin_workdata::targetAddress(Target target) const
{
    return target == Target::StreamBoard ? hisAddress : mainAddress;
}

// ---- send path -----------------------------------------------------------

void Estrin_workdata::sendCommand(Target target, uint8_t code,
                                  std::initializer_list<uint8_t> params, const char *logText)
{
    sendPayload(target, code, params.begin(), int(params.size()), logText);
}

void Estrin_workdata::sendPayload(Target target, uint8_t code, const uint8_t *payload, int size,
                                  const char *logText)
{
    uint8_t buffer[ShortBufferSize] = {};
    const uint16_t length = CommandFrame::build(buffer, targetByte1(target), targetByte2(target),
                                                code, payload, size);
    const QByteArray frame = toBytes(buffer, length);
    logFrame(logText, frame);
    deliver(target, frame);
}

void Estrin_workdata::logFrame(const char *logText, const QByteArray &frame) const
{
    qCDebug(kxLink) << logText << FrameLog::sentText(frame);
}

void Estrin_workdata::deliver(Target target, const QByteArray &frame)
{
    const QHostAddress &address = targetAddress(target);
    if (address.isNull())
        return;
    commandSocket->writeDatagram(frame, address, SwitcherPort);
}

// ---- sources and transitions --------------------------------------------

void Estrin_workdata::sendPgm(uint8_t source) { sendCommand(Target::Main, 0x80, {source}, "点击PGM通道senbuf的数据"); }
void Estrin_workdata::sendPvw(uint8_t source) { sendCommand(Target::Main, 0x81, {source}, "点击PVW通道senbuf的数据"); }
void Estrin_workdata::sendTbar(uint8_t direction, uint8_t position) { sendCommand(Target::Main, 0x82, {direction, position}, "视频推杆:"); }
void Estrin_workdata::sendCut() { sendCommand(Target::Main, 0x83, {}, "点击CUT切换senbuf的数据"); }
void Estrin_workdata::sendAuto() { sendCommand(Target::Main, 0x84, {}, "点击AUTO切换senbuf的数据"); }
void Estrin_workdata::sendFtb() { sendCommand(Target::Main, 0x85, {}, "FTB senbuf的数据"); }
void Estrin_workdata::sendRate(uint8_t rate) { sendCommand(Target::Main, 0xB1, {rate}, "点击RATE切换特效senbuf的数据"); }
void Estrin_workdata::sendStill() { sendCommand(Target::Main, 0xCF, {}, "STILL senbuf的数据"); }
void Estrin_workdata::sendStill(uint8_t bus) { sendCommand(Target::Main, 0xCF, {bus}, "STILL senbuf的数据"); }
void Estrin_workdata::sendWipe() { sendCommand(Target::Main, 0x8F, {}, "SET_WIPE senbuf的数据"); }

void Estrin_workdata::sendTransition(uint8_t type)
{
    if (type == 1) {
        sendCommand(Target::Main, MixCode, {}, TransitionText);
    } else if (type == 2) {
        sendCommand(Target::Main, FadeCode, {}, TransitionText);
    } else if (type >= FirstWipeType && type < FirstWipeType + int(std::size(WipeDirectionCodes))) {
        sendWipe();
        sendCommand(Target::Main, EffectCode, {WipeDirectionCodes[type - FirstWipeType]},
                    TransitionText);
    }
}

void Estrin_workdata::sendTransition(uint8_t index, uint8_t effect)
{
    if (index == 0)
        sendCommand(Target::Main, MixCode, {}, TransitionText);
    else if (index == 1)
        sendCommand(Target::Main, FadeCode, {}, TransitionText);
    else if (index <= LastEffectIndex)
        sendCommand(Target::Main, EffectCode, {effect}, TransitionText);
}

// ---- image layers --------------------------------------------------------

void Estrin_workdata::sendPip(uint8_t on) { sendCommand(Target::Main, 0x86, {on}, "PIP senbuf的数据"); }
void Estrin_workdata::sendPipBorderEnable(uint8_t on) { sendCommand(Target::Main, 0x9D, {on}, "PIP_Border_Enable senbuf的数据"); }
void Estrin_workdata::sendPipBorderColor(uint8_t colour) { sendCommand(Target::Main, 0x9E, {colour}, "PIP_Border_Color senbuf的数据"); }
void Estrin_workdata::sendPipBorderWidth(uint8_t width) { sendCommand(Target::Main, 0x9F, {width}, "PIP_Border_Width senbuf的数据"); }
void Estrin_workdata::sendPipHPosition(uint16_t x) { sendCommand(Target::Main, 0xA0, {lowByte(x), highByte(x)}, "PIP_H_Position senbuf的数据"); }
void Estrin_workdata::sendPipVPosition(uint16_t y) { sendCommand(Target::Main, 0xA1, {lowByte(y), highByte(y)}, "PIP_V_Position senbuf的数据"); }
void Estrin_workdata::sendPipSize(uint8_t size) { sendCommand(Target::Main, 0xA2, {size}, "PIP_Border_Size senbuf的数据"); }
void Estrin_workdata::sendPop(uint8_t on) { sendCommand(Target::Main, 0xA7, {on}, "点击POP按钮senbuf的数据"); }
void Estrin_workdata::sendPopWindow(uint8_t window) { sendCommand(Target::Main, 0xA8, {window}, "点击POP WINDOW按钮senbuf的数据"); }
void Estrin_workdata::sendPopBorderEnable(uint8_t on) { sendCommand(Target::Main, 0xA9, {on}, "点击POP BORDER ENABLE按钮senbuf的数据"); }
void Estrin_workdata::sendPopBorderColor(uint8_t colour) { sendCommand(Target::Main, 0xAA, {colour}, "点击POP BORDER CLOLOR按钮senbuf的数据"); }
void Estrin_workdata::sendPopBorderWidth(uint8_t width) { sendCommand(Target::Main, 0xAB, {width}, "点击POP BORDER WIDTH按钮senbuf的数据"); }
void Estrin_workdata::sendPopHPosition(uint16_t x) { sendCommand(Target::Main, 0xAC, {lowByte(x), highByte(x)}, "点击POP H按钮senbuf的数据"); }
void Estrin_workdata::sendPopVPosition(uint16_t y) { sendCommand(Target::Main, 0xAD, {lowByte(y), highByte(y)}, "点击POP V 按钮senbuf的数据"); }
void Estrin_workdata::sendLuma(uint8_t on) { sendCommand(Target::Main, 0x8B, {on}, "点击LUMA按钮senbuf的数据"); }
void Estrin_workdata::sendChroma(uint8_t on) { sendCommand(Target::Main, 0x8C, {on}, "CHROMA按钮senbuf的数据"); }
void Estrin_workdata::sendLumaLevel(uint8_t level) { sendCommand(Target::Main, 0x94, {level}, "点击luma按钮senbuf的数据"); }
void Estrin_workdata::sendChromaBk(uint8_t colour) { sendCommand(Target::Main, 0x98, {colour}, "点击CHROMA_BK按钮senbuf的数据"); }
void Estrin_workdata::sendChromaLevel(uint8_t level) { sendCommand(Target::Main, 0x99, {level}, "点击CHROMA_LEVEL按钮senbuf的数据"); }
void Estrin_workdata::sendPattern(uint8_t on) { sendCommand(Target::Main, 0xDA, {on}, "点击PATTERN按钮senbuf的数据"); }
void Estrin_workdata::sendColorBar(uint8_t pressed) { sendCommand(Target::Main, 0x6B, {pressed}, "点击SET_C0LORBAR senbuf的数据"); }

void Estrin_workdata::sendPatternParam(uint8_t item, uint16_t value)
{
    const uint8_t params[] = {item, lowByte(value), highByte(value)};
    uint8_t buffer[ShortBufferSize] = {};
    const uint16_t length = CommandFrame::build(buffer, mainByte1, mainByte2, 0xDB, params,
                                                int(std::size(params)));
    const QByteArray frame = toBytes(buffer, length);
    logFrame("点击SendCMDPATTERN_PAGE按钮senbuf的数据", frame);
    logLegends(PatternLegends);
    qCDebug(kxLink).noquote() << QStringLiteral("PATTERN的INDEX\t%1").arg(item, 2, 16, QLatin1Char('0'));
    deliver(Target::Main, frame);
}

// ---- audio ---------------------------------------------------------------

void Estrin_workdata::sendAudioChannel(uint8_t channel) { sendCommand(Target::Main, 0xB3, {channel}, "点击CH1_CH2_MASTER senbuf的数据(参数:0-CH1,1-CH2,3-MASTER)"); }
void Estrin_workdata::sendAudioFader(uint8_t channel, uint8_t level) { sendCommand(Target::Main, 0xB8, {channel, level}, "音频推子 senbuf的数据"); }
void Estrin_workdata::sendAfvMix(uint8_t mode) { sendCommand(Target::Main, 0xB6, {mode}, "点击MIXorAFV senbuf的数据(参数:0-AFV,1-MIX)"); }
void Estrin_workdata::sendSrc1(uint8_t source) { sendCommand(Target::Main, 0xB9, {source}, "SRC1 senbuf的数据"); }
void Estrin_workdata::sendSrc2(uint8_t source) { sendCommand(Target::Main, 0xBA, {source}, "SRC2 senbuf的数据"); }
void Estrin_workdata::sendSrc3(uint8_t source) { sendCommand(Target::Main, 0xBB, {source}, "SRC3 senbuf的数据"); }
void Estrin_workdata::sendLine() { sendCommand(Target::Main, 0xDC, {}, "点击LINE senbuf的数据"); }
void Estrin_workdata::sendMic() { sendCommand(Target::Main, 0xDD, {}, "点击MIC senbuf的数据"); }
void Estrin_workdata::sendAudioPage(uint8_t item, uint8_t value) { sendCommand(Target::Main, 0xDE, {item, value}, "AUDIO_PAGE senbuf的数据"); }
void Estrin_workdata::sendF3() { sendCommand(Target::Main, 0xD6, {}, "F3 senbuf的数据"); }

// ---- camera control ------------------------------------------------------

void Estrin_workdata::sendCam(uint8_t camera) { sendCommand(Target::Main, 0xAF, {camera}, "点击CAM1~6按钮senbuf的数据"); }
void Estrin_workdata::sendCamGroup(uint8_t on) { sendCommand(Target::Main, 0x76, {on}, "点击CAM GROUP按钮senbuf的数据"); }
void Estrin_workdata::sendCamMenuSwitch(uint8_t on) { sendCommand(Target::Main, 0x70, {on}, "点击CAM菜单总开关键按钮senbuf的数据"); }
void Estrin_workdata::sendCamDirection(uint8_t key) { sendCommand(Target::Main, 0x75, {key}, "点击CAM方向键senbuf的数据"); }
void Estrin_workdata::sendCamMenu() { sendCommand(Target::Main, 0x7D, {}, "点击CAM_MIENU senbuf的数据"); }
void Estrin_workdata::sendZoomAdd(uint8_t pressed) { sendCommand(Target::Main, 0x72, {pressed}, "点击Z+按钮senbuf的数据"); }
void Estrin_workdata::sendZoomSub(uint8_t pressed) { sendCommand(Target::Main, 0x73, {pressed}, "点击Z-按钮senbuf的数据"); }
void Estrin_workdata::sendCamFocusInc(uint8_t pressed) { sendCommand(Target::Main, 0x77, {pressed}, "点击CAM_FOCUS_INC按钮senbuf的数据"); }
void Estrin_workdata::sendCamFocusDec(uint8_t pressed) { sendCommand(Target::Main, 0x78, {pressed}, "点击CAM_FOCUS_DEC按钮senbuf的数据"); }
void Estrin_workdata::sendSetPreset(uint8_t pressed) { sendCommand(Target::Main, 0x79, {pressed}, "点击Set_preset senbuf的数据"); }
void Estrin_workdata::sendSetPreset() { sendCommand(Target::Main, 0x79, {}, "点击Set_preset senbuf的数据"); }
void Estrin_workdata::sendClearPreset() { sendCommand(Target::Main, 0x7A, {}, "点击Clear_preset senbuf的数据"); }
void Estrin_workdata::sendClearPreset(uint8_t arg) { sendCommand(Target::Main, 0x7A, {arg}, "点击Clear_preset senbuf的数据"); }
void Estrin_workdata::sendGotoPreset(uint8_t pressed) { sendCommand(Target::Main, 0x7B, {pressed}, "点击Goto_preset senbuf的数据"); }
void Estrin_workdata::sendGotoPreset() { sendCommand(Target::Main, 0x7B, {}, "点击Goto_preset senbuf的数据"); }
void Estrin_workdata::sendNumberKey(uint8_t digit) { sendCommand(Target::Main, 0x7C, {digit}, "点击NUMBER_KEY senbuf的数据"); }
void Estrin_workdata::sendNumberCam() { sendCommand(Target::Main, 0x7E, {}, "点击NUMBER_CAM senbuf的数据"); }
void Estrin_workdata::sendNumberMon() { sendCommand(Target::Main, 0x7F, {}, "点击NUMBER_MON senbuf的数据"); }

void Estrin_workdata::sendCamMenuParam(uint8_t item, uint8_t value)
{
    const uint8_t params[] = {item, value};
    uint8_t buffer[ShortBufferSize] = {};
    const uint16_t length = CommandFrame::build(buffer, mainByte1, mainByte2, 0x71, params,
                                                int(std::size(params)));
    const QByteArray frame = toBytes(buffer, length);
    logFrame("更新CAM菜单页面里的数据senbuf的数据", frame);
    logLegends(CamMenuLegends);
    deliver(Target::Main, frame);
}

void Estrin_workdata::sendJoystick(uint8_t x, uint8_t y)
{
    // The joystick streams positions; it is the one command left out of the log.
    uint8_t buffer[ShortBufferSize] = {};
    deliver(Target::Main, toBytes(buffer, buildFrame22(buffer, mainByte1, mainByte2, 0xB5, x, y)));
}

// ---- keys ----------------------------------------------------------------

void Estrin_workdata::sendMenuKey(uint8_t key, uint8_t pressed) { sendCommand(Target::Main, 0xD9, {key, pressed}, "点击菜单按钮senbuf的数据"); }
void Estrin_workdata::sendF2() { sendCommand(Target::Main, 0xD2, {}, "F2 senbuf的数据"); }
void Estrin_workdata::sendF7() { sendCommand(Target::Main, 0xD8, {}, "F7 senbuf的数据"); }
void Estrin_workdata::sendF8() { sendCommand(Target::Main, 0xD7, {}, "F8 senbuf的数据"); }
void Estrin_workdata::sendAux(uint8_t on) { sendCommand(Target::Main, 0xC8, {on}, "点击AUX按钮senbuf的数据"); }

// ---- network -------------------------------------------------------------

void Estrin_workdata::setDeviceIp(const QByteArray &ip, const QString &ipText)
{
    std::fill(std::begin(mainAddressPayload), std::end(mainAddressPayload), 0);
    copyAddress(mainAddressPayload, ip);
    sendPayload(Target::Main, SetAddressCode, mainAddressPayload, 13, "SetHis_IP senbuf的数据");
    setMainIp(ipText);
}

void Estrin_workdata::setDeviceIp(const QByteArray &ip, const QByteArray &mask,
                                  const QByteArray &gateway, uint8_t mode, const QString &ipText)
{
    std::fill(std::begin(mainAddressPayload), std::end(mainAddressPayload), 0);
    copyAddress(mainAddressPayload, ip);
    copyAddress(mainAddressPayload + 4, mask);
    copyAddress(mainAddressPayload + 8, gateway);
    mainAddressPayload[12] = mode;
    sendPayload(Target::Main, SetAddressCode, mainAddressPayload, 13, "Set IP 无DNS senbuf的数据");
    setMainIp(ipText);
}

void Estrin_workdata::setDeviceIp(const QByteArray &ip, const QByteArray &mask,
                                  const QByteArray &gateway, const QByteArray &dns, uint8_t mode,
                                  const QString &ipText)
{
    std::fill(std::begin(mainAddressDnsPayload), std::end(mainAddressDnsPayload), 0);
    copyAddress(mainAddressDnsPayload, ip);
    copyAddress(mainAddressDnsPayload + 4, mask);
    copyAddress(mainAddressDnsPayload + 8, gateway);
    mainAddressDnsPayload[12] = mode;
    copyAddress(mainAddressDnsPayload + 13, dns);
    sendPayload(Target::Main, SetAddressCode, mainAddressDnsPayload, 17,
                "Set IP 有DNS senbuf的数据");
    setMainIp(ipText);
}

void Estrin_workdata::setStreamBoardIp(const QByteArray &ip, const QByteArray &mask,
                                       const QByteArray &gateway, const QStringList &texts)
{
    if (texts.size() < 3)
        return;
    std::fill(std::begin(hisAddressPayload), std::end(hisAddressPayload), 0);
    copyAddress(hisAddressPayload, ip);
    copyAddress(hisAddressPayload + 4, mask);
    copyAddress(hisAddressPayload + 8, gateway);
    sendPayload(Target::StreamBoard, SetAddressCode, hisAddressPayload, 13,
                "设置设备上His板IP、网关、掩码、senbuf的数据");
    setHisIp(texts[0]);
    hisMask = texts[1];
    hisGateway = texts[2];
}

void Estrin_workdata::readStreamBoardIp()
{
    const uint8_t zeros[13] = {};
    sendPayload(Target::StreamBoard, 0x24, zeros, 13, "ReadHis_IP senbuf的数据");
}

void Estrin_workdata::setStreamBoardDns(const QByteArray &dns, const QString &dnsText)
{
    uint8_t dnsBytes[4] = {};
    copyAddress(dnsBytes, dns);
    uint8_t buffer[ShortBufferSize] = {};
    const QByteArray frame = toBytes(buffer, buildDnsFrame(buffer, hisByte1, hisByte2, dnsBytes));
    logFrame("设置设备上His板DNS senbuf的数据", frame);
    deliver(Target::StreamBoard, frame);
    hisDns = dnsText;
}

uint16_t Estrin_workdata::buildDnsFrame(uint8_t *buffer, uint8_t a1, uint8_t a2,
                                        const uint8_t dns[4])
{
    const uint8_t payload[] = {dns[0], dns[1], dns[2], dns[3], 0x02, 0x50, 0x3B, 0x8C};
    return CommandFrame::build(buffer, a1, a2, 0x23, payload, int(std::size(payload)));
}

// ---- stream slots and streaming ------------------------------------------

void Estrin_workdata::sendStreamSettings(uint8_t index, uint8_t nameLength, const char *name,
                                         uint16_t urlLength, const char *url)
{
    streamRecord = StreamRecord::fromBytes(index, name, nameLength, url, urlLength);
    uint8_t buffer[StreamUrlBufferSize] = {};
    const uint16_t length = buildStreamUrlFrame(buffer, StreamSlotAddress1, mainByte2,
                                                StreamSettingsCode, streamRecord);
    const QByteArray frame = toBytes(buffer, length);
    logFrame("点击SET_STREAM_DATA的数据", frame);
    deliver(Target::MainStreamSlot, frame);
}

void Estrin_workdata::setStreamBoardUrl(uint8_t index, const QByteArray &name,
                                        const QByteArray &url)
{
    const StreamRecord record = StreamRecord::fromBytes(index, name.constData(), name.size(),
                                                        url.constData(), url.size());
    uint8_t buffer[StreamBoardUrlBufferSize] = {};
    const QByteArray frame = toBytes(buffer, buildStreamBoardUrlFrame(buffer, hisByte1, hisByte2,
                                                                      record));
    logFrame("设置设备上His板URL信息 senbuf的数据", frame);
    deliver(Target::StreamBoard, frame);
}

uint16_t Estrin_workdata::buildStreamBoardUrlFrame(uint8_t *buffer, uint8_t a1, uint8_t a2,
                                                   const StreamRecord &record)
{
    uint8_t payload[1 + StreamRecord::WireSize] = {};
    record.writeTo(payload + 1);
    return CommandFrame::build(buffer, a1, a2, StreamSettingsCode, payload,
                               int(std::size(payload)));
}

void Estrin_workdata::requestStreamSettings(uint8_t index) { sendCommand(Target::MainStreamSlot, 0x6A, {index}, "点击READ_STREAM_DATA senbuf的数据"); }
void Estrin_workdata::sendStreamIndex(uint8_t index) { sendCommand(Target::MainStreamSlot, 0x6C, {0x00, index}, "点击SET_STREAM_INDEX senbuf的数据"); }
void Estrin_workdata::sendRtmpRate(uint8_t item, uint8_t index) { sendCommand(Target::MainStreamSlot, 0x31, {item, index}, "点击SendCMD_SW_SET_RTMP_RATE senbuf的数据"); }
void Estrin_workdata::readStreamBoardUrl(uint8_t index) { sendCommand(Target::StreamBoard, 0x6A, {index}, "读取设备上His板URL信息 senbuf的数据"); }
void Estrin_workdata::sendRtmp(uint8_t on) { sendCommand(Target::Main, 0x87, {on}, "点击RTMP按钮senbuf的数据"); }

// ---- recording, storage and playback -------------------------------------

void Estrin_workdata::sendRec(uint8_t on) { sendCommand(Target::Main, 0xB2, {on}, "点击REC按钮senbuf的数据"); }
void Estrin_workdata::sendPause() { sendCommand(Target::Main, 0xC7, {}, "点击暂停按钮senbuf的数据"); }
void Estrin_workdata::sendRecSetPlayPause() { sendCommand(Target::Main, 0x51, {}, "点击REC_SET_PLAY_PAUSE senbuf的数据"); }
void Estrin_workdata::sendRecSetUsb() { sendCommand(Target::Main, 0x52, {}, "点击REC_SET_USB senbuf的数据"); }
void Estrin_workdata::sendRecSetSsd() { sendCommand(Target::Main, 0x53, {}, "点击REC_SET_SSD senbuf的数据"); }
void Estrin_workdata::sendRecSetPre() { sendCommand(Target::Main, 0x54, {}, "点击REC_SET_PRE senbuf的数据"); }
void Estrin_workdata::sendRecSetNext() { sendCommand(Target::Main, 0x55, {}, "点击REC_SET_NEXT senbuf的数据"); }

// ---- device settings -----------------------------------------------------

void Estrin_workdata::sendFanMode(uint8_t mode) { sendCommand(Target::Main, 0x6C, {mode}, "点击FAN_mod senbuf的数据"); }
void Estrin_workdata::sendFanSpeed(uint16_t speed) { sendCommand(Target::Main, 0x6D, {lowByte(speed), highByte(speed)}, "点击FAN_speed senbuf的数据"); }
void Estrin_workdata::sendGpi(uint8_t port, uint8_t function) { sendCommand(Target::Main, 0x6E, {port, function}, "GPIsenbuf的数据"); }
void Estrin_workdata::sendHdrOn(uint8_t on) { sendCommand(Target::Main, 0xDF, {on}, "点击HDR_ON senbuf的数据"); }
void Estrin_workdata::sendHdrCfg(uint8_t value) { sendCommand(Target::Main, 0xE0, {value}, "点击HDR_CFG senbuf的数据"); }
void Estrin_workdata::sendResolution(uint8_t format) { sendCommand(Target::Main, 0xA3, {format}, "F1 分辨率设置 senbuf的数据"); }

// ---- housekeeping --------------------------------------------------------

void Estrin_workdata::sendHeartbeat() { sendCommand(Target::Main, 0x06, {}, "点击HEART senbuf的数据"); }
void Estrin_workdata::requestFullState() { sendCommand(Target::Main, 0x0A, {}, "点击DS按钮senbuf的数据"); }
void Estrin_workdata::requestVersion() { sendCommand(Target::Main, 0x49, {}, "读取版本信息senbuf的数据"); }
void Estrin_workdata::sendReset() { sendCommand(Target::Main, 0x0B, {}, "点击复位按钮senbuf的数据"); }

// ---- replies -------------------------------------------------------------

void Estrin_workdata::ReceiveData()
{
    // What fails a test is dropped and the next datagram is read.
    readEveryDatagram(commandSocket, [this](const QHostAddress &sender, const QByteArray &datagram) {
        qCDebug(kxLink) << "接收到buf的数据" << FrameLog::receivedText(datagram);
        if (isTargetSender(sender))
            handleReply(datagram);
    });
}

bool Estrin_workdata::isTargetSender(const QHostAddress &sender) const
{
    bool senderIsIpv4 = false;
    const quint32 from = sender.toIPv4Address(&senderIsIpv4);
    if (!senderIsIpv4 || from == 0)
        return false;
    for (const QHostAddress *address : {&mainAddress, &hisAddress}) {
        bool targetIsIpv4 = false;
        const quint32 target = address->toIPv4Address(&targetIsIpv4);
        if (targetIsIpv4 && target == from)
            return true;
    }
    return false;
}

void Estrin_workdata::handleReply(const QByteArray &datagram)
{
    if (datagram.size() < CommandFrame::MinimumSize
        || datagram.size() > CommandFrame::MaximumReplySize)
        return;
    dispatchReply(datagram);
}

void Estrin_workdata::dispatchReply(const QByteArray &datagram)
{
    if (datagram.size() <= CommandFrame::CodeOffset)
        return;
    const auto a1 = uint8_t(datagram[CommandFrame::AddressByte1Offset]);
    const auto a2 = uint8_t(datagram[CommandFrame::AddressByte2Offset]);
    const auto code = uint8_t(datagram[CommandFrame::CodeOffset]);
    for (const ReplyKind &kind : ReplyKinds) {
        if (kind.addressByte1 == a1 && kind.addressByte2 == a2 && kind.code == code) {
            emit (this->*kind.signal)(datagram);
            return;
        }
    }
}
