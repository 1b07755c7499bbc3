// The whole command table, one row per command function: what leaves the
// socket (received by a test switcher on each board's address) and what the
// debug log shows.

#include "estrin_workdata.h"
#include "framelog.h"
#include "logcapture.h"
#include "testswitcher.h"

#include <QtTest>
#include <functional>
#include <vector>

namespace {
const QString MainIp = QStringLiteral("127.0.0.2");
const QString HisIp = QStringLiteral("127.0.0.3");
// The two pairs of address bytes share no value, so a frame built with the other board's bytes
// fails the byte comparison even when it reaches the right address.
constexpr uint8_t Main1 = 0xA5, Main2 = 0xFF;
constexpr uint8_t His1 = 0x11, His2 = 0x22;
// Parameters no row uses: a frame with them marks the end of a row.
constexpr uint8_t FenceParam = 0xEE;

enum Board { MainBoard, HisBoard };

struct Frame
{
    Board board;
    QByteArray bytes;
};

// One test case. commands() splits sent by board, so the order of frames is checked within a board
// but not between the two; logged is compared as one list, in order. An empty list is a real
// expectation: nothing may arrive, or nothing may be logged.
struct Row
{
    const char *name;
    std::function<void(Estrin_workdata &)> action;
    std::vector<Frame> sent;
    QStringList logged;
};

// Two digits make a byte, so "0180" gives the bytes 01 and 80. An empty text gives an empty array,
// which is how a command without parameters is written.
QByteArray hexBytes(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

// The wire layout written out independently of the link's builders.
QByteArray frame(uint8_t a1, uint8_t a2, uint8_t code, const QByteArray &params = {})
{
    // Twenty fixed bytes surround the parameters: seventeen up to and including the code, two of
    // checksum and one end byte. The length counts them all, so a CUT without parameters has 14 00
    // in its length field, low byte first, and a frame with a 788-byte record has 28 03.
    const int n = 20 + params.size();
    // Frames of these three sizes have 0x00 in byte 6 if the first address byte is 0xA5, and 0x01
    // otherwise. The 13 or 17 parameter bytes of setDeviceIp give 33 or 37. readStreamBoardIp also
    // comes to 33, but its address starts with 0x11, so it keeps 0x01.
    const bool addressFrame = n == 33 || n == 37 || n == 808;
    QByteArray f;
    f += char(0xA5);
    f += char(0x6C);
    f += char(n & 0xFF);
    f += char(n >> 8);
    f += char(a1);
    f += char(a2);
    f += char(addressFrame && a1 == 0xA5 ? 0x00 : 0x01);
    // Nine zero bytes put the code at offset 16 and the first parameter at offset 17, the byte
    // that fence() and the byteAt(17) checks read.
    f += QByteArray(9, '\0');
    f += char(code);
    f += params;
    // The checksum adds all bytes so far, from the first start byte to the last parameter, and
    // keeps the low 16 bits, low byte first. The cast matters because char may be signed, and 0xA5
    // would then count as -91. For a CUT to the main board the sum is 845, or 0x034D, so 4d 03
    // goes before the end byte.
    uint32_t sum = 0;
    for (char c : f)
        sum += uint8_t(c);
    f += char(sum & 0xFF);
    f += char((sum >> 8) & 0xFF);
    f += char(0xAE);
    return f;
}

QByteArray mainFrame(uint8_t code, const char *paramsHex = "")
{
    return frame(Main1, Main2, code, hexBytes(paramsHex));
}

// Index, name length, name in 16 bytes, URL length in two bytes, low byte first, and URL in 768
// bytes: 788 bytes whatever the texts hold, with zeros filling each field. The texts must already
// fit, since the padding is the field size minus the text size; the over-long rows cut theirs with
// left() first.
QByteArray record(uint8_t index, const QByteArray &name, const QByteArray &url)
{
    QByteArray r;
    r += char(index);
    r += char(name.size());
    r += name + QByteArray(16 - name.size(), '\0');
    r += char(url.size() & 0xFF);
    r += char(url.size() >> 8);
    r += url + QByteArray(768 - url.size(), '\0');
    return r;
}

// The dump comes from FrameLog itself, so the rows check which bytes are logged under which label,
// not how FrameLog writes them.
QString logLine(const char *text, const QByteArray &bytes)
{
    return QString::fromUtf8(text) + QStringLiteral(" \"") + FrameLog::sentText(bytes)
        + QLatin1Char('"');
}

// A row whose frames are all logged under one text and all sent.
Row sends(const char *name, std::function<void(Estrin_workdata &)> action, const char *text,
          std::vector<Frame> frames, const QStringList &legends = {})
{
    Row row{name, std::move(action), frames, {}};
    for (const Frame &f : frames)
        row.logged << logLine(text, f.bytes);
    // Legend lines come after the log lines of all frames, the order in which the link must write
    // them.
    row.logged << legends;
    return row;
}

// For a command that is one frame to the main board with one log line. A 16-bit value in paramsHex
// has to be written low byte first: 1000 is 0x03E8 and stands as e803.
Row toMain(const char *name, std::function<void(Estrin_workdata &)> action, const char *text,
           uint8_t code, const char *paramsHex = "")
{
    return sends(name, std::move(action), text, {{MainBoard, mainFrame(code, paramsHex)}});
}

// The main board's stream-slot commands carry 0xE0 as first address byte.
Row toStreamSlot(const char *name, std::function<void(Estrin_workdata &)> action, const char *text,
                 uint8_t code, const char *paramsHex)
{
    return sends(name, std::move(action), text, {{MainBoard, frame(0xE0, Main2, code, hexBytes(paramsHex))}});
}

// Legend lines are compared character for character, tabs and spelling included, so a text changed
// in the link has to be changed here too. The last line ends in 03, the index byte that the one
// row using this list sends.
const QStringList PatternLegends = {
    "0设置PATTERN的类型\t{0,9}", "1设置PATTERN水平位置\t{0,1920}", "2设置PATTERN垂直位置\t{0,1080}",
    "3设置PATTERN大小\t{10,1080}", "4设置PATTE水平拉伸\t{0,255}", "5设置PATTE垂直拉伸\t{0,255}",
    "6设置PATTERN个数\t{0,5}", "PATTERN的INDEX\t03",
};
const QStringList CamMenuLegends = {
    "0设置CAM地址\t{1,6}", "1设置CAM通信波特率\t{0,10}", "2设置CAM通信协议\t{0,2}",
    "3设置CAM控制转动速率\t{0,64}", "4设置ZOOM按键功能复用\t{0,1}",
};

// Four bytes each, with the most significant part first; they reach the frame in the same order.
const QByteArray Ip = hexBytes("c0a80164"), Mask = hexBytes("ffffff00"), Gateway = hexBytes("c0a80101"),
                 Dns = hexBytes("08080808");
// Exactly 24 characters, because the sendStreamSettings row passes 24 as a separate length; a
// change to this text needs a change to that number.
const QByteArray Url24 = "rtmp://10.77.0.9/live/k1";

// Builds the table in the order in which it runs. sendTransition has two forms that count
// differently: with one argument 1 is MIX, 2 is FADE and 3 to 6 are the directions, while with an
// effect 0 is MIX, 1 is FADE, 2 and 11 send the given effect and 12 sends nothing. The last rows
// show that a command is still built and logged when its target cannot be written to.
std::vector<Row> buildRows()
{
    using L = Estrin_workdata;
    const char *trans = "TRANSITONS设置 senbuf的数据";
    // The four directions need two frames in this order: the wipe command, then command 0x92 with
    // the effect number. sendTransition(3), for example, sends 0x8F and then 0x92 with 25 hex.
    const Frame wipe{MainBoard, mainFrame(0x8F)};
    auto effect = [](const char *code) { return Frame{MainBoard, mainFrame(0x92, code)}; };
    // Four characters over the 16-byte name field; the URL below is 32 over its 768 bytes. The
    // actions that use them capture by value, because they run after these locals are gone and a
    // reference would dangle.
    const QByteArray longName(20, 'n');
    const QByteArray longUrl(800, 'u');

    // The name becomes the test's tag, so it has to tell its row from the others. Values above 255
    // check the byte order: sendPopHPosition(0x1234) must send 34 12, and the pattern row's 540 is
    // 0x021C and must send 1c 02.
    std::vector<Row> rows = {
        // Sources and transitions.
        toMain("sendPgm", [](L &l) { l.sendPgm(3); }, "点击PGM通道senbuf的数据", 0x80, "03"),
        toMain("sendPvw", [](L &l) { l.sendPvw(4); }, "点击PVW通道senbuf的数据", 0x81, "04"),
        toMain("sendTbar end of travel", [](L &l) { l.sendTbar(1, 128); }, "视频推杆:", 0x82, "0180"),
        toMain("sendCut", [](L &l) { l.sendCut(); }, "点击CUT切换senbuf的数据", 0x83),
        toMain("sendAuto", [](L &l) { l.sendAuto(); }, "点击AUTO切换senbuf的数据", 0x84),
        toMain("sendFtb", [](L &l) { l.sendFtb(); }, "FTB senbuf的数据", 0x85),
        toMain("sendRate", [](L &l) { l.sendRate(2); }, "点击RATE切换特效senbuf的数据", 0xB1, "02"),
        toMain("sendStill()", [](L &l) { l.sendStill(); }, "STILL senbuf的数据", 0xCF),
        toMain("sendStill(bus)", [](L &l) { l.sendStill(1); }, "STILL senbuf的数据", 0xCF, "01"),
        toMain("sendWipe", [](L &l) { l.sendWipe(); }, "SET_WIPE senbuf的数据", 0x8F),
        toMain("sendTransition MIX", [](L &l) { l.sendTransition(1); }, trans, 0x8D),
        toMain("sendTransition FADE", [](L &l) { l.sendTransition(2); }, trans, 0x8E),
        {"sendTransition UP", [](L &l) { l.sendTransition(3); }, {wipe, effect("25")},
         {logLine("SET_WIPE senbuf的数据", wipe.bytes), logLine(trans, effect("25").bytes)}},
        {"sendTransition DOWN", [](L &l) { l.sendTransition(4); }, {wipe, effect("29")},
         {logLine("SET_WIPE senbuf的数据", wipe.bytes), logLine(trans, effect("29").bytes)}},
        {"sendTransition LEFT", [](L &l) { l.sendTransition(5); }, {wipe, effect("23")},
         {logLine("SET_WIPE senbuf的数据", wipe.bytes), logLine(trans, effect("23").bytes)}},
        {"sendTransition RIGHT", [](L &l) { l.sendTransition(6); }, {wipe, effect("27")},
         {logLine("SET_WIPE senbuf的数据", wipe.bytes), logLine(trans, effect("27").bytes)}},
        {"sendTransition 0", [](L &l) { l.sendTransition(0); }, {}, {}},
        {"sendTransition 7", [](L &l) { l.sendTransition(7); }, {}, {}},
        {"sendTransition 255", [](L &l) { l.sendTransition(255); }, {}, {}},
        toMain("sendTransition(0, effect) is MIX", [](L &l) { l.sendTransition(0, 0x30); }, trans, 0x8D),
        toMain("sendTransition(1, effect) is FADE", [](L &l) { l.sendTransition(1, 0x74); }, trans, 0x8E),
        toMain("sendTransition(2, effect)", [](L &l) { l.sendTransition(2, 0x30); }, trans, 0x92, "30"),
        toMain("sendTransition(11, effect)", [](L &l) { l.sendTransition(11, 0x58); }, trans, 0x92, "58"),
        {"sendTransition(12, effect)", [](L &l) { l.sendTransition(12, 0x58); }, {}, {}},

        // Image layers.
        toMain("sendPip", [](L &l) { l.sendPip(1); }, "PIP senbuf的数据", 0x86, "01"),
        toMain("sendPipBorderEnable", [](L &l) { l.sendPipBorderEnable(1); }, "PIP_Border_Enable senbuf的数据", 0x9D, "01"),
        toMain("sendPipBorderColor", [](L &l) { l.sendPipBorderColor(3); }, "PIP_Border_Color senbuf的数据", 0x9E, "03"),
        toMain("sendPipBorderWidth", [](L &l) { l.sendPipBorderWidth(5); }, "PIP_Border_Width senbuf的数据", 0x9F, "05"),
        toMain("sendPipHPosition", [](L &l) { l.sendPipHPosition(1000); }, "PIP_H_Position senbuf的数据", 0xA0, "e803"),
        toMain("sendPipVPosition", [](L &l) { l.sendPipVPosition(300); }, "PIP_V_Position senbuf的数据", 0xA1, "2c01"),
        toMain("sendPipSize", [](L &l) { l.sendPipSize(2); }, "PIP_Border_Size senbuf的数据", 0xA2, "02"),
        toMain("sendPop", [](L &l) { l.sendPop(1); }, "点击POP按钮senbuf的数据", 0xA7, "01"),
        toMain("sendPopWindow", [](L &l) { l.sendPopWindow(2); }, "点击POP WINDOW按钮senbuf的数据", 0xA8, "02"),
        toMain("sendPopBorderEnable", [](L &l) { l.sendPopBorderEnable(0); }, "点击POP BORDER ENABLE按钮senbuf的数据", 0xA9, "00"),
        toMain("sendPopBorderColor", [](L &l) { l.sendPopBorderColor(1); }, "点击POP BORDER CLOLOR按钮senbuf的数据", 0xAA, "01"),
        toMain("sendPopBorderWidth", [](L &l) { l.sendPopBorderWidth(7); }, "点击POP BORDER WIDTH按钮senbuf的数据", 0xAB, "07"),
        toMain("sendPopHPosition", [](L &l) { l.sendPopHPosition(0x1234); }, "点击POP H按钮senbuf的数据", 0xAC, "3412"),
        toMain("sendPopVPosition", [](L &l) { l.sendPopVPosition(513); }, "点击POP V 按钮senbuf的数据", 0xAD, "0102"),
        toMain("sendLuma", [](L &l) { l.sendLuma(1); }, "点击LUMA按钮senbuf的数据", 0x8B, "01"),
        toMain("sendChroma", [](L &l) { l.sendChroma(0); }, "CHROMA按钮senbuf的数据", 0x8C, "00"),
        toMain("sendLumaLevel", [](L &l) { l.sendLumaLevel(200); }, "点击luma按钮senbuf的数据", 0x94, "c8"),
        toMain("sendChromaBk", [](L &l) { l.sendChromaBk(1); }, "点击CHROMA_BK按钮senbuf的数据", 0x98, "01"),
        toMain("sendChromaLevel", [](L &l) { l.sendChromaLevel(77); }, "点击CHROMA_LEVEL按钮senbuf的数据", 0x99, "4d"),
        toMain("sendPattern", [](L &l) { l.sendPattern(1); }, "点击PATTERN按钮senbuf的数据", 0xDA, "01"),
        sends("sendPatternParam", [](L &l) { l.sendPatternParam(3, 540); }, "点击SendCMDPATTERN_PAGE按钮senbuf的数据",
              {{MainBoard, mainFrame(0xDB, "031c02")}}, PatternLegends),
        toMain("sendColorBar", [](L &l) { l.sendColorBar(1); }, "点击SET_C0LORBAR senbuf的数据", 0x6B, "01"),

        // Audio.
        toMain("sendAudioChannel", [](L &l) { l.sendAudioChannel(3); }, "点击CH1_CH2_MASTER senbuf的数据(参数:0-CH1,1-CH2,3-MASTER)", 0xB3, "03"),
        toMain("sendAudioFader", [](L &l) { l.sendAudioFader(3, 100); }, "音频推子 senbuf的数据", 0xB8, "0364"),
        toMain("sendAfvMix", [](L &l) { l.sendAfvMix(1); }, "点击MIXorAFV senbuf的数据(参数:0-AFV,1-MIX)", 0xB6, "01"),
        toMain("sendSrc1", [](L &l) { l.sendSrc1(5); }, "SRC1 senbuf的数据", 0xB9, "05"),
        toMain("sendSrc2", [](L &l) { l.sendSrc2(6); }, "SRC2 senbuf的数据", 0xBA, "06"),
        toMain("sendSrc3", [](L &l) { l.sendSrc3(7); }, "SRC3 senbuf的数据", 0xBB, "07"),
        toMain("sendLine", [](L &l) { l.sendLine(); }, "点击LINE senbuf的数据", 0xDC),
        toMain("sendMic", [](L &l) { l.sendMic(); }, "点击MIC senbuf的数据", 0xDD),
        toMain("sendAudioPage", [](L &l) { l.sendAudioPage(1, 50); }, "AUDIO_PAGE senbuf的数据", 0xDE, "0132"),
        toMain("sendF3", [](L &l) { l.sendF3(); }, "F3 senbuf的数据", 0xD6),

        // Camera control.
        toMain("sendCam", [](L &l) { l.sendCam(6); }, "点击CAM1~6按钮senbuf的数据", 0xAF, "06"),
        toMain("sendCamGroup", [](L &l) { l.sendCamGroup(1); }, "点击CAM GROUP按钮senbuf的数据", 0x76, "01"),
        toMain("sendCamMenuSwitch", [](L &l) { l.sendCamMenuSwitch(1); }, "点击CAM菜单总开关键按钮senbuf的数据", 0x70, "01"),
        sends("sendCamMenuParam", [](L &l) { l.sendCamMenuParam(2, 2); }, "更新CAM菜单页面里的数据senbuf的数据",
              {{MainBoard, mainFrame(0x71, "0202")}}, CamMenuLegends),
        toMain("sendCamDirection", [](L &l) { l.sendCamDirection(4); }, "点击CAM方向键senbuf的数据", 0x75, "04"),
        toMain("sendCamMenu", [](L &l) { l.sendCamMenu(); }, "点击CAM_MIENU senbuf的数据", 0x7D),
        toMain("sendZoomAdd", [](L &l) { l.sendZoomAdd(1); }, "点击Z+按钮senbuf的数据", 0x72, "01"),
        toMain("sendZoomSub", [](L &l) { l.sendZoomSub(0); }, "点击Z-按钮senbuf的数据", 0x73, "00"),
        toMain("sendCamFocusInc", [](L &l) { l.sendCamFocusInc(1); }, "点击CAM_FOCUS_INC按钮senbuf的数据", 0x77, "01"),
        toMain("sendCamFocusDec", [](L &l) { l.sendCamFocusDec(0); }, "点击CAM_FOCUS_DEC按钮senbuf的数据", 0x78, "00"),
        toMain("sendSetPreset(pressed)", [](L &l) { l.sendSetPreset(1); }, "点击Set_preset senbuf的数据", 0x79, "01"),
        toMain("sendSetPreset()", [](L &l) { l.sendSetPreset(); }, "点击Set_preset senbuf的数据", 0x79),
        toMain("sendClearPreset()", [](L &l) { l.sendClearPreset(); }, "点击Clear_preset senbuf的数据", 0x7A),
        toMain("sendClearPreset(arg)", [](L &l) { l.sendClearPreset(2); }, "点击Clear_preset senbuf的数据", 0x7A, "02"),
        toMain("sendGotoPreset(pressed)", [](L &l) { l.sendGotoPreset(1); }, "点击Goto_preset senbuf的数据", 0x7B, "01"),
        toMain("sendGotoPreset()", [](L &l) { l.sendGotoPreset(); }, "点击Goto_preset senbuf的数据", 0x7B),
        toMain("sendNumberKey", [](L &l) { l.sendNumberKey(9); }, "点击NUMBER_KEY senbuf的数据", 0x7C, "09"),
        toMain("sendNumberCam", [](L &l) { l.sendNumberCam(); }, "点击NUMBER_CAM senbuf的数据", 0x7E),
        toMain("sendNumberMon", [](L &l) { l.sendNumberMon(); }, "点击NUMBER_MON senbuf的数据", 0x7F),
        {"sendJoystick writes no log line", [](L &l) { l.sendJoystick(10, 200); },
         {{MainBoard, mainFrame(0xB5, "0ac8")}}, {}},

        // Keys.
        toMain("sendMenuKey down", [](L &l) { l.sendMenuKey(0x6C, 1); }, "点击菜单按钮senbuf的数据", 0xD9, "6c01"),
        toMain("sendMenuKey up", [](L &l) { l.sendMenuKey(0x6C, 0); }, "点击菜单按钮senbuf的数据", 0xD9, "6c00"),
        toMain("sendF2", [](L &l) { l.sendF2(); }, "F2 senbuf的数据", 0xD2),
        toMain("sendF7", [](L &l) { l.sendF7(); }, "F7 senbuf的数据", 0xD8),
        toMain("sendF8", [](L &l) { l.sendF8(); }, "F8 senbuf的数据", 0xD7),
        toMain("sendAux", [](L &l) { l.sendAux(1); }, "点击AUX按钮senbuf的数据", 0xC8, "01"),

        // Network.
        toMain("setDeviceIp address only", [](L &l) { l.setDeviceIp(Ip, MainIp); }, "SetHis_IP senbuf的数据",
               0x05, "c0a80164" "000000000000000000"),
        toMain("setDeviceIp static", [](L &l) { l.setDeviceIp(Ip, Mask, Gateway, 0, MainIp); },
               "Set IP 无DNS senbuf的数据", 0x05, "c0a80164ffffff00c0a8010100"),
        toMain("setDeviceIp with DNS", [](L &l) { l.setDeviceIp(Ip, Mask, Gateway, Dns, 1, MainIp); },
               "Set IP 有DNS senbuf的数据", 0x05, "c0a80164ffffff00c0a801010108080808"),
        toMain("setDeviceIp with DNS, mode 0", [](L &l) { l.setDeviceIp(Ip, Mask, Gateway, Dns, 0, MainIp); },
               "Set IP 有DNS senbuf的数据", 0x05, "c0a80164ffffff00c0a801010008080808"),
        sends("setStreamBoardIp", [](L &l) { l.setStreamBoardIp(Ip, Mask, Gateway, {HisIp, "255.0.0.0", "127.0.0.1"}); },
              "设置设备上His板IP、网关、掩码、senbuf的数据",
              {{HisBoard, frame(His1, His2, 0x05, hexBytes("c0a80164ffffff00c0a8010100"))}}),
        sends("readStreamBoardIp", [](L &l) { l.readStreamBoardIp(); }, "ReadHis_IP senbuf的数据",
              {{HisBoard, frame(His1, His2, 0x24, QByteArray(13, '\0'))}}),
        sends("setStreamBoardDns", [](L &l) { l.setStreamBoardDns(Dns, "8.8.8.8"); }, "设置设备上His板DNS senbuf的数据",
              {{HisBoard, frame(His1, His2, 0x23, hexBytes("0808080802503b8c"))}}),

        // Stream slots and streaming.
        sends("sendStreamSettings", [](L &l) { l.sendStreamSettings(3, 4, "cam1", 24, Url24.constData()); },
              "点击SET_STREAM_DATA的数据", {{MainBoard, frame(0xE0, Main2, 0x67, record(3, "cam1", Url24))}}),
        toStreamSlot("requestStreamSettings", [](L &l) { l.requestStreamSettings(2); }, "点击READ_STREAM_DATA senbuf的数据", 0x6A, "02"),
        toStreamSlot("sendStreamIndex", [](L &l) { l.sendStreamIndex(5); }, "点击SET_STREAM_INDEX senbuf的数据", 0x6C, "0005"),
        toStreamSlot("sendRtmpRate", [](L &l) { l.sendRtmpRate(1, 9); }, "点击SendCMD_SW_SET_RTMP_RATE senbuf的数据", 0x31, "0109"),
        sends("setStreamBoardUrl", [](L &l) { l.setStreamBoardUrl(2, "cam", "rtmp://x"); },
              "设置设备上His板URL信息 senbuf的数据",
              {{HisBoard, frame(His1, His2, 0x67, QByteArray(1, '\0') + record(2, "cam", "rtmp://x"))}}),
        sends("readStreamBoardUrl", [](L &l) { l.readStreamBoardUrl(2); }, "读取设备上His板URL信息 senbuf的数据",
              {{HisBoard, frame(His1, His2, 0x6A, hexBytes("02"))}}),
        toMain("sendRtmp", [](L &l) { l.sendRtmp(1); }, "点击RTMP按钮senbuf的数据", 0x87, "01"),

        // Recording, storage and playback.
        toMain("sendRec", [](L &l) { l.sendRec(1); }, "点击REC按钮senbuf的数据", 0xB2, "01"),
        toMain("sendPause", [](L &l) { l.sendPause(); }, "点击暂停按钮senbuf的数据", 0xC7),
        toMain("sendRecSetPlayPause", [](L &l) { l.sendRecSetPlayPause(); }, "点击REC_SET_PLAY_PAUSE senbuf的数据", 0x51),
        toMain("sendRecSetUsb", [](L &l) { l.sendRecSetUsb(); }, "点击REC_SET_USB senbuf的数据", 0x52),
        toMain("sendRecSetSsd", [](L &l) { l.sendRecSetSsd(); }, "点击REC_SET_SSD senbuf的数据", 0x53),
        toMain("sendRecSetPre", [](L &l) { l.sendRecSetPre(); }, "点击REC_SET_PRE senbuf的数据", 0x54),
        toMain("sendRecSetNext", [](L &l) { l.sendRecSetNext(); }, "点击REC_SET_NEXT senbuf的数据", 0x55),

        // Device settings.
        toMain("sendFanMode", [](L &l) { l.sendFanMode(2); }, "点击FAN_mod senbuf的数据", 0x6C, "02"),
        toMain("sendFanSpeed", [](L &l) { l.sendFanSpeed(1500); }, "点击FAN_speed senbuf的数据", 0x6D, "dc05"),
        toMain("sendGpi", [](L &l) { l.sendGpi(5, 3); }, "GPIsenbuf的数据", 0x6E, "0503"),
        toMain("sendHdrOn", [](L &l) { l.sendHdrOn(1); }, "点击HDR_ON senbuf的数据", 0xDF, "01"),
        toMain("sendHdrCfg", [](L &l) { l.sendHdrCfg(4); }, "点击HDR_CFG senbuf的数据", 0xE0, "04"),
        toMain("sendResolution", [](L &l) { l.sendResolution(0x11); }, "F1 分辨率设置 senbuf的数据", 0xA3, "11"),

        // Housekeeping.
        toMain("sendHeartbeat", [](L &l) { l.sendHeartbeat(); }, "点击HEART senbuf的数据", 0x06),
        toMain("requestFullState", [](L &l) { l.requestFullState(); }, "点击DS按钮senbuf的数据", 0x0A),
        toMain("requestVersion", [](L &l) { l.requestVersion(); }, "读取版本信息senbuf的数据", 0x49),
        toMain("sendReset", [](L &l) { l.sendReset(); }, "点击复位按钮senbuf的数据", 0x0B),

        // Over-long stream texts are cut to the record's fields.
        sends("sendStreamSettings over-long", [=](L &l) { l.sendStreamSettings(1, 20, longName.constData(), 800, longUrl.constData()); },
              "点击SET_STREAM_DATA的数据", {{MainBoard, frame(0xE0, Main2, 0x67, record(1, longName.left(16), longUrl.left(768)))}}),
        sends("setStreamBoardUrl over-long", [=](L &l) { l.setStreamBoardUrl(1, longName, longUrl); },
              "设置设备上His板URL信息 senbuf的数据",
              {{HisBoard, frame(His1, His2, 0x67, QByteArray(1, '\0') + record(1, longName.left(16), longUrl.left(768)))}}),

        // Targets that must not be written to.
        {"setStreamBoardIp with two texts", [](L &l) { l.setStreamBoardIp(Ip, Mask, Gateway, {HisIp, "255.0.0.0"}); }, {}, {}},
        {"main target 0.0.0.0", [](L &l) { l.setMainTarget("0.0.0.0", Main1, Main2); l.sendCut(); }, {},
         {logLine("点击CUT切换senbuf的数据", mainFrame(0x83))}},
        {"main target not an address", [](L &l) { l.setMainTarget("switcher", Main1, Main2); l.sendCut(); }, {},
         {logLine("点击CUT切换senbuf的数据", mainFrame(0x83))}},
        {"no main target yet", [](L &l) { l.setMainTarget("", 0, 0); l.sendCut(); }, {},
         {logLine("点击CUT切换senbuf的数据", frame(0, 0, 0x83))}},
        {"His target as the device list hands it", [](L &l) { l.setStreamBoardTarget("0.0.0.0", 0, 0); l.readStreamBoardUrl(1); },
         {}, {logLine("读取设备上His板URL信息 senbuf的数据", frame(0, 0, 0x6A, hexBytes("01")))}},
    };
    return rows;
}

// Built on the first call and kept until the program ends, so commands_data() and commands() index
// the same table and references into it stay valid. That call comes from a test, when the
// namespace constants the rows copy are already set up.
const std::vector<Row> &rows()
{
    static const std::vector<Row> all = buildRows();
    return all;
}

QList<QByteArray> bytesOf(const QVector<ReceivedFrame> &frames)
{
    QList<QByteArray> out;
    for (const ReceivedFrame &f : frames)
        out << f.bytes;
    return out;
}
}

// QTest keeps column values as metatypes, and this is what lets a std::function be one; the test
// of the stream board setters has such a column. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(std::function<void(Estrin_workdata &)>)

class TestCommandTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void setDeviceIpReaimsTheMainTarget_data();
    void setDeviceIpReaimsTheMainTarget();
    void streamBoardSettersReaimTheHisTarget_data();
    void streamBoardSettersReaimTheHisTarget();
    void streamBoardTexts();

private:
    void aim(Estrin_workdata &link);
    // Sends one marker frame to each board and waits for both, so every
    // earlier frame of the row has arrived.
    void fence(Estrin_workdata &link);

    // Both stay bound for the whole run and keep their frames from one test to the next, so a test
    // that counts frames has to clear them first.
    TestSwitcher mainBoard{QHostAddress(MainIp)};
    TestSwitcher hisBoard{QHostAddress(HisIp)};
};

// QTest runs this first and skips the test functions if it fails, so an address that cannot be
// bound is reported once, with the socket's error, and not as a timeout in row after row.
void TestCommandTable::initTestCase()
{
    QVERIFY2(mainBoard.isBound(), qPrintable(mainBoard.errorString()));
    QVERIFY2(hisBoard.isBound(), qPrintable(hisBoard.errorString()));
    for (TestSwitcher *s : {&mainBoard, &hisBoard}) {
        // With answers off, the link under test gets no reply to the heartbeat and full-state
        // requests that some rows send.
        s->setAnswersHeartbeat(false);
        s->setAnswersFullState(false);
        s->setAnswersDiscovery(false);
    }
}

void TestCommandTable::aim(Estrin_workdata &link)
{
    link.setMainTarget(MainIp, Main1, Main2);
    link.setStreamBoardTarget(HisIp, His1, His2);
}

void TestCommandTable::fence(Estrin_workdata &link)
{
    // A row may have changed either target or set one that cannot be written to; without aiming
    // again the markers would not arrive and the wait would time out.
    aim(link);
    link.sendPgm(FenceParam);
    link.readStreamBoardUrl(FenceParam);
    // A marker counts once it is the last frame of its board. The empty check has to come before
    // last(), and offset 17 holds the parameter of both marker commands.
    auto endsWithFence = [](const TestSwitcher &s) {
        const auto f = s.frames();
        return !f.isEmpty() && f.last().code() != -1 && f.last().byteAt(17) == FenceParam;
    };
    // Runs the event loop while it waits, which the sockets need to receive. Each board needs its
    // own marker, since arrival on one socket says nothing about the other.
    QTRY_VERIFY(endsWithFence(mainBoard) && endsWithFence(hisBoard));
}

void TestCommandTable::commands_data()
{
    // The column holds an index and not the Row, which would need a metatype of its own;
    // commands() looks the row up again.
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < rows().size(); ++i)
        QTest::newRow(rows()[i].name) << int(i);
}

void TestCommandTable::commands()
{
    QFETCH(int, row);
    const Row &r = rows()[size_t(row)];

    // A new link for each row, so targets and stored texts cannot carry over from the row before.
    Estrin_workdata link;
    aim(link);
    mainBoard.clear();
    hisBoard.clear();
    QStringList logged;
    {
        // The capture ends with this block, before fence() sends its markers, whose log lines
        // would otherwise mix with the row's. The lines are copied out first because the capture
        // is gone afterwards.
        LogCapture capture;
        r.action(link);
        logged = capture.lines();
    }
    fence(link);

    // A board without expected frames keeps an empty list, which catches a frame sent to the wrong
    // board. For "sendTransition UP" the main list gets two frames and the other none.
    QList<QByteArray> expectedMain, expectedHis;
    for (const Frame &f : r.sent)
        (f.board == MainBoard ? expectedMain : expectedHis) << f.bytes;
    QList<QByteArray> gotMain = bytesOf(mainBoard.frames());
    QList<QByteArray> gotHis = bytesOf(hisBoard.frames());
    // Takes off the marker, which fence() has seen as the last frame of each board. In the UP row
    // this leaves two of three frames on the main board and none of one on the other.
    gotMain.removeLast();
    gotHis.removeLast();
    QCOMPARE(gotMain, expectedMain);
    QCOMPARE(gotHis, expectedHis);
    // Compared for silent rows too: sendJoystick must send its frame and log nothing, while a CUT
    // to an unusable target must log its frame and send nothing.
    QCOMPARE(logged, r.logged);
}

void TestCommandTable::setDeviceIpReaimsTheMainTarget_data()
{
    // The menu page's address fields take leading zeros; the address the
    // switcher is given reads every part as decimal, and so must the link,
    // or every later command goes elsewhere (010 read as octal is 8).
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "127.0.0.4" << "127.0.0.4";
    QTest::newRow("leading zeros") << "127.000.000.010" << "127.0.0.10";
    // Where 010 has a wrong octal reading, 09 has none, so a parser that takes a leading zero for
    // octal would refuse this text instead of finding another host.
    QTest::newRow("a part that is no octal number") << "127.0.0.09" << "127.0.0.9";
}

void TestCommandTable::setDeviceIpReaimsTheMainTarget()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    TestSwitcher moved{QHostAddress(address)};
    QVERIFY(moved.isBound());
    moved.setAnswersHeartbeat(false);
    Estrin_workdata link;
    aim(link);
    mainBoard.clear();

    // The address in the frame, Ip, and the address the link moves to, text, are separate
    // arguments, so the test can stay on loopback while the frame carries another address.
    link.setDeviceIp(Ip, Mask, Gateway, 0, text);
    // The text is kept as it was given, leading zeros included.
    QCOMPARE(link.mainTargetIp(), text);
    link.sendCut();

    // The set-address frame still goes to the old address, the CUT to the new.
    QVERIFY(moved.waitForFrames(1));
    QCOMPARE(moved.frames().first().bytes, mainFrame(0x83));
    QVERIFY(mainBoard.waitForFrames(1));
    QCOMPARE(mainBoard.frames().first().code(), 0x05);
    // Both sockets are read to the end before the count, so that a stray second frame, such as a
    // CUT that also went to the old address, is seen.
    QVERIFY(moved.receiveAllSent() && mainBoard.receiveAllSent());
    QCOMPARE(moved.frames().size(), 1);
    QCOMPARE(mainBoard.frames().size(), 1);
}

void TestCommandTable::streamBoardSettersReaimTheHisTarget_data()
{
    using Reaim = std::function<void(Estrin_workdata &)>;
    QTest::addColumn<Reaim>("reaim");
    QTest::newRow("setStreamBoardInfo") << Reaim([](Estrin_workdata &l) {
        l.setStreamBoardInfo("127.0.0.4", "255.0.0.0", "127.0.0.1", "127.0.0.53");
    });
    QTest::newRow("setStreamBoardIp") << Reaim([](Estrin_workdata &l) {
        l.setStreamBoardIp(Ip, Mask, Gateway, {"127.0.0.4", "255.0.0.0", "127.0.0.1"});
    });
    QTest::newRow("setStreamBoardTarget") << Reaim([](Estrin_workdata &l) {
        l.setStreamBoardTarget("127.0.0.4", His1, His2);
    });
}

void TestCommandTable::streamBoardSettersReaimTheHisTarget()
{
    QFETCH(std::function<void(Estrin_workdata &)>, reaim);
    TestSwitcher moved{QHostAddress(QStringLiteral("127.0.0.4"))};
    moved.setAnswersHeartbeat(false);
    Estrin_workdata link;
    aim(link);
    reaim(link);
    // Re-aiming may itself send, as setStreamBoardIp does, so the clear comes after it, and the
    // checks below look for code 0x6A and not for the first frame.
    hisBoard.clear();
    link.readStreamBoardUrl(2);
    QVERIFY(moved.waitForFrameWithCode(0x6A));
    QCOMPARE(moved.frames().last().byteAt(17), 2);
    // An empty result proves something only after the old address has been read to the end;
    // without this the check could pass while a frame was still waiting.
    QVERIFY(hisBoard.receiveAllSent());
    QVERIFY(hisBoard.framesWithCode(0x6A).isEmpty());
}

void TestCommandTable::streamBoardTexts()
{
    // No target is set, so the set commands below send nothing; they store
    // their texts after sending.
    Estrin_workdata link;
    link.setStreamBoardIp(Ip, Mask, Gateway, {"10.77.0.5", "255.0.0.0", "10.77.0.1"});
    link.setStreamBoardDns(Dns, "10.77.0.53");
    QCOMPARE(link.streamBoardIp(), QStringLiteral("10.77.0.5"));
    QCOMPARE(link.streamBoardMask(), QStringLiteral("255.0.0.0"));
    QCOMPARE(link.streamBoardGateway(), QStringLiteral("10.77.0.1"));
    QCOMPARE(link.streamBoardDns(), QStringLiteral("10.77.0.53"));
    link.setDeviceIp(Ip, QStringLiteral("10.77.0.9"));
    QCOMPARE(link.mainTargetIp(), QStringLiteral("10.77.0.9"));

    // Each text differs from the one set above, so a text that setStreamBoardInfo failed to
    // replace would show.
    link.setStreamBoardInfo("10.77.0.6", "255.255.0.0", "10.77.0.2", "10.77.0.54");
    QCOMPARE(link.streamBoardIp(), QStringLiteral("10.77.0.6"));
    QCOMPARE(link.streamBoardMask(), QStringLiteral("255.255.0.0"));
    QCOMPARE(link.streamBoardGateway(), QStringLiteral("10.77.0.2"));
    QCOMPARE(link.streamBoardDns(), QStringLiteral("10.77.0.54"));
}

// Gives the tests a QCoreApplication, whose event loop the sockets need, without asking for a
// display. The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
