#pragma once
// onlyFun: the command hub of one hub-based control window.
//
// The window creates one hub with itself as parent and hands it to its pages.
// The hub owns the window's command link, turns widget events into commands
// (the m_on_SendCMD_ members), keeps the device-side state those members need
// (the update_ members write it from device replies), re-emits the link's
// replies under its own names, and watches the device with a heartbeat and an
// offline watchdog.
//
// Members marked "guarded" send nothing while the echo guard is raised
// (sendSuppressed non-zero, see echoguardscope.h). Connect members as
// member-function pointers; the meta-object declares signals only.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

#include "keykind.h"
#include "leverstroke.h"

class Estrin_workdata;
class HeartbeatWatchdog;
class QAbstractButton;
class QTimer;

class onlyFun : public QObject
{
    Q_OBJECT

public:
    explicit onlyFun(QObject *parent = nullptr);
    ~onlyFun() override;

    // Main target, stream-board ("His") target, then the full-state request.
    void setDeviceInfo(QString ip, uint8_t b4, uint8_t b5,
                       QString ip2, uint8_t b4b, uint8_t b5b);

    // Button-feedback wait, the program's one wait (guardedwait.h). For
    // clicks only, never on the way of a reply.
    static void waitMsec(int ms);

    // What the SET, SYNC. STATUS and EXIT keys of a title bar do (their
    // look is the title bar's, TopBarKeys).
    void initTopBar(QAbstractButton *setBtn, QAbstractButton *syncBtn, QAbstractButton *exitBtn);

    void setKeyPageName(QString name);

    // Dotted IPv4 text to four bytes; empty when the text has fewer than four
    // parts. Each part counts by its low 8 bits; a non-number counts as 0.
    static QByteArray ipStringToBytes(QString text);

    // ---- Plain forwarders (never guarded) ---------------------------------
    void m_on_SendCMD_CUT();
    void m_on_SendCMD_AUTO();
    void m_on_SendCMD_FTB();
    void m_on_SendCMD_STILL();
    void m_on_SendCMD_STILL_PGM();
    void m_on_SendCMD_STILL_PVW();
    void m_on_SendCMD_PGM(int idx);
    void m_on_SendCMD_PVW(int idx);
    void m_on_SendCMD_RATE(int idx);
    void m_on_SendCMD_MIXorAFV(int idx);
    void m_on_SendCMD_CAM(int idx);
    void m_on_SendCMD_CAM_1();
    void m_on_SendCMD_NUMBER_KEY(int digit);
    void m_on_SendCMD_NUMBER_CAM();
    void m_on_SendCMD_NUMBER_MON();
    void m_on_SendCMD_CH1();
    void m_on_SendCMD_CH2();
    void m_on_SendCMD_CH3();
    void m_on_SendCMD_MASTER();
    void m_on_SendCMD_MIC();
    void m_on_SendCMD_LINE();
    void m_on_SendCMD_F3();
    void m_on_SendCMD_COLORBAR_pressed();
    void m_on_SendCMD_COLORBAR_released();
    void m_on_SendCMD_Zadd_pressed();
    void m_on_SendCMD_Zadd_released();
    void m_on_SendCMD_Zsub_pressed();
    void m_on_SendCMD_Zsub_released();
    void m_on_SendCMD_FOCUS_INC_pressed();
    void m_on_SendCMD_FOCUS_INC_released();
    void m_on_SendCMD_FOCUS_DEC_pressed();
    void m_on_SendCMD_FOCUS_DEC_released();
    void m_on_SendCMD_Menu_pressed();
    void m_on_SendCMD_Menu_released();
    void m_on_SendCMD_Up_pressed();
    void m_on_SendCMD_Up_released();
    void m_on_SendCMD_Down_pressed();
    void m_on_SendCMD_Down_released();
    void m_on_SendCMD_Left_pressed();
    void m_on_SendCMD_Left_released();
    void m_on_SendCMD_Right_pressed();
    void m_on_SendCMD_Right_released();
    void m_on_SendCMD_Set_preset();
    void m_on_SendCMD_Set_preset_pressed();
    void m_on_SendCMD_Set_preset_released();
    void m_on_SendCMD_Goto_preset();
    void m_on_SendCMD_Goto_preset_pressed();
    void m_on_SendCMD_Goto_preset_released();
    void m_on_SendCMD_Clear_preset();
    void m_on_SendCMD_REC_SET_PRE();
    void m_on_SendCMD_REC_SET_NEXT();
    void m_on_SendCMD_REC_SET_PLAY_PAUSE();
    void m_on_SendCMD_ReadVersion();
    void m_on_SendCMD_DS();

    // ---- Plain forwarders (guarded) ---------------------------------------
    void m_on_SendCMD_FAN_mod(int idx);
    void m_on_SendCMD_FAN_speed(int v);
    void m_on_SendCMD_GPI1(int idx);
    void m_on_SendCMD_GPI2(int idx);
    void m_on_SendCMD_GPI3(int idx);
    void m_on_SendCMD_GPI4(int idx);
    void m_on_SendCMD_GPI5(int idx);
    void m_on_SendCMD_GPI6(int idx);
    void m_on_SendCMD_VideoQuality(int idx);
    void m_on_SendCMD_RtmpRate(int idx);
    void m_on_SendCMD_SET_STREAM_DATA(uint8_t index, uint8_t name_len, const char *name,
                                      uint16_t url_len, const char *rtmp_url);
    void m_on_SendCMD_AUDIO_PAGE(uint8_t item, uint8_t value);
    void m_on_SendCMD_CAM_Baud(int idx);
    void m_on_SendCMD_CAM_Protocol(int idx);
    void m_on_SendCMD_CAM_Rotation(int v);
    void m_on_SendCMD_CAM_ZoomKey(int idx);
    void m_on_SendCMD_PATTERN_Type(int v);
    void m_on_SendCMD_PATTERN_H_Position(int v);
    void m_on_SendCMD_PATTERN_V_Position(int v);
    void m_on_SendCMD_PATTERN_Size(int v);
    void m_on_SendCMD_PATTERN_H_Stretch(int v);
    void m_on_SendCMD_PATTERN_V_Stretch(int v);
    void m_on_SendCMD_PATTERN_Num(int v);
    void m_on_SendCMD_PIP_Size(int idx);
    void m_on_SendCMD_PIP_Border_Enable(int idx);
    void m_on_SendCMD_PIP_Border_Color(int idx);
    void m_on_SendCMD_PIP_Border_Width(int v);
    void m_on_SendCMD_PIP_H_Position(int v); // also nothing while pipRangeUpdating
    void m_on_SendCMD_PIP_V_Position(int v); // also nothing while pipRangeUpdating
    void m_on_SendCMD_POP_BORDER_COLOR(int idx);
    void m_on_SendCMD_POP_BORDER_WIDTH(int v);
    void m_on_SendCMD_Joystick(uint8_t x, uint8_t y);
    void m_on_SendCMD_AudioFader_CH3(int v);
    void m_on_SendCMD_AudioFader_MASTER(int v);

    // ---- Faders that keep a level, level steps ----------------------------
    void m_on_SendCMD_AudioFader_CH1(int v); // stores the level always, sends guarded
    void m_on_SendCMD_AudioFader_CH2(int v);
    void m_on_SendCMD_CH1_VolAdd(); // raise the guard while the slider follows
    void m_on_SendCMD_CH1_VolSub();
    void m_on_SendCMD_CH2_VolAdd();
    void m_on_SendCMD_CH2_VolSub();

    // ---- Code cycles ------------------------------------------------------
    void m_on_SendCMD_SRC1();
    void m_on_SendCMD_SRC2();
    void m_on_SendCMD_SRC3();
    void m_on_SendCMD_F1();              // guarded
    void m_on_SendCMD_PGM_OUT(int idx);  // guarded
    void m_on_SendCMD_HDR_CFG_Next();    // guarded
    void m_on_SendCMD_HDR_CFG(int idx);  // stores always, sends guarded

    // ---- Toggles ----------------------------------------------------------
    void m_on_SendCMD_AUX();
    void m_on_SendCMD_HDR_ON();
    void m_on_SendCMD_CAM_GROUP();
    void m_on_SendCMD_CAM_MENU();
    void m_on_SendCMD_MIXorAFV_Toggle();
    void m_on_SendCMD_Function(int idx); // 1 PIP, 2 POP, 3 LUMA, 4 CHROMA, 5 PATTERN
    void m_on_SendCMD_F7();
    void m_on_SendCMD_POP_WINDOW();        // guarded
    void m_on_SendCMD_POP_BORDER_ENABLE(); // guarded

    // ---- Recording and streaming (REC to USB: status request after a wait) -
    void m_on_SendCMD_REC();
    void m_on_SendCMD_Pause();
    void m_on_SendCMD_RTMP();
    void m_on_SendCMD_REC_SET_SSD();
    void m_on_SendCMD_REC_SET_USB();
    // Index guarded; the read request always, 100 ms after the last change.
    void m_on_SendCMD_SET_STREAM_INDEX(int idx);
    // For tests: the read's delay; a read that waits starts its delay anew,
    // and none starts when none waits. Read back, with whether a read waits.
    void setStreamSlotReadDelay(int ms);
    int streamSlotReadDelay() const;
    bool streamSlotReadPending() const;

    // ---- POP positions, keyers, addresses, reset (guarded but reset) ------
    void m_on_SendCMD_POP_H(int v);
    void m_on_SendCMD_POP_V(int v);
    void m_on_SendCMD_KEY_Level(KeyKind kind, int level);
    void m_on_SendCMD_CHROMA_BK(KeyKind kind, int idx);
    void m_on_SendCMD_SetIP(QString ip, QString mask, QString gateway, uint8_t static_dynamic);
    void m_on_SendCMD_SetIP_DNS(QString ip, QString mask, QString gateway, QString dns,
                                uint8_t static_dynamic);
    void m_on_SendCMD_Reset();

    // ---- Transition lever (guarded) and effect buttons ---------------------
    void m_on_SendCMD_VideoFader(int v); // lever 0..127
    void m_on_SendCMD_TRANSITIONS(int idx); // 0 MIX, 1 FADE, 2..11 effect groups

    // ---- Updaters: device state into the hub (send nothing) ---------------
    void update_SRC1_index(uint8_t code);
    void update_SRC2_index(uint8_t code);
    void update_SRC3_index(uint8_t code);
    void update_Trans_Style(uint8_t trans, uint8_t wipe,
                            uint8_t group0, uint8_t group1, uint8_t group2, uint8_t group3,
                            uint8_t group4, uint8_t group5, uint8_t group6, uint8_t group7,
                            uint8_t group8, uint8_t group9);
    void update_Function_Enable(uint8_t pip, uint8_t pop, uint8_t key1, uint8_t key2,
                                uint8_t key3);
    void update_POP_Window(uint8_t window);
    void update_POP_CUT(uint8_t state);
    void refresh_POP_CUT_Window();
    void update_CAMMENU_Style(uint8_t enable, uint8_t idx);
    void update_HDR_ON_Enable(uint8_t on);
    void update_F7Widget(uint8_t idx);
    void update_Rec_Pause_Stream(uint8_t rec, uint8_t recState, uint8_t stream);
    void update_Rec(uint8_t on);
    void update_Pause(uint8_t on);
    void update_Stream(uint8_t on);
    void update_AFV_MIX_Enable(uint8_t on);
    void update_GROUP_Style(uint8_t on);
    void update_aux_state(uint8_t on);
    void update_TBar_State(uint8_t direction, uint8_t value);

    // ---- State (read by windows, pages and tests) -------------------------
    Estrin_workdata *link = nullptr;
    int src1Index = 0;
    int src2Index = 0;
    int src3Index = 0;
    int sourceStep = 1;
    int sourceWrapIndex = 0;
    int sourceCount = 0;
    bool afvMixOn = false;
    // The lever machine's stroke state, copied out after every change.
    bool tbarTopReached = false;
    bool tbarBottomReached = false;
    bool tbarReverse = false;
    int tbarForwardStarted = 0;
    int tbarReverseStarted = 0;
    bool recOn = false;
    bool pauseOn = false;
    bool streamOn = false;
    bool pipOn = false;
    bool popOn = false;
    bool lumaOn = false;
    bool chromaOn = false;
    bool patternOn = false;
    bool auxOn = false;
    bool camMenuOn = false;
    int pressedGroupPattern = 0;
    int transitionCode = 0;
    int activePattern = 0;
    uint8_t popWindow = 1;
    uint8_t popCutState = 0;
    bool popWindowToggle = false;
    bool popPositionEnabled = false;
    bool popBorderOn = false;
    QString keyPageName;
    bool hdrOn = false;
    uint8_t hdrCfgValue = 1;
    uint8_t ch1Level = 0;
    uint8_t ch2Level = 0;
    HeartbeatWatchdog *watchdog = nullptr;
    QTimer *heartbeatTimer = nullptr; // the watchdog's
    QTimer *watchdogTimer = nullptr;  // the watchdog's
    bool deviceAlive = false;
    const int *sourceTable = nullptr;
    bool camGroupOn = false;
    uint8_t f7Index = 0;

signals:
    void getDateSignals(QByteArray by);
    void getTXSliderDateSignals(QByteArray by);
    void getPOPWinStateSignals(QByteArray by);
    void getDevVersionStateSignals(QByteArray by);
    void AFV_MIX_Enable_Signals(bool bl);
    void m_on_Style_btnAuto(bool bl);
    void m_on_Style_btnStream_Signals(bool bl);
    void m_on_Style_btnRec_Signals(bool bl);
    void m_on_Style_btnPause_Signals(bool bl);
    void set_Function_EnableSignals(uint8_t idx, bool pip_e, bool pop_e, bool key1_e,
                                    bool key2_e, bool key3_e);
    void set_CAMMENU_StyleSignals(uint8_t Enable, uint8_t idx);
    void Send_ICON_CURRENT_INDEX(uint8_t idx, uint8_t value);
    void Send_Trans_Style(uint8_t Trans, uint8_t wipe,
                          uint8_t Group0, uint8_t Group1, uint8_t Group2, uint8_t Group3,
                          uint8_t Group4, uint8_t Group5, uint8_t Group6, uint8_t Group7,
                          uint8_t Group8, uint8_t Group9);
    void POP_CUT_WindowSignals(bool bl);
    void setWinText(QString str);
    void setWinBorderText(QString str);
    void setHDR_ON_EnableSignals(bool bl);
    void ExitSignals();
    void setSlider1Vol(uint8_t);
    void setSlider2Vol(uint8_t);
    void setGROUPStyleSignals(bool bl);
    void set_aux_state_signals(bool bl);
    void setF7Widget(uint8_t idx, bool state1, bool state2);
    void setlightStyle(bool bl);
    void getStreamData(QByteArray data);

private:
    void initWorkdataAndTimers();
    // When the link could not have port 7000, tells the operator in one
    // "Warning" box, once the window that owns the hub is up (not from inside
    // its construction). No box comes when the hub is gone by then.
    void warnWhenCommandPortTaken();
    void initModelData();
    void m_on_SendCMD_HEART();
    void onWatchdogTimeout();
    void onHeartReply();
    void requestChosenStreamSlot();
    // The stroke state above, as the lever machine has it after a change.
    void showLeverState();
    void advance_Trans_Pattern(int idx);
    template <typename... Params, typename... Args>
    void sendGuarded(void (Estrin_workdata::*send)(Params...), Args... args);
    void stepVolume(uint8_t &level, int delta, uint8_t channel,
                    void (onlyFun::*notify)(uint8_t));
    void cycleSource(int &index, void (Estrin_workdata::*send)(uint8_t));
    void storeSourceIndex(int &index, uint8_t code) const;
    void waitThenRequestFullState();

    LeverStroke lever{LeverStroke::Kind::Opened};
    QTimer *streamSlotReadTimer = nullptr; // single shot: the chosen slot's read request
    uint8_t chosenStreamSlot = 0;
};
