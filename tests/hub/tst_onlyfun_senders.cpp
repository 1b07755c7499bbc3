// Every sender member of the hub, and what the switcher receives from it with
// the echo guard down and raised.

#include "echoguardscope.h"
#include "hubbench.h"
#include "onlyfun.h"
#include "programwide.h"

#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using HubAction = std::function<void(onlyFun &)>;
// QTest columns carry their values through Qt's meta type system, so the std::function alias has
// to be declared to it before addColumn<HubAction>() and QFETCH can hold an action.
Q_DECLARE_METATYPE(HubAction)

namespace {

constexpr int modelKel = 0x27;
// The rows with this model expect silence from the table-driven members: SRC1, and F1, send no
// frame when the model has no entry in their tables.
constexpr int modelWithoutRow = 0x01;

// Builds the expected text of a stream record frame: code 67, then index, name length, name in 16
// bytes, URL length in two bytes and URL in 768, which makes 788 bytes after the code. Slot 3
// named "live" starts 67 03 04 6c 69 76 65, followed by twelve zero bytes up to the URL length.
QString streamRecordHex(quint8 index, const QByteArray &name, const QByteArray &url)
{
    QByteArray record;
    record.append(char(index)).append(char(name.size()));
    // leftJustified pads but does not cut, so the name must be at most 16 bytes (and the URL at
    // most 768); a longer one would shift the fields after it.
    record.append(name.leftJustified(16, '\0'));
    // The length goes low byte first. The 24 characters of the row's URL give 18 00.
    record.append(char(url.size() & 0xFF)).append(char(url.size() >> 8));
    record.append(url.leftJustified(768, '\0'));
    return QStringLiteral("67 ") + QString::fromLatin1(record.toHex(' '));
}

// Writes lever frames as the bench describes received ones: lower-case hex, two digits per byte.
// Direction 0 with position 126 becomes "82 00 7e", and position 128 becomes "82 00 80".
QStringList leverFrames(int direction, std::initializer_list<int> positions)
{
    QStringList frames;
    for (int p : positions)
        frames << QStringLiteral("82 %1 %2").arg(direction, 2, 16, QLatin1Char('0'))
                      .arg(p, 2, 16, QLatin1Char('0'));
    return frames;
}

// Both ends are included, so leverRange(0, 1, 126) yields 126 frames; a start above the end yields
// an empty list.
QStringList leverRange(int direction, int from, int to)
{
    QStringList frames;
    for (int p = from; p <= to; ++p)
        frames += leverFrames(direction, {p});
    return frames;
}

} // namespace

// Most tests here drive a hub built by HubBench and compare the frames that reached the test
// switcher, written as hex text. Each call of received() gives what arrived since the call before
// it, so one test can check several steps in turn.
class tst_onlyfun_senders : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The guard is program-wide state: left
    // raised by one test, it would silence the guarded members in the next and make their empty
    // results look right.
    void init() { QCOMPARE(sendSuppressed, 0); }

    void senders_data();
    void senders();
    void lever_data();
    void lever();
    void leverContinuesFromDeviceEnd();
    void transitions_data();
    void transitions();
    void deviceEffectNumbersOutsideTheirGroup();
    void volumeStepsMoveTheSliderWithoutSecondFrame();
    void sourceCycle_data();
    void sourceCycle();
    void toggleSignals();
    void readerSettingTheStreamSlotRunsToItsEnd();
    void echoGuardNests();
    void ipStringToBytes_data();
    void ipStringToBytes();
};

// Each row runs twice on a fresh hub: guard down, then guard raised. A member
// that honours the guard sends nothing the second time.
void tst_onlyfun_senders::senders_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<HubAction>("setup");
    QTest::addColumn<HubAction>("action");
    // True means the raised guard silences the action, so senders() expects an empty list on the
    // second run. False means the same frames are expected on both runs.
    QTest::addColumn<bool>("honoursGuard");
    QTest::addColumn<QStringList>("expected");

    const HubAction none = [](onlyFun &) {};
    // The setup is the last parameter of row, so a row that needs one has to name its model too,
    // even when it is the default.
    const int k4 = modelId4KEdition;
    // An omitted setup is an empty std::function, and calling that would throw, so the helper puts
    // the do-nothing action in its place.
    auto row = [&](const char *name, HubAction action, bool guarded, QStringList expected,
                   int model = modelId4KEdition, HubAction setup = {}) {
        QTest::newRow(name) << model << (setup ? setup : none) << action << guarded << expected;
    };

    // Switching and key members: never guarded.
    row("CUT", [](onlyFun &f) { f.m_on_SendCMD_CUT(); }, false, {"83"});
    row("AUTO", [](onlyFun &f) { f.m_on_SendCMD_AUTO(); }, false, {"84"});
    row("FTB", [](onlyFun &f) { f.m_on_SendCMD_FTB(); }, false, {"85"});
    row("STILL", [](onlyFun &f) { f.m_on_SendCMD_STILL(); }, false, {"cf"});
    row("STILL_PGM", [](onlyFun &f) { f.m_on_SendCMD_STILL_PGM(); }, false, {"cf 00"});
    row("STILL_PVW", [](onlyFun &f) { f.m_on_SendCMD_STILL_PVW(); }, false, {"cf 01"});
    row("PGM", [](onlyFun &f) { f.m_on_SendCMD_PGM(3); }, false, {"80 03"});
    // The parameter is cut to one byte: 0x104 goes out as 04.
    row("PGM low 8 bits", [](onlyFun &f) { f.m_on_SendCMD_PGM(0x104); }, false, {"80 04"});
    row("PVW", [](onlyFun &f) { f.m_on_SendCMD_PVW(4); }, false, {"81 04"});
    row("RATE", [](onlyFun &f) { f.m_on_SendCMD_RATE(2); }, false, {"b1 02"});
    row("MIXorAFV", [](onlyFun &f) { f.m_on_SendCMD_MIXorAFV(1); }, false, {"b6 01"});
    row("CAM", [](onlyFun &f) { f.m_on_SendCMD_CAM(6); }, false, {"af 06"});
    row("CAM_1", [](onlyFun &f) { f.m_on_SendCMD_CAM_1(); }, false, {"af 01"});
    row("NUMBER_KEY", [](onlyFun &f) { f.m_on_SendCMD_NUMBER_KEY(7); }, false, {"7c 07"});
    row("NUMBER_CAM", [](onlyFun &f) { f.m_on_SendCMD_NUMBER_CAM(); }, false, {"7e"});
    row("NUMBER_MON", [](onlyFun &f) { f.m_on_SendCMD_NUMBER_MON(); }, false, {"7f"});
    row("CH1 CH2 CH3 MASTER",
        [](onlyFun &f) {
            f.m_on_SendCMD_CH1();
            f.m_on_SendCMD_CH2();
            f.m_on_SendCMD_CH3();
            f.m_on_SendCMD_MASTER();
        },
        false, {"b3 00", "b3 01", "b3 02", "b3 03"});
    row("MIC LINE F3",
        [](onlyFun &f) {
            f.m_on_SendCMD_MIC();
            f.m_on_SendCMD_LINE();
            f.m_on_SendCMD_F3();
        },
        false, {"dd", "dc", "d6"});
    row("colour bar press release",
        [](onlyFun &f) {
            f.m_on_SendCMD_COLORBAR_pressed();
            f.m_on_SendCMD_COLORBAR_released();
        },
        false, {"6b 01", "6b 00"});
    row("zoom and focus keys",
        [](onlyFun &f) {
            f.m_on_SendCMD_Zadd_pressed();
            f.m_on_SendCMD_Zadd_released();
            f.m_on_SendCMD_Zsub_pressed();
            f.m_on_SendCMD_Zsub_released();
            f.m_on_SendCMD_FOCUS_INC_pressed();
            f.m_on_SendCMD_FOCUS_INC_released();
            f.m_on_SendCMD_FOCUS_DEC_pressed();
            f.m_on_SendCMD_FOCUS_DEC_released();
        },
        false, {"72 01", "72 00", "73 01", "73 00", "77 01", "77 00", "78 01", "78 00"});
    row("menu keys",
        [](onlyFun &f) {
            f.m_on_SendCMD_Menu_pressed();
            f.m_on_SendCMD_Menu_released();
            f.m_on_SendCMD_Up_pressed();
            f.m_on_SendCMD_Up_released();
            f.m_on_SendCMD_Down_pressed();
            f.m_on_SendCMD_Down_released();
            f.m_on_SendCMD_Left_pressed();
            f.m_on_SendCMD_Left_released();
            f.m_on_SendCMD_Right_pressed();
            f.m_on_SendCMD_Right_released();
        },
        false,
        {"d9 6b 01", "d9 6b 00", "d9 41 01", "d9 41 00", "d9 42 01", "d9 42 00", "d9 6c 01",
         "d9 6c 00", "d9 6d 01", "d9 6d 00"});
    row("presets",
        [](onlyFun &f) {
            f.m_on_SendCMD_Set_preset();
            f.m_on_SendCMD_Set_preset_pressed();
            f.m_on_SendCMD_Set_preset_released();
            f.m_on_SendCMD_Goto_preset();
            f.m_on_SendCMD_Goto_preset_pressed();
            f.m_on_SendCMD_Goto_preset_released();
            f.m_on_SendCMD_Clear_preset();
        },
        false, {"79", "79 01", "79 00", "7b", "7b 01", "7b 00", "7a"});
    row("playback keys",
        [](onlyFun &f) {
            f.m_on_SendCMD_REC_SET_PRE();
            f.m_on_SendCMD_REC_SET_NEXT();
            f.m_on_SendCMD_REC_SET_PLAY_PAUSE();
        },
        false, {"54", "55", "51"});
    row("version and status requests",
        [](onlyFun &f) {
            f.m_on_SendCMD_ReadVersion();
            f.m_on_SendCMD_DS();
        },
        false, {"49", "0a"});
    row("reset", [](onlyFun &f) { f.m_on_SendCMD_Reset(); }, false, {"0b"});

    // Value-driven members: guarded.
    row("FAN_mod", [](onlyFun &f) { f.m_on_SendCMD_FAN_mod(2); }, true, {"6c 02"});
    // Two-byte values go low byte first: 1500 is 0x05DC and is sent as dc 05.
    row("FAN_speed 16-bit", [](onlyFun &f) { f.m_on_SendCMD_FAN_speed(1500); }, true,
        {"6d dc 05"});
    row("GPI1..6",
        [](onlyFun &f) {
            f.m_on_SendCMD_GPI1(3);
            f.m_on_SendCMD_GPI2(3);
            f.m_on_SendCMD_GPI3(3);
            f.m_on_SendCMD_GPI4(3);
            f.m_on_SendCMD_GPI5(3);
            f.m_on_SendCMD_GPI6(3);
        },
        true, {"6e 00 03", "6e 01 03", "6e 02 03", "6e 03 03", "6e 04 03", "6e 05 03"});
    row("VideoQuality", [](onlyFun &f) { f.m_on_SendCMD_VideoQuality(2); }, true, {"31 00 02"});
    row("RtmpRate", [](onlyFun &f) { f.m_on_SendCMD_RtmpRate(4); }, true, {"31 01 04"});
    // The two lengths given to the member must match the strings: "live" has 4 characters and the
    // URL 24. The expected record takes its lengths from the strings themselves.
    row("SET_STREAM_DATA",
        [](onlyFun &f) {
            f.m_on_SendCMD_SET_STREAM_DATA(3, 4, "live", 24, "rtmp://10.77.0.9/app/key");
        },
        true, {streamRecordHex(3, "live", "rtmp://10.77.0.9/app/key")});
    row("AUDIO_PAGE", [](onlyFun &f) { f.m_on_SendCMD_AUDIO_PAGE(1, 30); }, true, {"de 01 1e"});
    row("camera page",
        [](onlyFun &f) {
            f.m_on_SendCMD_CAM_Baud(5);
            f.m_on_SendCMD_CAM_Protocol(2);
            f.m_on_SendCMD_CAM_Rotation(40);
            f.m_on_SendCMD_CAM_ZoomKey(1);
        },
        true, {"71 01 05", "71 02 02", "71 03 28", "71 04 01"});
    // The values here are two bytes wide, low byte first, even when they would fit in one: 1000 is
    // 0x03E8 and goes out as e8 03, while type 3 goes out as 03 00.
    row("pattern page 16-bit",
        [](onlyFun &f) {
            f.m_on_SendCMD_PATTERN_Type(3);
            f.m_on_SendCMD_PATTERN_H_Position(1000);
            f.m_on_SendCMD_PATTERN_V_Position(540);
            f.m_on_SendCMD_PATTERN_Size(300);
            f.m_on_SendCMD_PATTERN_H_Stretch(255);
            f.m_on_SendCMD_PATTERN_V_Stretch(1);
            f.m_on_SendCMD_PATTERN_Num(5);
        },
        true,
        {"db 00 03 00", "db 01 e8 03", "db 02 1c 02", "db 03 2c 01", "db 04 ff 00",
         "db 05 01 00", "db 06 05 00"});
    // Widths differ inside the page: size and border values take one byte, the two positions take
    // two. 300 is 0x012C, hence 2c 01.
    row("PIP page",
        [](onlyFun &f) {
            f.m_on_SendCMD_PIP_Size(2);
            f.m_on_SendCMD_PIP_Border_Enable(1);
            f.m_on_SendCMD_PIP_Border_Color(3);
            f.m_on_SendCMD_PIP_Border_Width(5);
            f.m_on_SendCMD_PIP_H_Position(1000);
            f.m_on_SendCMD_PIP_V_Position(300);
        },
        true, {"a2 02", "9d 01", "9e 03", "9f 05", "a0 e8 03", "a1 2c 01"});
    row("PIP positions while the page changes ranges",
        [](onlyFun &f) {
            // This flag stops the position members without the echo guard, so the row is silent on
            // both runs. It does not belong to the hub, so the action lowers it again itself
            // rather than leave it to the next row.
            pipRangeUpdating = true;
            f.m_on_SendCMD_PIP_H_Position(1000);
            f.m_on_SendCMD_PIP_V_Position(300);
            pipRangeUpdating = false;
        },
        true, {});
    row("POP border colour and width",
        [](onlyFun &f) {
            f.m_on_SendCMD_POP_BORDER_COLOR(2);
            f.m_on_SendCMD_POP_BORDER_WIDTH(4);
        },
        true, {"aa 02", "ab 04"});
    row("Joystick", [](onlyFun &f) { f.m_on_SendCMD_Joystick(10, 200); }, true, {"b5 0a c8"});
    row("audio faders",
        [](onlyFun &f) {
            f.m_on_SendCMD_AudioFader_CH1(50);
            f.m_on_SendCMD_AudioFader_CH2(20);
            f.m_on_SendCMD_AudioFader_CH3(70);
            f.m_on_SendCMD_AudioFader_MASTER(100);
        },
        true, {"b8 00 32", "b8 01 14", "b8 02 46", "b8 03 64"});
    // A stroke that starts with a jump gets a lead-in frame at position 1 before the real one, 50
    // being 0x32. lever_data() holds the longer strokes.
    row("lever", [](onlyFun &f) { f.m_on_SendCMD_VideoFader(50); }, true,
        {"82 00 01", "82 00 32"});

    // Code cycles.
    row("SRC1 SRC2 SRC3 on 4K",
        [](onlyFun &f) {
            f.m_on_SendCMD_SRC1();
            f.m_on_SendCMD_SRC2();
            f.m_on_SendCMD_SRC3();
        },
        false, {"b9 01", "ba 01", "bb 01"});
    row("SRC1 on a model without row", [](onlyFun &f) { f.m_on_SendCMD_SRC1(); }, false, {},
        modelWithoutRow);
    row("F1 on 4K", [](onlyFun &f) { f.m_on_SendCMD_F1(); }, true, {"a3 0b"});
    // The setup places the shared format index at 4, so the press has to wrap round: it sends 07,
    // where a press on a fresh hub sends 0b.
    row("F1 on 4K wraps", [](onlyFun &f) { f.m_on_SendCMD_F1(); }, true, {"a3 07"}, k4,
        [](onlyFun &) { formatIndex = 4; });
    row("F1 on Kel", [](onlyFun &f) { f.m_on_SendCMD_F1(); f.m_on_SendCMD_F1(); }, true,
        {"a3 0b", "a3 09"}, modelKel);
    row("F1 on a model without row", [](onlyFun &f) { f.m_on_SendCMD_F1(); }, true, {},
        modelWithoutRow);
    // The argument is an index into the model's table, not the code itself: index 2 gives code 03.
    row("PGM_OUT on 4K", [](onlyFun &f) { f.m_on_SendCMD_PGM_OUT(2); }, true, {"a3 03"});
    // An index outside the table, above or below, sends nothing. Index 5 is already past the end
    // here, while the Kel table in the next row still has an entry at 6.
    row("PGM_OUT past the 4K table",
        [](onlyFun &f) {
            f.m_on_SendCMD_PGM_OUT(5);
            f.m_on_SendCMD_PGM_OUT(-1);
        },
        true, {});
    row("PGM_OUT last Kel entry", [](onlyFun &f) { f.m_on_SendCMD_PGM_OUT(6); }, true, {"a3 05"},
        modelKel);
    // The cycle steps before it sends, so a fresh hub starts with 2 and reaches 1 on the third
    // press.
    row("HDR_CFG_Next cycles 2 3 1 2",
        [](onlyFun &f) {
            for (int i = 0; i < 4; ++i)
                f.m_on_SendCMD_HDR_CFG_Next();
        },
        true, {"e0 02", "e0 03", "e0 01", "e0 02"});
    row("HDR_CFG", [](onlyFun &f) { f.m_on_SendCMD_HDR_CFG(3); }, true, {"e0 03"});

    // Toggles: each press sends the new state.
    row("AUX twice", [](onlyFun &f) { f.m_on_SendCMD_AUX(); f.m_on_SendCMD_AUX(); }, false,
        {"c8 01", "c8 00"});
    row("HDR_ON twice", [](onlyFun &f) { f.m_on_SendCMD_HDR_ON(); f.m_on_SendCMD_HDR_ON(); },
        false, {"df 01", "df 00"});
    row("CAM_GROUP", [](onlyFun &f) { f.m_on_SendCMD_CAM_GROUP(); }, false, {"76 01"});
    row("CAM_MENU", [](onlyFun &f) { f.m_on_SendCMD_CAM_MENU(); }, false, {"70 01"});
    row("MIXorAFV_Toggle twice",
        [](onlyFun &f) {
            f.m_on_SendCMD_MIXorAFV_Toggle();
            f.m_on_SendCMD_MIXorAFV_Toggle();
        },
        false, {"b6 01", "b6 00"});
    row("Function PIP twice",
        [](onlyFun &f) {
            f.m_on_SendCMD_Function(1);
            f.m_on_SendCMD_Function(1);
        },
        false, {"86 01", "86 00"});
    // Turning on POP takes PIP's place without an 86 00 frame. Compare the row above, where a
    // second press of PIP itself does send the off frame.
    row("Function PIP then POP sends no PIP off",
        [](onlyFun &f) {
            f.m_on_SendCMD_Function(1);
            f.m_on_SendCMD_Function(2);
        },
        false, {"86 01", "a7 01"});
    row("Function keyers and pattern",
        [](onlyFun &f) {
            f.m_on_SendCMD_Function(3);
            f.m_on_SendCMD_Function(4);
            f.m_on_SendCMD_Function(5);
        },
        false, {"8b 01", "8c 01", "da 01"});
    row("Function unknown id", [](onlyFun &f) { f.m_on_SendCMD_Function(7); }, false, {});
    // F7 acts on whichever keyer update_F7Widget() last named: 1 leads to the luma code 8b, 2 to
    // the chroma code 8c. The setup supplies that choice, as a fresh hub has none and F7 then
    // sends nothing.
    row("F7 luma", [](onlyFun &f) { f.m_on_SendCMD_F7(); }, false, {"8b 01"}, modelKel,
        [](onlyFun &f) { f.update_F7Widget(1); });
    row("F7 chroma twice", [](onlyFun &f) { f.m_on_SendCMD_F7(); f.m_on_SendCMD_F7(); }, false,
        {"8c 01", "8c 00"}, modelKel, [](onlyFun &f) { f.update_F7Widget(2); });
    row("F7 without keyer", [](onlyFun &f) { f.m_on_SendCMD_F7(); }, false, {}, modelKel);
    row("POP window alternates 2 1",
        [](onlyFun &f) {
            f.m_on_SendCMD_POP_WINDOW();
            f.m_on_SendCMD_POP_WINDOW();
        },
        true, {"a8 02", "a8 01"});
    row("POP border alternates",
        [](onlyFun &f) {
            f.m_on_SendCMD_POP_BORDER_ENABLE();
            f.m_on_SendCMD_POP_BORDER_ENABLE();
        },
        true, {"a9 01", "a9 00"});
    // The window press comes first because positions are ignored until POP is enabled, as the row
    // on the disabled state shows. The positions then go out under the POP codes ac and ad, two
    // bytes with the low one first: 100 is 64 00.
    row("POP position of window 1 once enabled",
        [](onlyFun &f) {
            f.m_on_SendCMD_POP_WINDOW();
            f.m_on_SendCMD_POP_H(100);
            f.m_on_SendCMD_POP_V(50);
        },
        true, {"a8 02", "ac 64 00", "ad 32 00"});
    // Here the window number comes through update_POP_Window(), as a status would set it. With
    // window 2 the same two members use a0 and a1, the codes of the PIP position members.
    row("POP position of window 2 goes as PIP position",
        [](onlyFun &f) {
            f.m_on_SendCMD_POP_H(100);
            f.m_on_SendCMD_POP_V(50);
        },
        true, {"a0 64 00", "a1 32 00"}, k4, [](onlyFun &f) { f.update_POP_Window(2); });
    row("POP position while disabled",
        [](onlyFun &f) {
            f.m_on_SendCMD_POP_H(100);
            f.m_on_SendCMD_POP_V(50);
        },
        true, {});

    // Keyers by the page's key kind.
    row("luma level", [](onlyFun &f) { f.m_on_SendCMD_KEY_Level(KeyKind::Luma, 30); }, true,
        {"94 1e"});
    // One member serves both keyers and the key kind selects the code: level 30 goes out as 94 1e
    // for luma and as 99 1e for chroma.
    row("chroma level and background",
        [](onlyFun &f) {
            f.m_on_SendCMD_KEY_Level(KeyKind::Chroma, 30);
            f.m_on_SendCMD_CHROMA_BK(KeyKind::Chroma, 1);
        },
        true, {"99 1e", "98 01"});
    // No kind means no code to send. The background exists for chroma alone, so the luma kind is
    // silent there as well.
    row("keyer pages without kind, luma background",
        [](onlyFun &f) {
            f.m_on_SendCMD_KEY_Level(KeyKind::None, 30);
            f.m_on_SendCMD_CHROMA_BK(KeyKind::None, 1);
            f.m_on_SendCMD_CHROMA_BK(KeyKind::Luma, 1);
        },
        true, {});

    // Addresses (kept on the test switcher's address so the link stays aimed).
    row("SetIP",
        [](onlyFun &f) {
            f.m_on_SendCMD_SetIP("127.0.0.2", "255.0.0.0", "127.0.0.1", 1);
        },
        true, {"05 7f 00 00 02 ff 00 00 00 7f 00 00 01 01"});
    // An address with fewer than four parts converts to an empty array (see ipStringToBytes_data),
    // and the member then sends no frame at all instead of a short one.
    row("SetIP mask of three parts",
        [](onlyFun &f) { f.m_on_SendCMD_SetIP("127.0.0.2", "255.0.0", "127.0.0.1", 1); }, true,
        {});
    // The DNS address is appended after the one-byte argument, not next to the other addresses: 00
    // first, then 7f 00 00 35, 53 being 0x35.
    row("SetIP_DNS",
        [](onlyFun &f) {
            f.m_on_SendCMD_SetIP_DNS("127.0.0.2", "255.0.0.0", "127.0.0.1", "127.0.0.53", 0);
        },
        true, {"05 7f 00 00 02 ff 00 00 00 7f 00 00 01 00 7f 00 00 35"});
    row("SetIP_DNS without DNS",
        [](onlyFun &f) {
            f.m_on_SendCMD_SetIP_DNS("127.0.0.2", "255.0.0.0", "127.0.0.1", "", 0);
        },
        true, {});

    // Effect buttons are switching members.
    row("MIX FADE effect on 4K",
        [](onlyFun &f) {
            f.m_on_SendCMD_TRANSITIONS(0);
            f.m_on_SendCMD_TRANSITIONS(1);
            f.m_on_SendCMD_TRANSITIONS(2);
            f.m_on_SendCMD_TRANSITIONS(11);
        },
        false, {"8d", "8e", "92 74", "92 7d"});
    // The Kel codes do not rise with the button number, so they cannot be worked out from it as on
    // the 4K model.
    row("effect buttons 2 to 5 on Kel",
        [](onlyFun &f) {
            for (int idx = 2; idx <= 5; ++idx)
                f.m_on_SendCMD_TRANSITIONS(idx);
        },
        false, {"92 25", "92 23", "92 29", "92 27"}, modelKel);
    row("effect buttons beyond the Kel codes",
        [](onlyFun &f) {
            for (int idx = 6; idx <= 12; ++idx)
                f.m_on_SendCMD_TRANSITIONS(idx);
            f.m_on_SendCMD_TRANSITIONS(-1);
        },
        false, {}, modelKel);
}

// Runs one row in both guard states. The action is the same each time; only the expected list
// changes, and only for a member that honours the guard.
void tst_onlyfun_senders::senders()
{
    QFETCH(int, model);
    QFETCH(HubAction, setup);
    QFETCH(HubAction, action);
    QFETCH(bool, honoursGuard);
    QFETCH(QStringList, expected);

    HubBench bench(model);
    for (bool guard : {false, true}) {
        // Toggles, cycles and stored levels live on in a hub, so the second run needs a new one:
        // AUX pressed twice must start from off again to give c8 01, c8 00.
        bench.rebuild(model);
        setup(*bench.hub());
        // Discards whatever the setup sent, so that the comparison sees the action's frames alone.
        bench.received();
        {
            // The pointer stays null when no guard is wanted. The block ends the scope right after
            // the action, so the guard is down again before the frames are collected.
            std::unique_ptr<EchoGuardScope> scope(guard ? new EchoGuardScope : nullptr);
            action(*bench.hub());
        }
        const QStringList wanted = guard && honoursGuard ? QStringList() : expected;
        QCOMPARE(bench.received(), wanted);
    }
}

void tst_onlyfun_senders::lever_data()
{
    QTest::addColumn<QVector<int>>("positions");
    QTest::addColumn<QStringList>("expected");

    // Full strokes as a slider reports them: up is 1 to 127 and down is 126 to 0. The starting end
    // is left out because the lever already rests there.
    QVector<int> up, down;
    for (int v = 1; v <= 127; ++v)
        up << v;
    for (int v = 126; v >= 0; --v)
        down << v;

    QTest::newRow("forward stroke step by step")
        << up << leverRange(0, 1, 126) + leverFrames(0, {128});
    // On the way back the position counts from the top, as 127 minus the value. The first step,
    // 126, sends the lead-in 1 and then its own position 1, so 1 appears twice. Value 1 gives 126,
    // and the far end 0 goes out as 128, as the top does on the forward stroke.
    QTest::newRow("forward, reverse, forward again")
        << up + down + QVector<int>{1, 2}
        << leverRange(0, 1, 126) + leverFrames(0, {128}) + leverFrames(1, {1})
               + leverRange(1, 1, 126) + leverFrames(1, {128}) + leverFrames(0, {1, 2});
    QTest::newRow("jump from 0 to 50") << QVector<int>{50} << leverFrames(0, {1, 50});
    // Straight to an end: 127 sends 128 with no lead-in. The jump back to 0 sends its lead-in 1
    // still with direction 0, and then the end position 128 with direction 1.
    QTest::newRow("jump to the top and back to the bottom")
        << QVector<int>{127, 0} << leverFrames(0, {128, 1}) + leverFrames(1, {128});
    QTest::newRow("btnAuto only strictly between the ends")
        << QVector<int>{1, 126, 127} << leverFrames(0, {1, 126, 128});
}

// Moves the lever through the row's values and checks two results together: the frames at the
// switcher and the AUTO light signal emitted for each value.
void tst_onlyfun_senders::lever()
{
    QFETCH(QVector<int>, positions);
    QFETCH(QStringList, expected);

    HubBench bench(modelId4KEdition);
    QSignalSpy autoSpy(bench.hub(), &onlyFun::m_on_Style_btnAuto);
    for (int v : positions) {
        bench.hub()->m_on_SendCMD_VideoFader(v);
        QCoreApplication::processEvents(); // a drag, not a burst the socket would drop
    }
    QCOMPARE(bench.received(), expected);
    // One AUTO signal per lever value: lit strictly between the ends.
    QVector<bool> shown, lit;
    for (int i = 0; i < autoSpy.count(); ++i)
        shown << autoSpy.at(i).at(0).toBool();
    for (int v : positions)
        lit << (v > 0 && v < 127);
    // Comparing the whole lists checks the number of signals as well as their values. For 1, 126,
    // 127 they must be lit, lit, dark.
    QCOMPARE(shown, lit);
}

// Checks that the stroke's direction follows the end reported by the device, not the last stroke
// made in the window.
void tst_onlyfun_senders::leverContinuesFromDeviceEnd()
{
    HubBench bench(modelId4KEdition);
    onlyFun &hub = *bench.hub();
    QSignalSpy light(&hub, &onlyFun::setlightStyle);

    // The device moved its own lever to the top; the window sets its slider
    // under the guard, then the user pulls it back.
    hub.update_TBar_State(1, 127);
    {
        EchoGuardScope guard;
        hub.m_on_SendCMD_VideoFader(127);
    }
    hub.m_on_SendCMD_VideoFader(120);
    // From the top, 120 is position 127 - 120 = 7 in direction 1, after the lead-in 1. The list
    // also proves that the guarded move to 127 sent nothing.
    QCOMPARE(bench.received(), leverFrames(1, {1, 7}));
    QVERIFY(!light.isEmpty());
    QCOMPARE(light.last().at(0).toBool(), true);

    // And from the device's bottom end the next stroke runs forward again.
    hub.update_TBar_State(0, 0);
    hub.m_on_SendCMD_VideoFader(5);
    QCOMPARE(bench.received(), leverFrames(0, {1, 5}));
    QCOMPARE(light.last().at(0).toBool(), false);
}

// The shown numbers follow one rule: the first press of a group shows its stored number, and a
// press of the same button again steps it. In the first row button 2 goes 1, 2, 3; button 3 shows
// 12; back on button 2 the stored 3 comes up unchanged, and the next press makes it 4. The frame
// stays the same whatever the number.
void tst_onlyfun_senders::transitions_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QVector<int>>("buttons");
    QTest::addColumn<QVector<int>>("shown"); // Send_ICON_CURRENT_INDEX values
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("4K repeat presses step group 0")
        << modelId4KEdition << QVector<int>{2, 2, 2, 3, 2, 2} << QVector<int>{1, 2, 3, 12, 3, 4}
        << QStringList{"92 74", "92 74", "92 74", "92 75", "92 74", "92 74"};
    QTest::newRow("MIX and FADE show 0, then a group its stored number")
        << modelId4KEdition << QVector<int>{0, 1, 1, 4} << QVector<int>{0, 0, 0, 30}
        << QStringList{"8d", "8e", "8e", "92 76"};
    QTest::newRow("Kel buttons 2 to 5")
        << 0x28 << QVector<int>{2, 3, 4, 5, 5} << QVector<int>{1, 12, 30, 39, 40}
        << QStringList{"92 25", "92 23", "92 29", "92 27", "92 27"};
    // Buttons without a Kel code must neither send nor signal, so both lists are empty.
    QTest::newRow("Kel button 6 does nothing")
        << 0x28 << QVector<int>{6, 11} << QVector<int>{} << QStringList{};
}

void tst_onlyfun_senders::transitions()
{
    QFETCH(int, model);
    QFETCH(QVector<int>, buttons);
    QFETCH(QVector<int>, shown);
    QFETCH(QStringList, expected);

    HubBench bench(model);
    QSignalSpy icons(bench.hub(), &onlyFun::Send_ICON_CURRENT_INDEX);
    for (int idx : buttons)
        bench.hub()->m_on_SendCMD_TRANSITIONS(idx);
    QCOMPARE(bench.received(), expected);
    // Checked before the loop because the loop indexes the spy by the expected list; a missing
    // signal would otherwise read past its end.
    QCOMPARE(icons.size(), shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        // The first argument is the pressed button, the second the effect number shown for it.
        QCOMPARE(int(icons.at(i).at(0).value<uint8_t>()), buttons.at(i));
        QCOMPARE(int(icons.at(i).at(1).value<uint8_t>()), shown.at(i));
    }
}

// The device counts effects from 1 and the hub stores them one lower. A number outside its group
// is replaced by the group's first one, so a later press cannot start from a foreign number.
void tst_onlyfun_senders::deviceEffectNumbersOutsideTheirGroup()
{
    HubBench bench(modelId4KEdition);
    onlyFun &hub = *bench.hub();
    QSignalSpy style(&hub, &onlyFun::Send_Trans_Style);
    QSignalSpy icons(&hub, &onlyFun::Send_ICON_CURRENT_INDEX);

    // Group 0 reports 0 (number -1), group 1 reports 29 (28, no group's),
    // group 9 its last number 102, group 7 its last number 81.
    hub.update_Trans_Style(3, 3, 0, 29, 31, 40, 56, 65, 72, 82, 83, 103);
    QCOMPARE(hub.activePattern, 2);
    // Group by group: 0 becomes -1 and is replaced by 1; 29 becomes 28, outside group 1, and is
    // replaced by 12; the others are just one lower, such as 31 to 30 and 103 to 102.
    const int stored[] = {1, 12, 30, 39, 55, 64, 71, 81, 82, 102};
    for (int g = 0; g < transitionGroupCount; ++g)
        QCOMPARE(transitionPattern[g], stored[g]);
    QCOMPARE(style.size(), 1);
    // The windows get the device's bytes, in range or not.
    QCOMPARE(int(style.at(0).at(2).value<uint8_t>()), 0);
    QCOMPARE(int(style.at(0).at(3).value<uint8_t>()), 29);
    QCOMPARE(int(style.at(0).at(4).value<uint8_t>()), 31);

    // Group 0 then steps from its first number; groups 9 and 7 wrap.
    for (int idx : {2, 2, 11, 11, 9, 9})
        hub.m_on_SendCMD_TRANSITIONS(idx);
    QVector<int> shown;
    for (const QList<QVariant> &args : icons)
        shown << int(args.at(1).value<uint8_t>());
    // Two presses per group: the first shows the stored number, the second steps. Group 0 goes
    // from 1 to 2, group 9 wraps from 102 to 88 and group 7 from 81 to 78.
    QCOMPARE(shown, (QVector<int>{1, 2, 102, 88, 81, 78}));
}

void tst_onlyfun_senders::volumeStepsMoveTheSliderWithoutSecondFrame()
{
    HubBench bench(modelId4KEdition);
    onlyFun &hub = *bench.hub();
    QSlider slider(Qt::Vertical);
    slider.setRange(0, 100);
    // These two connections form a loop: a volume step moves the slider, whose valueChanged calls
    // the fader member again. That return call must not send, or each step would put two frames on
    // the wire.
    QObject::connect(&slider, &QSlider::valueChanged, &hub, &onlyFun::m_on_SendCMD_AudioFader_CH1);
    QObject::connect(&hub, &onlyFun::setSlider1Vol, &slider, &QSlider::setValue);

    // The status reader puts the device's level on the slider: nothing goes out.
    {
        EchoGuardScope guard;
        slider.setValue(97);
    }
    // The guard stops the frame but not the bookkeeping: the level is stored all the same, so the
    // next VOL+ steps from the device's 97 and not from 0.
    QCOMPARE(hub.ch1Level, uint8_t(97));
    QCOMPARE(bench.received(), QStringList());

    hub.m_on_SendCMD_CH1_VolAdd();
    QCOMPARE(slider.value(), 100);
    hub.m_on_SendCMD_CH1_VolAdd();
    // A step is 5 and stops at the ends: 97 + 5 is held to 100, which is 0x64. The second press
    // cannot move the slider any more but still sends its frame.
    QCOMPARE(bench.received(), (QStringList{"b8 00 64", "b8 00 64"}));
    QCOMPARE(sendSuppressed, 0);

    slider.setValue(3); // the user drags the slider: one frame
    hub.m_on_SendCMD_CH1_VolSub();
    QCOMPARE(slider.value(), 0);
    // The drag sends 3; the step down from there, 3 - 5, is held to 0.
    QCOMPARE(bench.received(), (QStringList{"b8 00 03", "b8 00 00"}));

    // CH2 steps from its own level on channel 1.
    QSignalSpy ch2(&hub, &onlyFun::setSlider2Vol);
    hub.m_on_SendCMD_CH2_VolAdd();
    hub.m_on_SendCMD_CH2_VolSub();
    hub.m_on_SendCMD_CH2_VolSub();
    // A fresh CH2 starts at 0, so the steps give 5, 0 and 0. The last one changes nothing but
    // still sends and still signals the slider, hence three signals.
    QCOMPARE(bench.received(), (QStringList{"b8 01 05", "b8 01 00", "b8 01 00"}));
    QCOMPARE(ch2.size(), 3);
}

// The codes are those of successive presses. A full round ends with 0 and then begins again at the
// table's first code, which is 1 or 3 depending on the model.
void tst_onlyfun_senders::sourceCycle_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("deviceCode"); // -1: no status applied first
    QTest::addColumn<QVector<int>>("codes");

    QTest::newRow("4K table 3") << 0x69 << -1 << QVector<int>{1, 2, 3, 4, 5, 6, 0, 1};
    QTest::newRow("Kel table 2") << 0x27 << -1 << QVector<int>{3, 4, 5, 6, 7, 8, 0, 3};
    QTest::newRow("model 04 table 4")
        << 0x04 << -1 << QVector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 3};
    QTest::newRow("model 29 table 1") << 0x29 << -1 << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0};
    // A code reported by the device moves the position to that entry: after 7 the next press sends
    // 8, then 0, then 3 from the start.
    QTest::newRow("continues after the device's code") << 0x27 << 7 << QVector<int>{8, 0, 3};
    // Code 2 is not in this table, so the report is ignored and a fresh hub still begins with 3.
    QTest::newRow("unknown device code keeps the position") << 0x27 << 2 << QVector<int>{3, 4};
}

void tst_onlyfun_senders::sourceCycle()
{
    QFETCH(int, model);
    QFETCH(int, deviceCode);
    QFETCH(QVector<int>, codes);

    HubBench bench(model);
    onlyFun &hub = *bench.hub();
    // Zero is a real code in the tables, so -1 marks a row without a device report.
    if (deviceCode >= 0) {
        hub.update_SRC1_index(uint8_t(deviceCode));
        hub.update_SRC2_index(uint8_t(deviceCode));
        hub.update_SRC3_index(uint8_t(deviceCode));
    }
    // The three source keys keep separate positions but are pressed in step here, so each round
    // expects the same code under b9, ba and bb.
    QStringList expected;
    for (int code : codes) {
        hub.m_on_SendCMD_SRC1();
        hub.m_on_SendCMD_SRC2();
        hub.m_on_SendCMD_SRC3();
        for (const char *command : {"b9", "ba", "bb"})
            expected << QStringLiteral("%1 %2").arg(QLatin1String(command))
                            .arg(code, 2, 16, QLatin1Char('0'));
    }
    QCOMPARE(bench.received(), expected);
}

// Gathers different signals in one list, so their order across the members is checked and not just
// their content. A lambda connected without a context object runs inside the emit, so it sees the
// hub's state at that very moment.
void tst_onlyfun_senders::toggleSignals()
{
    HubBench bench(modelId4KEdition);
    onlyFun &hub = *bench.hub();
    QStringList events;
    auto note = [&events](const QString &what) { events << what; };
    QObject::connect(&hub, &onlyFun::AFV_MIX_Enable_Signals, [&](bool on) {
        // emitted before the flag is stored
        note(QStringLiteral("afv %1 flag %2").arg(on).arg(hub.afvMixOn));
    });
    QObject::connect(&hub, &onlyFun::set_CAMMENU_StyleSignals,
                     [&](uint8_t e, uint8_t i) { note(QStringLiteral("cam %1 %2").arg(e).arg(i)); });
    // The five flags are written as digits in the order of the function ids. Function 2 after 1
    // turns 10000 into 01000. The unknown id 9 still signals, with the flags unchanged, although
    // an unknown id sends no frame.
    QObject::connect(&hub, &onlyFun::set_Function_EnableSignals,
                     [&](uint8_t idx, bool a, bool b, bool c, bool d, bool e) {
                         note(QStringLiteral("fn %1 %2%3%4%5%6").arg(idx).arg(a).arg(b).arg(c)
                                  .arg(d).arg(e));
                     });
    QObject::connect(&hub, &onlyFun::setWinText, [&](const QString &t) { note("win " + t); });
    QObject::connect(&hub, &onlyFun::setWinBorderText,
                     [&](const QString &t) { note("border " + t); });
    QObject::connect(&hub, &onlyFun::ExitSignals, [&] { note("exit"); });

    hub.m_on_SendCMD_MIXorAFV_Toggle();
    hub.m_on_SendCMD_CAM_MENU();
    hub.m_on_SendCMD_Function(1);
    hub.m_on_SendCMD_Function(2);
    hub.m_on_SendCMD_Function(9);
    hub.m_on_SendCMD_POP_WINDOW();
    hub.m_on_SendCMD_POP_WINDOW();
    hub.m_on_SendCMD_POP_BORDER_ENABLE();
    hub.m_on_SendCMD_Reset();
    QCOMPARE(events, (QStringList{"afv 1 flag 0", "cam 1 1", "fn 1 10000", "fn 2 01000",
                                  "fn 9 01000", "win 2", "win 1", "border ON", "exit"}));
    QCOMPARE(bench.received().last(), QStringLiteral("0b"));
}

// A reader that shows the device's stream slot runs to its end: a VOL+ click
// that comes meanwhile is handled after it, so the reader's later widget
// updates stay guarded and the click still sends, from the level the reader
// left.
void tst_onlyfun_senders::readerSettingTheStreamSlotRunsToItsEnd()
{
    HubBench bench(modelId4KEdition);
    onlyFun &hub = *bench.hub();
    bool clickInsideReader = true;
    bool applied = false;
    QObject::connect(&hub, &onlyFun::getDateSignals, [&](const QByteArray &) {
        EchoGuardScope guard;
        // Queues the click for the next turn of the event loop. If the slot member below handled
        // events while it runs, the click would get in here, in the middle of the reader.
        QTimer::singleShot(0, &hub, [&hub] { hub.m_on_SendCMD_CH1_VolAdd(); });
        hub.m_on_SendCMD_SET_STREAM_INDEX(3);
        // The level is still 0 unless the click has already run, as VOL+ from 0 would have stored
        // 5.
        clickInsideReader = hub.ch1Level != 0;
        hub.m_on_SendCMD_AudioFader_CH1(40);
        hub.m_on_SendCMD_PIP_Size(1);
        applied = true;
    });
    // The reader runs on the switcher's reply, so the switcher has to answer the full-state
    // request that follows.
    bench.switcher().setAnswersFullState(true);
    hub.m_on_SendCMD_DS();
    QVERIFY(QTest::qWaitFor([&] { return applied; }, 3000));
    QVERIFY(!clickInsideReader);
    QVERIFY(bench.switcher().waitForFrameWithCode(0x6A)); // the slot's read request follows
    QCOMPARE(sendSuppressed, 0);
    // The slot, fader and PIP calls sent nothing under the guard. The click then steps from the
    // reader's 40 to 45, which is 0x2d, and the slot's read comes last because the hub delays it.
    QCOMPARE(bench.received(), (QStringList{"0a", "b8 00 2d", "6a 03"}));
}

// Readers can run inside one another, so the guard has to work as a depth and not as an on/off
// flag: the end of the inner scope takes back its own share and leaves the outer one in force.
void tst_onlyfun_senders::echoGuardNests()
{
    QCOMPARE(sendSuppressed, 0);
    {
        EchoGuardScope outer;
        {
            EchoGuardScope inner;
            QVERIFY(sendSuppressed);
        }
        QVERIFY2(sendSuppressed, "the inner reader lowered the outer reader's guard");
    }
    QCOMPARE(sendSuppressed, 0);
}

// Fewer than four parts give an empty array, which the address senders take as a reason to send
// nothing. With more than four, the first four are used and the rest dropped.
void tst_onlyfun_senders::ipStringToBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain") << "192.168.2.190" << QByteArray::fromHex("c0a802be");
    QTest::newRow("small") << "10.0.0.1" << QByteArray::fromHex("0a000001");
    QTest::newRow("three parts") << "10.0.0" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("five parts") << "1.2.3.4.5" << QByteArray::fromHex("01020304");
    // Parts are cut to one byte, not rejected: 300 is 0x12C and leaves 2c.
    QTest::newRow("low 8 bits") << "300.1.1.1" << QByteArray::fromHex("2c010101");
    // A part that does not parse counts as 0, and an empty part still holds its place, so this
    // text has four parts and converts.
    QTest::newRow("not a number, empty part") << "a..1.2" << QByteArray::fromHex("00000102");
}

void tst_onlyfun_senders::ipStringToBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(onlyFun::ipStringToBytes(text), bytes);
}

// The volume test creates a QSlider, which needs a QApplication; QTEST_MAIN sets one up when the
// test is built with Qt Widgets.
QTEST_MAIN(tst_onlyfun_senders)
#include "tst_onlyfun_senders.moc"
