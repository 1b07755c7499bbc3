/*
 * Turns calls into UDP frames for the main board and the stream board, and received datagrams into
 * Qt signals. Most send methods name a command and its parameter bytes; send finds the row,
 * sendPayload builds and logs the frame, and deliver writes it to the target's parsed address. The
 * joystick, DNS and stream URL frames are built on their own and join at deliver. Replies arrive
 * on the same socket: ReceiveData filters and collects a batch, then each remaining reply is
 * matched to a signal by three of its bytes. The target setters steer both directions, since a
 * null address gets no frames and matches no sender.
 */
#include "estrin_workdata.h"

#include "commandframe.h"
#include "framelog.h"
#include "linklog.h"
#include "receivequeue.h"
#include "replybatch.h"

#include <QDebug>
#include <QStringList>
#include <QUdpSocket>
#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>

namespace {
// CommandFrame::build is given only the buffer's address, not this size, so a payload and its
// framing must fit. The longest payload put in such a buffer here is the 17 bytes of
// SetDeviceIpDns.
constexpr int ShortBufferSize = 128;
constexpr int StreamUrlBufferSize = 1000;
// Must hold the framing plus one leading byte and a whole StreamRecord, see
// buildStreamBoardUrlFrame.
constexpr int StreamBoardUrlBufferSize = 1024;
// Stands in for mainByte1 in frames to the stream slots; the stream row of ReplyKinds has the same
// value in the same place.
constexpr uint8_t StreamSlotAddress1 = 0xE0;
// Shared by the main board's stream slots and the stream board; the address bytes and the
// destination tell the two frames apart.
constexpr uint8_t StreamSettingsCode = 0x67;

// Wipe codes of the direction buttons 3 .. 6: UP, DOWN, LEFT, RIGHT.
constexpr uint8_t WipeDirectionCodes[] = {0x25, 0x29, 0x23, 0x27};
// Subtracted from the button number to index WipeDirectionCodes: button 5 gives index 2, code
// 0x23.
constexpr int FirstWipeType = 3;
// Hub transition buttons: MIX, FADE, then ten effect groups.
constexpr int LastEffectIndex = 11;

// Help text for the debug log. The range is printed for whoever reads the log; the send methods do
// not consult it.
struct Legend
{
    const char *text;
    const char *range;
};

// The texts go through QString::fromUtf8, so this source must stay UTF-8 encoded.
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

// Taking the array by reference keeps its length in N, so a row added to a table is logged with no
// count to update.
template <size_t N>
void logLegends(const Legend (&legends)[N])
{
    // Without noquote, QDebug would put each QString in quotes and escape characters in it.
    for (const Legend &l : legends)
        qCDebug(kxLink).noquote() << QString::fromUtf8(l.text) + QLatin1Char('\t')
                                  + QString::fromUtf8(l.range);
}

// Four address bytes in dotted order; a shorter array leaves zeros.
void copyAddress(uint8_t *dest, const QByteArray &address)
{
    // The destination needs room for four bytes, and the caller must have zeroed it: with a
    // three-byte address the fourth byte is not written here. Bytes past the fourth are ignored.
    std::memcpy(dest, address.constData(), size_t(std::min<int>(address.size(), 4)));
}

// Four dotted decimal parts, leading zeros and all, as the address fields
// take them and the set-address frames carry them: QHostAddress reads a part
// with a leading zero as octal ("010" as 8), which would aim every later
// command away from the address the switcher was just given.
QHostAddress hostAddress(const QString &ip)
{
    // Only the ASCII digits count, so a sign or a space fails the part. The limit of three
    // characters also keeps toUInt far from overflow; "256" passes the digit test and fails the
    // last one.
    const auto isPart = [](const QString &part) {
        return !part.isEmpty() && part.size() <= 3
               && std::all_of(part.begin(), part.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })
               && part.toUInt() <= 255;
    };
    // split keeps empty parts, so "1..2.3" still gives four parts and is turned down by isPart,
    // not by the count.
    const QStringList parts = ip.split(QLatin1Char('.'));
    // Everything else, IPv6 text included, is left to Qt's own parser, which gives a null address
    // for text it cannot read.
    if (parts.size() != 4 || !std::all_of(parts.begin(), parts.end(), isPart))
        return QHostAddress(ip);
    quint32 value = 0;
    for (const QString &part : parts)
        value = value << 8 | part.toUInt();
    return QHostAddress(value);
}

// An unset or unspecified address would loop frames back to this very
// machine, so such a target is no address at all: nothing goes to it and no
// reply is taken from it.
QHostAddress usableTarget(const QString &ip)
{
    const QHostAddress address = hostAddress(ip);
    // The null address returned here is what deliver tests for. Text that could not be parsed is
    // null already and passes through unchanged.
    if (address == QHostAddress(QHostAddress::AnyIPv4) || address == QHostAddress(QHostAddress::AnyIPv6))
        return {};
    return address;
}

// Makes a deep copy, so the frame stays valid after the caller's stack buffer is gone.
QByteArray toBytes(const uint8_t *buffer, int length)
{
    return QByteArray(reinterpret_cast<const char *>(buffer), length);
}

// Ties the three bytes that identify a reply to the signal that carries it.
struct ReplyKind
{
    uint8_t addressByte1;
    uint8_t addressByte2;
    uint8_t code;
    // A pointer to a signal, so dispatchReply needs no branch for each kind; a new kind is a new
    // row.
    void (Estrin_workdata::*signal)(const QByteArray &);
};

// No two rows share all three bytes, so the search order has no effect on the match. Only the
// first row's place matters, because FullStatusKind refers to it by index.
const ReplyKind ReplyKinds[] = {
    {0xA5, 0xFF, 0x0A, &Estrin_workdata::on_signals_allData},
    {0xA5, 0xFF, 0x82, &Estrin_workdata::on_signals_tx_sliderData},
    {0xA5, 0xFF, 0x6F, &Estrin_workdata::on_signals_pop_stateData},
    {0xA5, 0xFF, 0x49, &Estrin_workdata::on_signals_version_stateData},
    {0xA5, 0xFF, 0x06, &Estrin_workdata::on_signals_heartData},
    {0xE0, 0xFF, 0x6A, &Estrin_workdata::on_signals_StreamData},
};
// A reference into the table, not a copy: batchKind compares addresses, and a copy would never be
// equal to the row replyKindOf returns.
const ReplyKind &FullStatusKind = ReplyKinds[0];

// The row of the datagram's kind, chosen by bytes 4, 5 and 16; none when no
// row matches.
const ReplyKind *replyKindOf(const QByteArray &datagram)
{
    // A datagram exactly CodeOffset bytes long ends just before the code byte, hence <= and not <.
    if (datagram.size() <= CommandFrame::CodeOffset)
        return nullptr;
    // QByteArray holds char, which may be signed: without the cast 0xA5 would read as -91 and
    // match no row.
    const auto a1 = uint8_t(datagram[CommandFrame::AddressByte1Offset]);
    const auto a2 = uint8_t(datagram[CommandFrame::AddressByte2Offset]);
    const auto code = uint8_t(datagram[CommandFrame::CodeOffset]);
    for (const ReplyKind &kind : ReplyKinds) {
        if (kind.addressByte1 == a1 && kind.addressByte2 == a2 && kind.code == code)
            return &kind;
    }
    return nullptr;
}

// The line qCDebug(kxLink) << "接收到buf的数据" << FrameLog::receivedText
// would write, to the same message handler, without a QDebug stream of its
// own for each datagram of a flood.
void logReceived(const QByteArray &datagram)
{
    // The context carries the category name by hand, since qt_message_output takes no category. It
    // does not ask whether the category is enabled either; the caller does that first.
    const QMessageLogContext context(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC,
                                     kxLink().categoryName());
    qt_message_output(QtDebugMsg, context, FrameLog::receivedLine(datagram));
}

// What a reply of at least 20 bytes and of the kind given is to the replies
// after it in one batch.
ReplyBatch::Kind batchKind(const ReplyKind *kind, const QByteArray &reply)
{
    // Comparing with the row's address also covers a null kind, so an unknown reply counts as
    // Other.
    if (kind != &FullStatusKind)
        return ReplyBatch::Kind::Other;
    // This byte is read without a check of its own, so the reply must have passed hasReplySize
    // before.
    return reply[CommandFrame::ParamOffset] == 0 ? ReplyBatch::Kind::FullStatus
                                                 : ReplyBatch::Kind::UnmarkedStatus;
}
}

// The socket is opened at once, so the result of the bind can be asked for as soon as the link
// exists. A failed bind does not fail the construction.
Estrin_workdata::Estrin_workdata(QObject *parent)
    : SWITCHER_DATA(parent)
{
    openCommandSocket();
}

// The socket is a child of this object, so QObject's destructor deletes it.
Estrin_workdata::~Estrin_workdata() = default;

// Runs once, from the constructor. After a failed bind the socket is kept and connected all the
// same, and the error is there for commandPortError and commandPortWarning.
void Estrin_workdata::openCommandSocket()
{
    commandSocket = new QUdpSocket(this);
    // Shared so that several links in one process (and a switcher on another
    // loopback address) can all hold port 7000.
    if (!commandSocket->bind(QHostAddress::Any, SwitcherPort,
                             QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        // Kept now, because a later error on the socket would replace its errorString.
        bindError = commandSocket->errorString();
        qWarning() << "command socket: bind to port 7000 failed:" << bindError;
    }
    // Follows the bind because that is what creates the system socket whose buffer is to grow.
    askReceiveRoom(*commandSocket, ReceiveBufferBytes);
    connect(commandSocket, &QUdpSocket::readyRead, this, &Estrin_workdata::ReceiveData);
}

// ---- targets -------------------------------------------------------------

// The address texts are parsed here, once, not on every datagram sent or read.
void Estrin_workdata::setMainIp(const QString &ip)
{
    // The text is kept as given even if no usable address comes out of it, so mainTargetIp can
    // return an address to which nothing is sent.
    mainIp = ip;
    mainAddress = usableTarget(ip);
}

// Works as setMainIp does, for the stream board. Mask, gateway and DNS texts are left as they
// were.
void Estrin_workdata::setHisIp(const QString &ip)
{
    hisIp = ip;
    hisAddress = usableTarget(ip);
}

// Sends nothing to the device; it only changes where later frames go and which two address bytes
// they carry. setDeviceIp is the call that gives the switcher a new address.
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

// Records what is known of the board without sending it. Apart from the address, these texts serve
// only the getters below; setStreamBoardIp and setStreamBoardDns change the board itself.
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

QString Estrin_workdata::commandPortWarning() const
{
    // An empty text means the bind succeeded, so the caller can test the result to decide whether
    // to warn.
    if (bindError.isEmpty())
        return QString();
    return QStringLiteral("UDP port %1 could not be opened (%2).\n"
                          "Replies from the switcher may not reach this window.")
        .arg(SwitcherPort)
        .arg(bindError);
}

// A stream slot is the main board under another first byte: its frame starts its address with
// 0xE0, then has mainByte2, and goes to mainAddress. These three lookups must agree on that split.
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
    // Returned by reference to a member, so it shows the address as it is at the time of the send.
    return target == Target::StreamBoard ? hisAddress : mainAddress;
}

// ---- send path -----------------------------------------------------------

void Estrin_workdata::send(Command command, std::initializer_list<uint8_t> params)
{
    // The list's storage lasts until this call is over, so passing its pointer on is fine as long
    // as nobody keeps it. An empty list arrives as size 0, for rows without parameters.
    send(command, params.begin(), int(params.size()));
}

void Estrin_workdata::send(Command command, const uint8_t *payload, int size)
{
    // The row supplies the code, target and log text; the frame itself is built from the size
    // passed in, not from row.length.
    const CommandRow &row = commandRow(command);
    // Each caller passes its row's parameters: a mismatch is a slip in this
    // file, caught wherever NDEBUG is off (Q_ASSERT is gone under QT_NO_DEBUG,
    // which every build but Debug defines).
    assert(size == row.length);
    sendPayload(row.target, row.code, payload, size, row.logText);
}

void Estrin_workdata::sendPayload(Target target, uint8_t code, const uint8_t *payload, int size,
                                  const char *logText)
{
    // Zeroed for each frame and cut to the length build returns, so nothing of an earlier frame
    // can be carried along.
    uint8_t buffer[ShortBufferSize] = {};
    const uint16_t length = CommandFrame::build(buffer, targetByte1(target), targetByte2(target),
                                                code, payload, size);
    const QByteArray frame = toBytes(buffer, length);
    // Logged before the address is looked at, so a line in the log does not prove that a datagram
    // went out: deliver drops frames for a null address.
    logFrame(logText, frame);
    deliver(target, frame);
}

void Estrin_workdata::logFrame(const char *logText, const QByteArray &frame) const
{
    // qCDebug evaluates what follows only while the category is enabled, so the text of a frame is
    // not built when logging is off.
    qCDebug(kxLink) << logText << FrameLog::sentText(frame);
}

void Estrin_workdata::deliver(Target target, const QByteArray &frame)
{
    const QHostAddress &address = targetAddress(target);
    // A target that is not set is a normal state, so its frames are dropped quietly and the caller
    // is not told.
    if (address.isNull())
        return;
    commandSocket->writeDatagram(frame, address, SwitcherPort);
}

// ---- sources and transitions --------------------------------------------

void Estrin_workdata::sendPgm(uint8_t source) { send(Command::Pgm, {source}); }
void Estrin_workdata::sendPvw(uint8_t source) { send(Command::Pvw, {source}); }
void Estrin_workdata::sendTbar(uint8_t direction, uint8_t position) { send(Command::Tbar, {direction, position}); }
void Estrin_workdata::sendCut() { send(Command::Cut, {}); }
void Estrin_workdata::sendAuto() { send(Command::Auto, {}); }
void Estrin_workdata::sendFtb() { send(Command::Ftb, {}); }
void Estrin_workdata::sendRate(uint8_t rate) { send(Command::Rate, {rate}); }
void Estrin_workdata::sendStill() { send(Command::Still, {}); }
// The overload with a bus is a command of its own, with its own row, not sendStill with an
// optional parameter. The preset methods below are paired the same way.
void Estrin_workdata::sendStill(uint8_t bus) { send(Command::StillBus, {bus}); }
void Estrin_workdata::sendWipe() { send(Command::Wipe, {}); }

// Numbers start at 1. Button 4 sends two frames, Wipe and then Effect with 0x29; 0 and anything
// above 6 send nothing.
void Estrin_workdata::sendTransition(uint8_t type)
{
    if (type == 1) {
        send(Command::Mix, {});
    } else if (type == 2) {
        send(Command::Fade, {});
    } else if (type >= FirstWipeType && type < FirstWipeType + int(std::size(WipeDirectionCodes))) {
        // The plain wipe goes out ahead of its direction; keep the two frames in this order.
        sendWipe();
        send(Command::Effect, {WipeDirectionCodes[type - FirstWipeType]});
    }
}

// Indexes start at 0 here, unlike the types of the overload above: 1 is FADE here and MIX there.
// The effect code is used only for indexes 2 to 11 and is sent as given; a higher index sends
// nothing.
void Estrin_workdata::sendTransition(uint8_t index, uint8_t effect)
{
    if (index == 0)
        send(Command::Mix, {});
    else if (index == 1)
        send(Command::Fade, {});
    else if (index <= LastEffectIndex)
        send(Command::Effect, {effect});
}

// ---- image layers --------------------------------------------------------

void Estrin_workdata::sendPip(uint8_t on) { send(Command::Pip, {on}); }
void Estrin_workdata::sendPipBorderEnable(uint8_t on) { send(Command::PipBorderEnable, {on}); }
void Estrin_workdata::sendPipBorderColor(uint8_t colour) { send(Command::PipBorderColor, {colour}); }
void Estrin_workdata::sendPipBorderWidth(uint8_t width) { send(Command::PipBorderWidth, {width}); }
// Values of 16 bits travel low byte first: 1920 is 0x0780 and goes out as 0x80, 0x07. The other
// positions, the pattern value and the fan speed follow the same order.
void Estrin_workdata::sendPipHPosition(uint16_t x) { send(Command::PipHPosition, {lowByte(x), highByte(x)}); }
void Estrin_workdata::sendPipVPosition(uint16_t y) { send(Command::PipVPosition, {lowByte(y), highByte(y)}); }
void Estrin_workdata::sendPipSize(uint8_t size) { send(Command::PipSize, {size}); }
void Estrin_workdata::sendPop(uint8_t on) { send(Command::Pop, {on}); }
void Estrin_workdata::sendPopWindow(uint8_t window) { send(Command::PopWindow, {window}); }
void Estrin_workdata::sendPopBorderEnable(uint8_t on) { send(Command::PopBorderEnable, {on}); }
void Estrin_workdata::sendPopBorderColor(uint8_t colour) { send(Command::PopBorderColor, {colour}); }
void Estrin_workdata::sendPopBorderWidth(uint8_t width) { send(Command::PopBorderWidth, {width}); }
void Estrin_workdata::sendPopHPosition(uint16_t x) { send(Command::PopHPosition, {lowByte(x), highByte(x)}); }
void Estrin_workdata::sendPopVPosition(uint16_t y) { send(Command::PopVPosition, {lowByte(y), highByte(y)}); }
void Estrin_workdata::sendLuma(uint8_t on) { send(Command::Luma, {on}); }
void Estrin_workdata::sendChroma(uint8_t on) { send(Command::Chroma, {on}); }
void Estrin_workdata::sendLumaLevel(uint8_t level) { send(Command::LumaLevel, {level}); }
void Estrin_workdata::sendChromaBk(uint8_t colour) { send(Command::ChromaBk, {colour}); }
void Estrin_workdata::sendChromaLevel(uint8_t level) { send(Command::ChromaLevel, {level}); }
void Estrin_workdata::sendPattern(uint8_t on) { send(Command::Pattern, {on}); }
void Estrin_workdata::sendColorBar(uint8_t pressed) { send(Command::ColorBar, {pressed}); }

void Estrin_workdata::sendPatternParam(uint8_t item, uint16_t value)
{
    // Item 1 with value 960, which is 0x03C0, goes out as 0x01, 0xC0, 0x03. The legends follow the
    // frame in the log so that it can be read against them.
    send(Command::PatternParam, {item, lowByte(value), highByte(value)});
    logLegends(PatternLegends);
    // Two hexadecimal digits, padded with a zero: item 6 is written as 06.
    qCDebug(kxLink).noquote() << QStringLiteral("PATTERN的INDEX\t%1").arg(item, 2, 16, QLatin1Char('0'));
}

// ---- audio ---------------------------------------------------------------

void Estrin_workdata::sendAudioChannel(uint8_t channel) { send(Command::AudioChannel, {channel}); }
void Estrin_workdata::sendAudioFader(uint8_t channel, uint8_t level) { send(Command::AudioFader, {channel, level}); }
void Estrin_workdata::sendAfvMix(uint8_t mode) { send(Command::AfvMix, {mode}); }
void Estrin_workdata::sendSrc1(uint8_t source) { send(Command::Src1, {source}); }
void Estrin_workdata::sendSrc2(uint8_t source) { send(Command::Src2, {source}); }
void Estrin_workdata::sendSrc3(uint8_t source) { send(Command::Src3, {source}); }
void Estrin_workdata::sendLine() { send(Command::Line, {}); }
void Estrin_workdata::sendMic() { send(Command::Mic, {}); }
void Estrin_workdata::sendAudioPage(uint8_t item, uint8_t value) { send(Command::AudioPage, {item, value}); }
void Estrin_workdata::sendF3() { send(Command::F3, {}); }

// ---- camera control ------------------------------------------------------

void Estrin_workdata::sendCam(uint8_t camera) { send(Command::Cam, {camera}); }
void Estrin_workdata::sendCamGroup(uint8_t on) { send(Command::CamGroup, {on}); }
void Estrin_workdata::sendCamMenuSwitch(uint8_t on) { send(Command::CamMenuSwitch, {on}); }
void Estrin_workdata::sendCamDirection(uint8_t key) { send(Command::CamDirection, {key}); }
void Estrin_workdata::sendCamMenu() { send(Command::CamMenu, {}); }
void Estrin_workdata::sendZoomAdd(uint8_t pressed) { send(Command::ZoomAdd, {pressed}); }
void Estrin_workdata::sendZoomSub(uint8_t pressed) { send(Command::ZoomSub, {pressed}); }
void Estrin_workdata::sendCamFocusInc(uint8_t pressed) { send(Command::CamFocusInc, {pressed}); }
void Estrin_workdata::sendCamFocusDec(uint8_t pressed) { send(Command::CamFocusDec, {pressed}); }
void Estrin_workdata::sendSetPreset(uint8_t pressed) { send(Command::SetPresetPressed, {pressed}); }
void Estrin_workdata::sendSetPreset() { send(Command::SetPreset, {}); }
void Estrin_workdata::sendClearPreset() { send(Command::ClearPreset, {}); }
void Estrin_workdata::sendClearPreset(uint8_t arg) { send(Command::ClearPresetArg, {arg}); }
void Estrin_workdata::sendGotoPreset(uint8_t pressed) { send(Command::GotoPresetPressed, {pressed}); }
void Estrin_workdata::sendGotoPreset() { send(Command::GotoPreset, {}); }
void Estrin_workdata::sendNumberKey(uint8_t digit) { send(Command::NumberKey, {digit}); }
void Estrin_workdata::sendNumberCam() { send(Command::NumberCam, {}); }
void Estrin_workdata::sendNumberMon() { send(Command::NumberMon, {}); }

void Estrin_workdata::sendCamMenuParam(uint8_t item, uint8_t value)
{
    // The value is a single byte here, unlike the 16 bits of sendPatternParam.
    send(Command::CamMenuParam, {item, value});
    logLegends(CamMenuLegends);
}

// Goes to deliver directly, because send would log it. Its code is therefore given in place and
// has no row in the command table.
void Estrin_workdata::sendJoystick(uint8_t x, uint8_t y)
{
    // The joystick streams positions; it is the one command left out of the log.
    uint8_t buffer[ShortBufferSize] = {};
    deliver(Target::Main, toBytes(buffer, buildFrame22(buffer, mainByte1, mainByte2, 0xB5, x, y)));
}

// ---- keys ----------------------------------------------------------------

void Estrin_workdata::sendMenuKey(uint8_t key, uint8_t pressed) { send(Command::MenuKey, {key, pressed}); }
void Estrin_workdata::sendF2() { send(Command::F2, {}); }
void Estrin_workdata::sendF7() { send(Command::F7, {}); }
void Estrin_workdata::sendF8() { send(Command::F8, {}); }
void Estrin_workdata::sendAux(uint8_t on) { send(Command::Aux, {on}); }

// ---- network -------------------------------------------------------------

void Estrin_workdata::setDeviceIp(const QByteArray &ip, const QString &ipText)
{
    // The payload is a member and still holds the last call's bytes. This form fills in the
    // address only, so without the clearing an older mask, gateway or mode would be sent with it.
    std::fill(std::begin(mainAddressPayload), std::end(mainAddressPayload), 0);
    copyAddress(mainAddressPayload, ip);
    send(Command::SetDeviceIp, mainAddressPayload, 13);
    // Only after the send: the frame has to reach the device at its present address. Set earlier,
    // the target would already be the address the device is yet to take.
    setMainIp(ipText);
}

void Estrin_workdata::setDeviceIp(const QByteArray &ip, const QByteArray &mask,
                                  const QByteArray &gateway, uint8_t mode, const QString &ipText)
{
    // Bytes 0 to 3 hold the address, 4 to 7 the mask, 8 to 11 the gateway and 12 the mode, 13 in
    // all.
    std::fill(std::begin(mainAddressPayload), std::end(mainAddressPayload), 0);
    copyAddress(mainAddressPayload, ip);
    copyAddress(mainAddressPayload + 4, mask);
    copyAddress(mainAddressPayload + 8, gateway);
    mainAddressPayload[12] = mode;
    send(Command::SetDeviceIpNoDns, mainAddressPayload, 13);
    setMainIp(ipText);
}

void Estrin_workdata::setDeviceIp(const QByteArray &ip, const QByteArray &mask,
                                  const QByteArray &gateway, const QByteArray &dns, uint8_t mode,
                                  const QString &ipText)
{
    // The first 13 bytes are laid out as in the form without DNS; the DNS address follows the mode
    // in bytes 13 to 16, which makes 17.
    std::fill(std::begin(mainAddressDnsPayload), std::end(mainAddressDnsPayload), 0);
    copyAddress(mainAddressDnsPayload, ip);
    copyAddress(mainAddressDnsPayload + 4, mask);
    copyAddress(mainAddressDnsPayload + 8, gateway);
    mainAddressDnsPayload[12] = mode;
    copyAddress(mainAddressDnsPayload + 13, dns);
    send(Command::SetDeviceIpDns, mainAddressDnsPayload, 17);
    setMainIp(ipText);
}

void Estrin_workdata::setStreamBoardIp(const QByteArray &ip, const QByteArray &mask,
                                       const QByteArray &gateway, const QStringList &texts)
{
    // The texts are address, mask and gateway, in that order. With fewer, nothing is sent and
    // nothing stored, which also keeps the indexing below in range.
    if (texts.size() < 3)
        return;
    // Byte 12, the mode in the main board's payload, is not set here and stays 0.
    std::fill(std::begin(hisAddressPayload), std::end(hisAddressPayload), 0);
    copyAddress(hisAddressPayload, ip);
    copyAddress(hisAddressPayload + 4, mask);
    copyAddress(hisAddressPayload + 8, gateway);
    send(Command::SetStreamBoardIp, hisAddressPayload, 13);
    // After the send, for the same reason as in setDeviceIp. The stored DNS text is not touched,
    // as this frame carries no DNS.
    setHisIp(texts[0]);
    hisMask = texts[1];
    hisGateway = texts[2];
}

void Estrin_workdata::readStreamBoardIp()
{
    // The read takes as many parameter bytes as the set command, though it has no values to give.
    const uint8_t zeros[13] = {};
    send(Command::ReadStreamBoardIp, zeros, 13);
}

// DNS has a frame of its own, since setStreamBoardIp has no place for it. The board's address does
// not change, so the target stays as it is.
void Estrin_workdata::setStreamBoardDns(const QByteArray &dns, const QString &dnsText)
{
    uint8_t dnsBytes[4] = {};
    copyAddress(dnsBytes, dns);
    uint8_t buffer[ShortBufferSize] = {};
    // The arguments are evaluated before toBytes runs, so the buffer is filled by the time it is
    // copied. The later use of buildStreamBoardUrlFrame relies on the same.
    const QByteArray frame = toBytes(buffer, buildDnsFrame(buffer, hisByte1, hisByte2, dnsBytes));
    logFrame("设置设备上His板DNS senbuf的数据", frame);
    deliver(Target::StreamBoard, frame);
    hisDns = dnsText;
}

uint16_t Estrin_workdata::buildDnsFrame(uint8_t *buffer, uint8_t a1, uint8_t a2,
                                        const uint8_t dns[4])
{
    // The four DNS bytes come first, then four fixed ones that are the same in every frame.
    const uint8_t payload[] = {dns[0], dns[1], dns[2], dns[3], 0x02, 0x50, 0x3B, 0x8C};
    return CommandFrame::build(buffer, a1, a2, 0x23, payload, int(std::size(payload)));
}

// ---- stream slots and streaming ------------------------------------------

void Estrin_workdata::sendStreamSettings(uint8_t index, uint8_t nameLength, const char *name,
                                         uint16_t urlLength, const char *url)
{
    // Stored in the link, so the record last sent stays available after the call.
    streamRecord = StreamRecord::fromBytes(index, name, nameLength, url, urlLength);
    uint8_t buffer[StreamUrlBufferSize] = {};
    // The address bytes are given by hand because this path skips sendPayload; they must match
    // what targetByte1 and targetByte2 return for MainStreamSlot.
    const uint16_t length = buildStreamUrlFrame(buffer, StreamSlotAddress1, mainByte2,
                                                StreamSettingsCode, streamRecord);
    const QByteArray frame = toBytes(buffer, length);
    logFrame("点击SET_STREAM_DATA的数据", frame);
    deliver(Target::MainStreamSlot, frame);
}

void Estrin_workdata::setStreamBoardUrl(uint8_t index, const QByteArray &name,
                                        const QByteArray &url)
{
    // A local record, so the one kept by sendStreamSettings for the main board's slots is not
    // overwritten.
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
    // The record starts at offset 1; the byte ahead of it stays 0.
    uint8_t payload[1 + StreamRecord::WireSize] = {};
    record.writeTo(payload + 1);
    return CommandFrame::build(buffer, a1, a2, StreamSettingsCode, payload,
                               int(std::size(payload)));
}

void Estrin_workdata::requestStreamSettings(uint8_t index) { send(Command::RequestStreamSettings, {index}); }
// The index is the second parameter, behind a fixed zero.
void Estrin_workdata::sendStreamIndex(uint8_t index) { send(Command::StreamIndex, {0x00, index}); }
void Estrin_workdata::sendRtmpRate(uint8_t item, uint8_t index) { send(Command::RtmpRate, {item, index}); }
void Estrin_workdata::readStreamBoardUrl(uint8_t index) { send(Command::ReadStreamBoardUrl, {index}); }
void Estrin_workdata::sendRtmp(uint8_t on) { send(Command::Rtmp, {on}); }

// ---- recording, storage and playback -------------------------------------

void Estrin_workdata::sendRec(uint8_t on) { send(Command::Rec, {on}); }
void Estrin_workdata::sendPause() { send(Command::Pause, {}); }
void Estrin_workdata::sendRecSetPlayPause() { send(Command::RecSetPlayPause, {}); }
void Estrin_workdata::sendRecSetUsb() { send(Command::RecSetUsb, {}); }
void Estrin_workdata::sendRecSetSsd() { send(Command::RecSetSsd, {}); }
void Estrin_workdata::sendRecSetPre() { send(Command::RecSetPre, {}); }
void Estrin_workdata::sendRecSetNext() { send(Command::RecSetNext, {}); }

// ---- device settings -----------------------------------------------------

void Estrin_workdata::sendFanMode(uint8_t mode) { send(Command::FanMode, {mode}); }
void Estrin_workdata::sendFanSpeed(uint16_t speed) { send(Command::FanSpeed, {lowByte(speed), highByte(speed)}); }
void Estrin_workdata::sendGpi(uint8_t port, uint8_t function) { send(Command::Gpi, {port, function}); }
void Estrin_workdata::sendHdrOn(uint8_t on) { send(Command::HdrOn, {on}); }
void Estrin_workdata::sendHdrCfg(uint8_t value) { send(Command::HdrCfg, {value}); }
void Estrin_workdata::sendResolution(uint8_t format) { send(Command::Resolution, {format}); }

// ---- housekeeping --------------------------------------------------------

void Estrin_workdata::sendHeartbeat() { send(Command::Heartbeat, {}); }
void Estrin_workdata::requestFullState() { send(Command::RequestFullState, {}); }
void Estrin_workdata::requestVersion() { send(Command::RequestVersion, {}); }
void Estrin_workdata::sendReset() { send(Command::Reset, {}); }

// ---- replies -------------------------------------------------------------

void Estrin_workdata::readReplyBatch()
{
    // Called from within a socket emission it reads nothing and only reports whether datagrams are
    // still waiting, so the batch-end handler is told in either case.
    if (!inSocketEmission()) {
        ReceiveData();
        return;
    }
    tellBatchEnd(!commandSocket->hasPendingDatagrams());
}

void Estrin_workdata::setReplyBatchSize(int most)
{
    // Handed to readBatch by ReceiveData, so it bounds how much is read before the event loop gets
    // its turn.
    replyBatchSize = most;
}

std::optional<quint32> Estrin_workdata::receiveQueueDrops() const
{
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no argument.
    return ::receiveQueueDrops(*commandSocket);
}

// Replaces the handler set before; an empty function turns the call off.
void Estrin_workdata::setBatchEndHandler(std::function<void(bool caughtUp)> handler)
{
    batchEnded = std::move(handler);
}

void Estrin_workdata::tellBatchEnd(bool caughtUp) const
{
    // Calling an empty std::function would throw.
    if (!batchEnded)
        return;
    // Run from a copy: a handler that deletes the link deletes the link's
    // own with it.
    const std::function<void(bool)> handler = batchEnded;
    // Nothing of the link may be used after this line, as it may be gone.
    handler(caughtUp);
}

void Estrin_workdata::ReceiveData()
{
    // Every datagram read is logged; what fails a test is dropped, the rest
    // is passed on once the batch is read, superseded statuses left out.
    const SocketEmission emission(*this);
    // Replies are collected here and signalled after reading, so a later status can make an
    // earlier one needless. Being local, the batch also outlives the link if a slot deletes it.
    ReplyBatch batch;
    const bool caughtUp = readBatch(emission, commandSocket, replyBatchSize, [&](const QHostAddress &sender, const QByteArray &datagram) {
        // logReceived writes whatever the category's setting, and formatting every datagram would
        // cost time in a flood.
        if (kxLink().isDebugEnabled())
            logReceived(datagram);
        // The size test must come before batchKind, which reads the parameter byte unchecked.
        if (!isTargetSender(sender) || !hasReplySize(datagram))
            return;
        // May be null for an unknown kind. Such a reply still enters the batch as Other, and
        // dispatchReply then emits nothing for it.
        const ReplyKind *kind = replyKindOf(datagram);
        batch.add(datagram, batchKind(kind, datagram));
    });
    // The emission is a local object, so it can be asked about the link even after the link is
    // deleted. Each call that may run outside code is followed by this question before a member is
    // used again.
    if (!emission.linkAlive())
        return;
    // The handler hears of the batch before the signals for its replies are emitted.
    tellBatchEnd(caughtUp);
    // The handler may have closed the window, as a reply's slot may.
    if (emission.linkAlive())
        passOn(batch, emission);
}

void Estrin_workdata::passOn(const ReplyBatch &batch, const SocketEmission &emission)
{
    // A slot that handles a reply may close the window and with it this link.
    for (const QByteArray &reply : batch.toPassOn()) {
        dispatchReply(reply);
        // Going on would call dispatchReply on a deleted object.
        if (!emission.linkAlive())
            return;
    }
}

bool Estrin_workdata::isTargetSender(const QHostAddress &sender) const
{
    bool senderIsIpv4 = false;
    // The number is compared, not the QHostAddress: a socket bound to Any may report an IPv4
    // sender in its IPv6-mapped form, which toIPv4Address turns back into the plain address.
    const quint32 from = sender.toIPv4Address(&senderIsIpv4);
    if (!senderIsIpv4 || from == 0)
        return false;
    // Either board's address will do, and the sender's port is not compared. Which board it was is
    // not passed on; the reply's kind comes from its own bytes.
    for (const QHostAddress *address : {&mainAddress, &hisAddress}) {
        bool targetIsIpv4 = false;
        const quint32 target = address->toIPv4Address(&targetIsIpv4);
        // The flag is needed because toIPv4Address also returns 0 when there is no IPv4 address,
        // as for a target that is not set.
        if (targetIsIpv4 && target == from)
            return true;
    }
    return false;
}

bool Estrin_workdata::hasReplySize(const QByteArray &datagram)
{
    // Both limits are inclusive.
    return datagram.size() >= CommandFrame::MinimumSize && datagram.size() <= CommandFrame::MaximumReplySize;
}

// Takes one datagram without a socket: the size is tested as in ReceiveData, but there is no
// sender to compare and no batching, so the signal is emitted before the call returns.
void Estrin_workdata::handleReply(const QByteArray &datagram)
{
    if (hasReplySize(datagram))
        dispatchReply(datagram);
}

void Estrin_workdata::dispatchReply(const QByteArray &datagram)
{
    // The slots get the whole datagram, framing included. Nothing here uses the link after the
    // emit, so a slot may delete it.
    if (const ReplyKind *kind = replyKindOf(datagram))
        emit (this->*kind->signal)(datagram);
}
