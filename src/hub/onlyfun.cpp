#include "onlyfun.h"

#include "echoguardscope.h"
#include "estrin_workdata.h"
#include "guardedwait.h"
#include "heartbeatwatchdog.h"
#include "programwide.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <initializer_list>

namespace {

constexpr int statusFollowUpMs = 1000;
constexpr int streamSlotFollowUpMs = 100;

constexpr int volumeStep = 5;
constexpr int volumeMax = 100;

constexpr uint8_t leverBackward = 1;

constexpr uint8_t menuKeyMenu = 0x6B;
constexpr uint8_t menuKeyUp = 0x41;
constexpr uint8_t menuKeyDown = 0x42;
constexpr uint8_t menuKeyLeft = 0x6C;
constexpr uint8_t menuKeyRight = 0x6D;

constexpr int hdrCfgMax = 3;

bool echoGuardRaised()
{
    return sendSuppressed != 0;
}

// Device flags arrive as 0 or 1; any other byte is ignored.
bool deviceFlag(uint8_t value, bool *flag)
{
    if (value > 1)
        return false;
    *flag = value == 1;
    return true;
}

// The five picture functions in the order of the window's function group
// (ids 1 to 5) and of the status bytes that report them.
struct PictureFunction {
    bool onlyFun::*flag;
    void (Estrin_workdata::*send)(uint8_t);
};

const PictureFunction pictureFunctions[] = {
    {&onlyFun::pipOn, &Estrin_workdata::sendPip},
    {&onlyFun::popOn, &Estrin_workdata::sendPop},
    {&onlyFun::lumaOn, &Estrin_workdata::sendLuma},
    {&onlyFun::chromaOn, &Estrin_workdata::sendChroma},
    {&onlyFun::patternOn, &Estrin_workdata::sendPattern},
};
constexpr int pictureFunctionCount = int(sizeof pictureFunctions / sizeof pictureFunctions[0]);

// Each dotted address as its four bytes, in the order given; empty when any
// of them has fewer than four parts.
QVector<QByteArray> addressBytes(std::initializer_list<QString> addresses)
{
    QVector<QByteArray> all;
    for (const QString &address : addresses) {
        all.append(onlyFun::ipStringToBytes(address));
        if (all.last().size() != 4)
            return {};
    }
    return all;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction, targets, heartbeat and watchdog

onlyFun::onlyFun(QObject *parent)
    : QObject(parent)
{
    // The signals carry uint8_t by that name; queued connections and signal
    // spies need the name known.
    qRegisterMetaType<uint8_t>("uint8_t");
    initWorkdataAndTimers();
    initModelData();
    warnWhenCommandPortTaken();
}

onlyFun::~onlyFun() = default;

void onlyFun::initWorkdataAndTimers()
{
    link = new Estrin_workdata(this);

    watchdog = new HeartbeatWatchdog(this, deviceAlive, [this] { return link->receiveQueueDrops(); });
    heartbeatTimer = watchdog->heartbeatTimer();
    watchdogTimer = watchdog->watchdogTimer();
    connect(watchdog, &HeartbeatWatchdog::beat, this, &onlyFun::m_on_SendCMD_HEART);
    connect(watchdog, &HeartbeatWatchdog::checking, link, &Estrin_workdata::readReplyBatch);
    link->setBatchEndHandler([this](bool caughtUp) { watchdog->batchEnded(caughtUp); });
    connect(watchdog, &HeartbeatWatchdog::silent, this, &onlyFun::onWatchdogTimeout);

    // Precise, so the read never goes out sooner than the switcher expects.
    streamSlotReadTimer = new QTimer(this);
    streamSlotReadTimer->setSingleShot(true);
    streamSlotReadTimer->setTimerType(Qt::PreciseTimer);
    streamSlotReadTimer->setInterval(streamSlotFollowUpMs);
    connect(streamSlotReadTimer, &QTimer::timeout, this, &onlyFun::requestChosenStreamSlot);

    connect(link, &Estrin_workdata::on_signals_allData, this, &onlyFun::getDateSignals);
    connect(link, &Estrin_workdata::on_signals_tx_sliderData, this,
            &onlyFun::getTXSliderDateSignals);
    connect(link, &Estrin_workdata::on_signals_pop_stateData, this,
            &onlyFun::getPOPWinStateSignals);
    connect(link, &Estrin_workdata::on_signals_version_stateData, this,
            &onlyFun::getDevVersionStateSignals);
    connect(link, &Estrin_workdata::on_signals_heartData, this, &onlyFun::onHeartReply);
    connect(link, &Estrin_workdata::on_signals_StreamData, this, &onlyFun::getStreamData);
}

void onlyFun::initModelData()
{
    hdrCfgValue = 1;
    activePattern = 0;
    popWindow = 1;
    popCutState = 0;
    src1Index = src2Index = src3Index = 0;
    sourceStep = 1;
    sourceWrapIndex = 0;
    sourceTable = nullptr;

    const ModelCapability *row = currentModelCapability();
    if (!row)
        return;
    sourceCount = row->sourceCount;
    if (const CodeTable *sources = sourceCodeTable(row->sourceTable))
        sourceTable = sources->codes;
    formatCount = row->formatCount;
    if (const CodeTable *formats = formatCodeTable(row->formatTable))
        activeFormatTable = formats->codes;
}

void onlyFun::setDeviceInfo(QString ip, uint8_t b4, uint8_t b5, QString ip2, uint8_t b4b,
                            uint8_t b5b)
{
    link->setMainTarget(ip, b4, b5);
    link->setStreamBoardTarget(ip2, b4b, b5b);
    link->requestFullState();
}

void onlyFun::m_on_SendCMD_HEART()
{
    link->sendHeartbeat();
}

void onlyFun::onHeartReply()
{
    watchdog->answered();
}

// The watchdog found the device silent and stopped both timers.
void onlyFun::onWatchdogTimeout()
{
    // The window may be closed while the box is open.
    QPointer<onlyFun> self(this);
    QMessageBox::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("Device offline"),
                         QMessageBox::Ok);
    if (self)
        emit ExitSignals();
}

// WarningBox::whenUp is the windows' form of this; the hub stands below the
// widgets and shows its box itself.
void onlyFun::warnWhenCommandPortTaken()
{
    const QString text = link->commandPortWarning();
    if (text.isEmpty())
        return;
    QTimer::singleShot(0, this, [text] {
        QMessageBox::warning(nullptr, QStringLiteral("Warning"), text, QMessageBox::Ok);
    });
}

// ---------------------------------------------------------------------------
// Shared services

void onlyFun::waitMsec(int ms)
{
    GuardedWait::waitMsec(ms);
}

// A window closed meanwhile asks for nothing more.
void onlyFun::waitThenRequestFullState()
{
    if (GuardedWait::keepingWindow(this, statusFollowUpMs) == GuardedWait::Outcome::Stays)
        link->requestFullState();
}

void onlyFun::initTopBar(QAbstractButton *setBtn, QAbstractButton *syncBtn, QAbstractButton *exitBtn)
{
    connect(setBtn, &QAbstractButton::clicked, this, &onlyFun::m_on_SendCMD_ReadVersion);
    connect(syncBtn, &QAbstractButton::clicked, this, &onlyFun::m_on_SendCMD_DS);
    connect(exitBtn, &QAbstractButton::clicked, this, &onlyFun::ExitSignals);
}

void onlyFun::setKeyPageName(QString name)
{
    keyPageName = name;
}

QByteArray onlyFun::ipStringToBytes(QString text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 4)
        return QByteArray();
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char(parts.at(i).toInt() & 0xFF));
    return bytes;
}

// ---------------------------------------------------------------------------
// Plain forwarders, never guarded

void onlyFun::m_on_SendCMD_CUT() { link->sendCut(); }
void onlyFun::m_on_SendCMD_AUTO() { link->sendAuto(); }
void onlyFun::m_on_SendCMD_FTB() { link->sendFtb(); }
void onlyFun::m_on_SendCMD_STILL() { link->sendStill(); }
void onlyFun::m_on_SendCMD_STILL_PGM() { link->sendStill(uint8_t(0)); }
void onlyFun::m_on_SendCMD_STILL_PVW() { link->sendStill(uint8_t(1)); }
void onlyFun::m_on_SendCMD_PGM(int idx) { link->sendPgm(uint8_t(idx)); }
void onlyFun::m_on_SendCMD_PVW(int idx) { link->sendPvw(uint8_t(idx)); }
void onlyFun::m_on_SendCMD_RATE(int idx) { link->sendRate(uint8_t(idx)); }
void onlyFun::m_on_SendCMD_MIXorAFV(int idx) { link->sendAfvMix(uint8_t(idx)); }
void onlyFun::m_on_SendCMD_CAM(int idx) { link->sendCam(uint8_t(idx)); }
void onlyFun::m_on_SendCMD_CAM_1() { link->sendCam(1); }
void onlyFun::m_on_SendCMD_NUMBER_KEY(int digit) { link->sendNumberKey(uint8_t(digit)); }
void onlyFun::m_on_SendCMD_NUMBER_CAM() { link->sendNumberCam(); }
void onlyFun::m_on_SendCMD_NUMBER_MON() { link->sendNumberMon(); }
void onlyFun::m_on_SendCMD_CH1() { link->sendAudioChannel(0); }
void onlyFun::m_on_SendCMD_CH2() { link->sendAudioChannel(1); }
void onlyFun::m_on_SendCMD_CH3() { link->sendAudioChannel(2); }
void onlyFun::m_on_SendCMD_MASTER() { link->sendAudioChannel(3); }
void onlyFun::m_on_SendCMD_MIC() { link->sendMic(); }
void onlyFun::m_on_SendCMD_LINE() { link->sendLine(); }
void onlyFun::m_on_SendCMD_F3() { link->sendF3(); }
void onlyFun::m_on_SendCMD_COLORBAR_pressed() { link->sendColorBar(1); }
void onlyFun::m_on_SendCMD_COLORBAR_released() { link->sendColorBar(0); }
void onlyFun::m_on_SendCMD_Zadd_pressed() { link->sendZoomAdd(1); }
void onlyFun::m_on_SendCMD_Zadd_released() { link->sendZoomAdd(0); }
void onlyFun::m_on_SendCMD_Zsub_pressed() { link->sendZoomSub(1); }
void onlyFun::m_on_SendCMD_Zsub_released() { link->sendZoomSub(0); }
void onlyFun::m_on_SendCMD_FOCUS_INC_pressed() { link->sendCamFocusInc(1); }
void onlyFun::m_on_SendCMD_FOCUS_INC_released() { link->sendCamFocusInc(0); }
void onlyFun::m_on_SendCMD_FOCUS_DEC_pressed() { link->sendCamFocusDec(1); }
void onlyFun::m_on_SendCMD_FOCUS_DEC_released() { link->sendCamFocusDec(0); }
void onlyFun::m_on_SendCMD_Menu_pressed() { link->sendMenuKey(menuKeyMenu, 1); }
void onlyFun::m_on_SendCMD_Menu_released() { link->sendMenuKey(menuKeyMenu, 0); }
void onlyFun::m_on_SendCMD_Up_pressed() { link->sendMenuKey(menuKeyUp, 1); }
void onlyFun::m_on_SendCMD_Up_released() { link->sendMenuKey(menuKeyUp, 0); }
void onlyFun::m_on_SendCMD_Down_pressed() { link->sendMenuKey(menuKeyDown, 1); }
void onlyFun::m_on_SendCMD_Down_released() { link->sendMenuKey(menuKeyDown, 0); }
void onlyFun::m_on_SendCMD_Left_pressed() { link->sendMenuKey(menuKeyLeft, 1); }
void onlyFun::m_on_SendCMD_Left_released() { link->sendMenuKey(menuKeyLeft, 0); }
void onlyFun::m_on_SendCMD_Right_pressed() { link->sendMenuKey(menuKeyRight, 1); }
void onlyFun::m_on_SendCMD_Right_released() { link->sendMenuKey(menuKeyRight, 0); }
void onlyFun::m_on_SendCMD_Set_preset() { link->sendSetPreset(); }
void onlyFun::m_on_SendCMD_Set_preset_pressed() { link->sendSetPreset(1); }
void onlyFun::m_on_SendCMD_Set_preset_released() { link->sendSetPreset(0); }
void onlyFun::m_on_SendCMD_Goto_preset() { link->sendGotoPreset(); }
void onlyFun::m_on_SendCMD_Goto_preset_pressed() { link->sendGotoPreset(1); }
void onlyFun::m_on_SendCMD_Goto_preset_released() { link->sendGotoPreset(0); }
void onlyFun::m_on_SendCMD_Clear_preset() { link->sendClearPreset(); }
void onlyFun::m_on_SendCMD_REC_SET_PRE() { link->sendRecSetPre(); }
void onlyFun::m_on_SendCMD_REC_SET_NEXT() { link->sendRecSetNext(); }
void onlyFun::m_on_SendCMD_REC_SET_PLAY_PAUSE() { link->sendRecSetPlayPause(); }
void onlyFun::m_on_SendCMD_ReadVersion() { link->requestVersion(); }
void onlyFun::m_on_SendCMD_DS() { link->requestFullState(); }

// ---------------------------------------------------------------------------
// Plain forwarders, guarded: driven by widget values that device data also sets

// The link's parameter types take the low 8 or 16 bits of each argument.
template <typename... Params, typename... Args>
void onlyFun::sendGuarded(void (Estrin_workdata::*send)(Params...), Args... args)
{
    if (!echoGuardRaised())
        (link->*send)(Params(args)...);
}

void onlyFun::m_on_SendCMD_FAN_mod(int idx) { sendGuarded(&Estrin_workdata::sendFanMode, idx); }
void onlyFun::m_on_SendCMD_FAN_speed(int v) { sendGuarded(&Estrin_workdata::sendFanSpeed, v); }
void onlyFun::m_on_SendCMD_GPI1(int idx) { sendGuarded(&Estrin_workdata::sendGpi, 0, idx); }
void onlyFun::m_on_SendCMD_GPI2(int idx) { sendGuarded(&Estrin_workdata::sendGpi, 1, idx); }
void onlyFun::m_on_SendCMD_GPI3(int idx) { sendGuarded(&Estrin_workdata::sendGpi, 2, idx); }
void onlyFun::m_on_SendCMD_GPI4(int idx) { sendGuarded(&Estrin_workdata::sendGpi, 3, idx); }
void onlyFun::m_on_SendCMD_GPI5(int idx) { sendGuarded(&Estrin_workdata::sendGpi, 4, idx); }
void onlyFun::m_on_SendCMD_GPI6(int idx) { sendGuarded(&Estrin_workdata::sendGpi, 5, idx); }
void onlyFun::m_on_SendCMD_VideoQuality(int idx)
{
    sendGuarded(&Estrin_workdata::sendRtmpRate, 0, idx);
}

void onlyFun::m_on_SendCMD_RtmpRate(int idx)
{
    sendGuarded(&Estrin_workdata::sendRtmpRate, 1, idx);
}

void onlyFun::m_on_SendCMD_SET_STREAM_DATA(uint8_t index, uint8_t name_len, const char *name,
                                           uint16_t url_len, const char *rtmp_url)
{
    sendGuarded(&Estrin_workdata::sendStreamSettings, index, name_len, name, url_len, rtmp_url);
}

void onlyFun::m_on_SendCMD_AUDIO_PAGE(uint8_t item, uint8_t value)
{
    sendGuarded(&Estrin_workdata::sendAudioPage, item, value);
}

void onlyFun::m_on_SendCMD_CAM_Baud(int idx)
{
    sendGuarded(&Estrin_workdata::sendCamMenuParam, 1, idx);
}

void onlyFun::m_on_SendCMD_CAM_Protocol(int idx)
{
    sendGuarded(&Estrin_workdata::sendCamMenuParam, 2, idx);
}

void onlyFun::m_on_SendCMD_CAM_Rotation(int v)
{
    sendGuarded(&Estrin_workdata::sendCamMenuParam, 3, v);
}

void onlyFun::m_on_SendCMD_CAM_ZoomKey(int idx)
{
    sendGuarded(&Estrin_workdata::sendCamMenuParam, 4, idx);
}

void onlyFun::m_on_SendCMD_PATTERN_Type(int v)
{
    sendGuarded(&Estrin_workdata::sendPatternParam, 0, v);
}

void onlyFun::m_on_SendCMD_PATTERN_H_Position(int v)
{
    sendGuarded(&Estrin_workdata::sendPatternParam, 1, v);
}

void onlyFun::m_on_SendCMD_PATTERN_V_Position(int v)
{
    sendGuarded(&Estrin_workdata::sendPatternParam, 2, v);
}

void onlyFun::m_on_SendCMD_PATTERN_Size(int v)
{
    sendGuarded(&Estrin_workdata::sendPatternParam, 3, v);
}

void onlyFun::m_on_SendCMD_PATTERN_H_Stretch(int v)
{
    sendGuarded(&Estrin_workdata::sendPatternParam, 4, v);
}

void onlyFun::m_on_SendCMD_PATTERN_V_Stretch(int v)
{
    sendGuarded(&Estrin_workdata::sendPatternParam, 5, v);
}

void onlyFun::m_on_SendCMD_PATTERN_Num(int v)
{
    sendGuarded(&Estrin_workdata::sendPatternParam, 6, v);
}

void onlyFun::m_on_SendCMD_PIP_Size(int idx) { sendGuarded(&Estrin_workdata::sendPipSize, idx); }
void onlyFun::m_on_SendCMD_PIP_Border_Enable(int idx)
{
    sendGuarded(&Estrin_workdata::sendPipBorderEnable, idx);
}

void onlyFun::m_on_SendCMD_PIP_Border_Color(int idx)
{
    sendGuarded(&Estrin_workdata::sendPipBorderColor, idx);
}

void onlyFun::m_on_SendCMD_PIP_Border_Width(int v)
{
    sendGuarded(&Estrin_workdata::sendPipBorderWidth, v);
}

void onlyFun::m_on_SendCMD_PIP_H_Position(int v)
{
    if (!pipRangeUpdating)
        sendGuarded(&Estrin_workdata::sendPipHPosition, v);
}

void onlyFun::m_on_SendCMD_PIP_V_Position(int v)
{
    if (!pipRangeUpdating)
        sendGuarded(&Estrin_workdata::sendPipVPosition, v);
}

void onlyFun::m_on_SendCMD_POP_BORDER_COLOR(int idx)
{
    sendGuarded(&Estrin_workdata::sendPopBorderColor, idx);
}

void onlyFun::m_on_SendCMD_POP_BORDER_WIDTH(int v)
{
    sendGuarded(&Estrin_workdata::sendPopBorderWidth, v);
}

void onlyFun::m_on_SendCMD_Joystick(uint8_t x, uint8_t y)
{
    sendGuarded(&Estrin_workdata::sendJoystick, x, y);
}

void onlyFun::m_on_SendCMD_AudioFader_CH3(int v)
{
    sendGuarded(&Estrin_workdata::sendAudioFader, 2, v);
}

void onlyFun::m_on_SendCMD_AudioFader_MASTER(int v)
{
    sendGuarded(&Estrin_workdata::sendAudioFader, 3, v);
}


// ---------------------------------------------------------------------------
// Faders that keep a level, and the VOL+/VOL- steps

void onlyFun::m_on_SendCMD_AudioFader_CH1(int v)
{
    // Kept also while guarded, so a slider set from the device keeps the
    // level the VOL keys step from.
    ch1Level = uint8_t(v);
    if (!echoGuardRaised())
        link->sendAudioFader(0, uint8_t(v));
}

void onlyFun::m_on_SendCMD_AudioFader_CH2(int v)
{
    ch2Level = uint8_t(v);
    if (!echoGuardRaised())
        link->sendAudioFader(1, uint8_t(v));
}

void onlyFun::stepVolume(uint8_t &level, int delta, uint8_t channel,
                         void (onlyFun::*notify)(uint8_t))
{
    // The window's slider follows the new level and reaches the fader member;
    // the guard keeps that from sending the level a second time.
    EchoGuardScope guard;
    level = uint8_t(qBound(0, int(level) + delta, volumeMax));
    link->sendAudioFader(channel, level);
    (this->*notify)(level);
}

void onlyFun::m_on_SendCMD_CH1_VolAdd()
{
    stepVolume(ch1Level, volumeStep, 0, &onlyFun::setSlider1Vol);
}

void onlyFun::m_on_SendCMD_CH1_VolSub()
{
    stepVolume(ch1Level, -volumeStep, 0, &onlyFun::setSlider1Vol);
}

void onlyFun::m_on_SendCMD_CH2_VolAdd()
{
    stepVolume(ch2Level, volumeStep, 1, &onlyFun::setSlider2Vol);
}

void onlyFun::m_on_SendCMD_CH2_VolSub()
{
    stepVolume(ch2Level, -volumeStep, 1, &onlyFun::setSlider2Vol);
}

// ---------------------------------------------------------------------------
// Code cycles

void onlyFun::cycleSource(int &index, void (Estrin_workdata::*send)(uint8_t))
{
    if (!sourceTable)
        return;
    int next = index + sourceStep;
    if (next >= sourceCount)
        next = sourceWrapIndex;
    index = next;
    (link->*send)(uint8_t(sourceTable[next]));
}

void onlyFun::m_on_SendCMD_SRC1()
{
    cycleSource(src1Index, &Estrin_workdata::sendSrc1);
}

void onlyFun::m_on_SendCMD_SRC2()
{
    cycleSource(src2Index, &Estrin_workdata::sendSrc2);
}

void onlyFun::m_on_SendCMD_SRC3()
{
    cycleSource(src3Index, &Estrin_workdata::sendSrc3);
}

void onlyFun::m_on_SendCMD_F1()
{
    if (echoGuardRaised() || !activeFormatTable)
        return;
    int next = formatIndex + 1;
    if (next >= formatCount)
        next = 0;
    formatIndex = next;
    link->sendResolution(uint8_t(activeFormatTable[next]));
}

void onlyFun::m_on_SendCMD_PGM_OUT(int idx)
{
    if (echoGuardRaised() || !activeFormatTable || idx < 0 || idx >= formatCount)
        return;
    link->sendResolution(uint8_t(activeFormatTable[idx]));
}

void onlyFun::m_on_SendCMD_HDR_CFG_Next()
{
    if (echoGuardRaised())
        return;
    hdrCfgValue = hdrCfgValue + 1 > hdrCfgMax ? 1 : hdrCfgValue + 1;
    link->sendHdrCfg(hdrCfgValue);
}

void onlyFun::m_on_SendCMD_HDR_CFG(int idx)
{
    hdrCfgValue = uint8_t(idx);
    if (!echoGuardRaised())
        link->sendHdrCfg(uint8_t(idx));
}

// ---------------------------------------------------------------------------
// Toggles

void onlyFun::m_on_SendCMD_AUX()
{
    auxOn = !auxOn;
    emit set_aux_state_signals(auxOn);
    link->sendAux(auxOn);
}

void onlyFun::m_on_SendCMD_HDR_ON()
{
    hdrOn = !hdrOn;
    emit setHDR_ON_EnableSignals(hdrOn);
    link->sendHdrOn(hdrOn);
}

void onlyFun::m_on_SendCMD_CAM_GROUP()
{
    camGroupOn = !camGroupOn;
    emit setGROUPStyleSignals(camGroupOn);
    link->sendCamGroup(camGroupOn);
}

void onlyFun::m_on_SendCMD_CAM_MENU()
{
    camMenuOn = !camMenuOn;
    emit set_CAMMENU_StyleSignals(camMenuOn, camMenuOn);
    link->sendCamMenuSwitch(camMenuOn);
}

void onlyFun::m_on_SendCMD_MIXorAFV_Toggle()
{
    const bool next = !afvMixOn;
    emit AFV_MIX_Enable_Signals(next);
    afvMixOn = next;
    link->sendAfvMix(next);
}

void onlyFun::m_on_SendCMD_Function(int idx)
{
    // At most one picture function is on in the hub's view; switching to
    // another sends only the new one's frame.
    if (idx >= 1 && idx <= pictureFunctionCount) {
        const PictureFunction &chosen = pictureFunctions[idx - 1];
        const bool next = !(this->*chosen.flag);
        for (const PictureFunction &function : pictureFunctions)
            this->*function.flag = false;
        this->*chosen.flag = next;
        (link->*chosen.send)(next);
    }
    emit set_Function_EnableSignals(uint8_t(idx), pipOn, popOn, lumaOn, chromaOn, patternOn);
}

void onlyFun::m_on_SendCMD_F7()
{
    if (f7Index == 1) {
        lumaOn = !lumaOn;
        link->sendLuma(lumaOn);
    } else if (f7Index == 2) {
        chromaOn = !chromaOn;
        link->sendChroma(chromaOn);
    }
    emit setF7Widget(f7Index, lumaOn, chromaOn);
}

void onlyFun::m_on_SendCMD_POP_WINDOW()
{
    if (echoGuardRaised())
        return;
    const bool toSecond = !popWindowToggle;
    const uint8_t window = toSecond ? 2 : 1;
    link->sendPopWindow(window);
    emit setWinText(QString::number(window));
    popWindowToggle = toSecond;
    popPositionEnabled = toSecond;
}

void onlyFun::m_on_SendCMD_POP_BORDER_ENABLE()
{
    if (echoGuardRaised())
        return;
    const bool on = !popBorderOn;
    link->sendPopBorderEnable(on);
    emit setWinBorderText(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    popBorderOn = on;
}

// ---------------------------------------------------------------------------
// Recording and streaming. The follow-up request goes out after the wait
// only if the window (and with it the hub) still exists.

void onlyFun::m_on_SendCMD_REC()
{
    if (recOn) {
        recOn = false;
        emit m_on_Style_btnPause_Signals(false);
        pauseOn = false;
        link->sendRec(0);
    } else {
        recOn = true;
        link->sendRec(1);
    }
    waitThenRequestFullState();
}

void onlyFun::m_on_SendCMD_Pause()
{
    if (!recOn)
        return;
    pauseOn = !pauseOn;
    link->sendPause();
    waitThenRequestFullState();
}

void onlyFun::m_on_SendCMD_RTMP()
{
    streamOn = !streamOn;
    link->sendRtmp(streamOn);
    waitThenRequestFullState();
}

void onlyFun::m_on_SendCMD_REC_SET_SSD()
{
    link->sendRecSetSsd();
    waitThenRequestFullState();
}

void onlyFun::m_on_SendCMD_REC_SET_USB()
{
    link->sendRecSetUsb();
    waitThenRequestFullState();
}

// Called from the device's replies too (the menu page shows the slot they
// report), so it must not wait: the read is left to the hub's own timer,
// which goes with the window and keeps the socket's read loop running.
void onlyFun::m_on_SendCMD_SET_STREAM_INDEX(int idx)
{
    // A slot chosen by the device's status is not sent back, but its name
    // and URL are still read.
    if (!echoGuardRaised())
        link->sendStreamIndex(uint8_t(idx));
    // A newer choice within the delay restarts it, and only the latest slot
    // is read: the page shows the slot of each record that comes back, so
    // reading the earlier ones would turn the box back to them.
    chosenStreamSlot = uint8_t(idx);
    streamSlotReadTimer->start();
}

void onlyFun::setStreamSlotReadDelay(int ms)
{
    streamSlotReadTimer->setInterval(ms);
}

int onlyFun::streamSlotReadDelay() const
{
    return streamSlotReadTimer->interval();
}

bool onlyFun::streamSlotReadPending() const
{
    return streamSlotReadTimer->isActive();
}

void onlyFun::requestChosenStreamSlot()
{
    link->requestStreamSettings(chosenStreamSlot);
}

// ---------------------------------------------------------------------------
// POP positions, keyers, addresses, reset

void onlyFun::m_on_SendCMD_POP_H(int v)
{
    if (echoGuardRaised() || !popPositionEnabled)
        return;
    // Window 2 travels as the PIP position.
    if (popWindow == 1)
        link->sendPopHPosition(uint16_t(v));
    else if (popWindow == 2)
        link->sendPipHPosition(uint16_t(v));
}

void onlyFun::m_on_SendCMD_POP_V(int v)
{
    if (echoGuardRaised() || !popPositionEnabled)
        return;
    if (popWindow == 1)
        link->sendPopVPosition(uint16_t(v));
    else if (popWindow == 2)
        link->sendPipVPosition(uint16_t(v));
}

void onlyFun::m_on_SendCMD_KEY_Level(KeyKind kind, int level)
{
    if (echoGuardRaised())
        return;
    if (kind == KeyKind::Luma)
        link->sendLumaLevel(uint8_t(level));
    else if (kind == KeyKind::Chroma)
        link->sendChromaLevel(uint8_t(level));
}

void onlyFun::m_on_SendCMD_CHROMA_BK(KeyKind kind, int idx)
{
    if (!echoGuardRaised() && kind == KeyKind::Chroma)
        link->sendChromaBk(uint8_t(idx));
}

void onlyFun::m_on_SendCMD_SetIP(QString ip, QString mask, QString gateway,
                                 uint8_t static_dynamic)
{
    if (echoGuardRaised())
        return;
    const QVector<QByteArray> bytes = addressBytes({ip, mask, gateway});
    if (!bytes.isEmpty())
        link->setDeviceIp(bytes[0], bytes[1], bytes[2], static_dynamic, ip);
}

void onlyFun::m_on_SendCMD_SetIP_DNS(QString ip, QString mask, QString gateway, QString dns,
                                     uint8_t static_dynamic)
{
    if (echoGuardRaised())
        return;
    const QVector<QByteArray> bytes = addressBytes({ip, mask, gateway, dns});
    if (!bytes.isEmpty())
        link->setDeviceIp(bytes[0], bytes[1], bytes[2], bytes[3], static_dynamic, ip);
}

void onlyFun::m_on_SendCMD_Reset()
{
    link->sendReset();
    emit ExitSignals();
}

// ---------------------------------------------------------------------------
// Transition lever. Strokes run forward (0 -> 127) or in reverse (127 -> 0);
// each opens with position 1, reports its progress from its own start and
// ends with 128.

void onlyFun::m_on_SendCMD_VideoFader(int v)
{
    if (echoGuardRaised())
        return;
    const LeverStroke::Step step = lever.move(v, 0, LeverStroke::travelTop);
    emit m_on_Style_btnAuto(step.autoFace == LeverStroke::Face::Lit);
    for (const LeverStroke::Command &command : step.commands) {
        link->sendTbar(command.direction, command.position);
        // The direction light shows the reverse stroke; an end mark turns it.
        emit setlightStyle((command.direction == leverBackward) != (command.position == LeverStroke::endMark));
    }
    showLeverState();
}

void onlyFun::showLeverState()
{
    tbarTopReached = lever.swappedAtTop();
    tbarBottomReached = lever.swappedAtBottom();
    tbarReverse = lever.downMode();
    tbarForwardStarted = lever.upOpened();
    tbarReverseStarted = lever.downOpened();
}

// ---------------------------------------------------------------------------
// Effect buttons: 0 MIX, 1 FADE, 2..11 the effect groups

void onlyFun::m_on_SendCMD_TRANSITIONS(int idx)
{
    if (idx < 0 || idx >= 2 + transitionGroupCount)
        return;
    const int group = idx - 2;
    if (group >= 0) {
        // Models other than the 4K edition have codes for four groups only.
        const int code = lookupTransitionCode(currentModelId, group);
        if (code < 0)
            return;
        pressedGroupPattern = effectNumberInGroup(group, transitionPattern[group]);
        transitionCode = code;
    } else {
        pressedGroupPattern = 0;
        transitionCode = 0;
    }
    advance_Trans_Pattern(idx);
    link->sendTransition(uint8_t(idx), uint8_t(transitionCode));
}

void onlyFun::advance_Trans_Pattern(int idx)
{
    int value = 0;
    if (activePattern != pressedGroupPattern) {
        // Another group (or MIX/FADE) was active: show this group's number.
        value = pressedGroupPattern;
        activePattern = pressedGroupPattern;
    } else if (idx >= 2) {
        const int group = idx - 2;
        int next = activePattern + 1;
        if (next > transitionPatternRange[group].hi)
            next = transitionPatternRange[group].lo;
        activePattern = next;
        transitionPattern[group] = next;
        value = next;
    }
    emit Send_ICON_CURRENT_INDEX(uint8_t(idx), uint8_t(value));
}

// ---------------------------------------------------------------------------
// Updaters

void onlyFun::storeSourceIndex(int &index, uint8_t code) const
{
    if (!sourceTable)
        return;
    for (int position = 0; position < sourceCount; ++position) {
        if (sourceTable[position] == code) {
            index = position;
            return;
        }
    }
}

void onlyFun::update_SRC1_index(uint8_t code)
{
    storeSourceIndex(src1Index, code);
}

void onlyFun::update_SRC2_index(uint8_t code)
{
    storeSourceIndex(src2Index, code);
}

void onlyFun::update_SRC3_index(uint8_t code)
{
    storeSourceIndex(src3Index, code);
}

void onlyFun::update_Trans_Style(uint8_t trans, uint8_t wipe, uint8_t group0, uint8_t group1,
                                 uint8_t group2, uint8_t group3, uint8_t group4,
                                 uint8_t group5, uint8_t group6, uint8_t group7,
                                 uint8_t group8, uint8_t group9)
{
    // The device reports each number plus one. A number outside its group
    // (a 0 byte gives -1) is kept as the group's first, so the next press
    // steps from a number of the group. The signal carries the device's
    // bytes: the windows match the wipe byte against them, and their faces
    // fall back to the group's first themselves.
    const uint8_t groups[transitionGroupCount] = {group0, group1, group2, group3, group4,
                                                  group5, group6, group7, group8, group9};
    activePattern = int(wipe) - 1;
    for (int g = 0; g < transitionGroupCount; ++g)
        transitionPattern[g] = effectNumberInGroup(g, int(groups[g]) - 1);
    emit Send_Trans_Style(trans, wipe, group0, group1, group2, group3, group4, group5, group6,
                          group7, group8, group9);
}

void onlyFun::update_Function_Enable(uint8_t pip, uint8_t pop, uint8_t key1, uint8_t key2,
                                     uint8_t key3)
{
    const uint8_t reported[pictureFunctionCount] = {pip, pop, key1, key2, key3};
    uint8_t shown = 0;
    for (int i = 0; i < pictureFunctionCount; ++i) {
        if (deviceFlag(reported[i], &(this->*pictureFunctions[i].flag)) && reported[i] == 1)
            shown = uint8_t(i + 1);
    }
    emit set_Function_EnableSignals(shown, pip != 0, pop != 0, key1 != 0, key2 != 0,
                                    key3 != 0);
}

void onlyFun::update_POP_Window(uint8_t window)
{
    if (window == 1 || window == 2) {
        emit setWinText(QString::number(window));
        popWindowToggle = window == 2;
    }
    popWindow = window;
    refresh_POP_CUT_Window();
}

void onlyFun::update_POP_CUT(uint8_t state)
{
    popCutState = state;
    refresh_POP_CUT_Window();
}

void onlyFun::refresh_POP_CUT_Window()
{
    const bool enabled = popWindow > 1 || popCutState != 0;
    emit POP_CUT_WindowSignals(enabled);
    popPositionEnabled = enabled;
}

void onlyFun::update_CAMMENU_Style(uint8_t enable, uint8_t idx)
{
    deviceFlag(enable, &camMenuOn);
    emit set_CAMMENU_StyleSignals(enable, idx);
}

void onlyFun::update_HDR_ON_Enable(uint8_t on)
{
    // The device's state becomes the key's, so the next press sends the
    // inverse of what the face shows.
    if (deviceFlag(on, &hdrOn))
        emit setHDR_ON_EnableSignals(hdrOn);
}

void onlyFun::update_F7Widget(uint8_t idx)
{
    f7Index = idx;
    emit setF7Widget(idx, lumaOn, chromaOn);
}

void onlyFun::update_Rec_Pause_Stream(uint8_t rec, uint8_t recState, uint8_t stream)
{
    constexpr uint8_t recordStatePaused = 2;
    update_Rec(rec);
    update_Pause(rec == 1 && recState == recordStatePaused ? 1 : 0);
    update_Stream(stream);
}

void onlyFun::update_Rec(uint8_t on)
{
    if (!deviceFlag(on, &recOn))
        return;
    emit m_on_Style_btnRec_Signals(recOn);
    if (!recOn)
        pauseOn = false;
}

void onlyFun::update_Pause(uint8_t on)
{
    if (recOn && deviceFlag(on, &pauseOn))
        emit m_on_Style_btnPause_Signals(pauseOn);
}

void onlyFun::update_Stream(uint8_t on)
{
    if (deviceFlag(on, &streamOn))
        emit m_on_Style_btnStream_Signals(streamOn);
}

void onlyFun::update_AFV_MIX_Enable(uint8_t on)
{
    bool reported = false;
    if (!deviceFlag(on, &reported))
        return;
    emit AFV_MIX_Enable_Signals(reported);
    afvMixOn = reported;
}

void onlyFun::update_GROUP_Style(uint8_t on)
{
    if (deviceFlag(on, &camGroupOn))
        emit setGROUPStyleSignals(camGroupOn);
}

void onlyFun::update_aux_state(uint8_t on)
{
    if (deviceFlag(on, &auxOn))
        emit set_aux_state_signals(auxOn);
}

void onlyFun::update_TBar_State(uint8_t direction, uint8_t value)
{
    lever.followDevice(direction, value, 0, LeverStroke::travelTop);
    showLeverState();
}
