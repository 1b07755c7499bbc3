#pragma once
// HubModelWindow: what the six hub model windows (Lornak, Mavrel, Nolvix,
// Orvane, Estrin, Garvik) share on top of the hub window frame.
//
// Their faces are an image rule followed by one of the four frame-style
// texts the hub hands out; their keyer pages are "LUMA" and "CHROMA", all
// pages without a parent; SET only shows or closes the menu page; they have
// channel on/off keys, a camera block, one AFV/MIX toggle key and the lever
// reader of their own; where a window has them, MIC CFG and LINE CFG open
// the audio page and REC, PAUSE and STREAM show what the hub signals. The
// forms share their widgets' object names, so all of it works by name. A
// window calls the building blocks in its own order and hands over its
// tables.

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "hubwindow.h"

class HubModelWindow : public HubWindow
{
    Q_OBJECT

public:
    // The frame-style text a lit face ends with; idle faces end with white.
    enum class FaceStyle { White, Green, Red, Yellow };
    // One line of a window's face table, the image rules as the window
    // spells them.
    struct FaceRule {
        const char *object;
        const char *idleRule;
        const char *litRule;
        FaceStyle lit;
        int effectGroup; // 1..10: the rules hold "%1" for the effect number
    };

    // ---- face steps of the keys (run by the press rows) ------------------------
    void on_btn_ch1_clicked();
    void on_btn_ch2_clicked();
    void on_btn_master_clicked();
    void on_btn_z_add_pressed();
    void on_btn_z_add_released();
    void on_btn_z_sub_pressed();
    void on_btn_z_sub_released();
    void m_on_btnGrp_Cam_clicked(uint8_t idx);
    void on_btn_focus_add_pressed();
    void on_btn_focus_add_released();
    void on_btn_focus_sub_pressed();
    void on_btn_focus_sub_released();

    // ---- status setters: 0 off, 1 on, other values ignored --------------------
    void setCh1State(uint8_t state);
    void setCh2State(uint8_t state);
    void setMasterState(uint8_t state);

    // All camera faces idle, then camera idx lit (a window without camera
    // keys has nothing to light).
    void setCamStyle(uint8_t idx);
    // The hub's camera-menu signal: Enable 1 lights CAM MENU and camera idx,
    // makes the camera keys usable and shows the camera page; 0 the reverse.
    void setCamMenuStyle(uint8_t Enable, uint8_t idx);
    // Virtual: a window may do more when its camera keys go unusable.
    virtual void setCameraKeysEnabled(bool b);
    // The hub's AFV/MIX signal: true MIX (audio keys usable), false AFV; the
    // channel keys go off either way.
    void setAfvMixEnable(bool bl);

    QString whiteStyle;
    QString redStyle;
    QString greenStyle;
    QString yellowStyle;
    bool ch1On = false;
    bool ch2On = false;
    bool masterOn = false;

    // ---- third audio channel (the windows with CH3, SRC3 and a third fader) ----
    void on_btn_ch3_clicked();
    void setCh3State(uint8_t state);
    bool ch3On = false;

    // ---- keypad (btn_0..btn_9, id the digit) ------------------------------------
    // All keypad keys idle, digit idx lit for 300 ms, all idle again; the
    // hub's number-key command follows in the press row.
    void m_on_btnGrp_Cal_clicked(uint8_t idx);
    void resetKeypadFaces();
    QButtonGroup *keypadGroup = nullptr;

    // ---- recording, pause and streaming faces (the hub's style signals) ---
    // true: REC lit and PAUSE usable; false: REC and PAUSE idle, PAUSE
    // unusable. REC and STREAM keep their enabled state.
    void set_Rec_Enable(bool bl);
    void setPauseStyle(bool bl);
    void setStreamStyle(bool bl);

    // ---- MIC CFG and LINE CFG (the step after the key's flash) ---------------
    // The audio page shown with the mic controls usable and the line
    // controls not, or the reverse.
    void on_btn_mic_cfg_clicked();
    void on_btn_lnge_cfg_clicked();

protected:
    HubModelWindow(QWidget *parent, Qt::WindowFlags flags, const ReaderProfile &profile);

    // ---- building blocks, called in the window's own order ----------------------
    // The hub and the pages (an audio page where the window has one); then
    // the hub for the joystick of that object name, when there is one.
    void createPages(bool withAudioPage, const char *joystick);
    // The FTB timer, the bottom bar, the frame styles, then the face table.
    void initTimersAndStyles(bool withYellow, const FaceRule *faces, int count);
    // More faces, once the frame styles are there.
    void addFaces(const FaceRule *faces, int count);
    // Title, the bus labels' and group boxes' sheets.
    void setupWindow(const QStringList &whiteLabels, const QStringList &framedBoxes,
                     const QStringList &bareBoxes);
    void initRowGroups(const ButtonId *pgmRow, int pgmCount, const ButtonId *pvwRow, int pvwCount);
    void initAudioSliders(const QStringList &faders);
    // tickInterval 0: the lever gets none.
    void initTBar(int tickInterval);
    void initRateGroup();
    // The camera keys (those the camera menu makes usable) disabled.
    void initCamGroup(const ButtonId *cameras, int count, const QStringList &cameraKeys);
    // The keys the camera menu makes usable, left as they are.
    void setCameraKeys(const QStringList &keys);
    // The keys AFV/MIX makes usable in MIX.
    void setAudioKeys(const QStringList &keys);
    // The keypad group, all its keys idle.
    void initKeypadGroup(const ButtonId *keys, int count);
    // The hub's AFV/MIX and camera-menu signals.
    void connectAudioModeAndCamera();
    // The hub's REC and PAUSE style signals, and STREAM's where the window
    // shows it.
    void connectRecordingFaces(bool withStream);
    // Status bytes 111 (CH3 on), 112 (its source) and 113 (its fader).
    void applyCh3(const StatusFrame &s);
    // The camera key that the camera menu's camera number lights.
    virtual uint8_t menuCamera(uint8_t idx) const { return idx; }
    // A face that never changes: the rule with the idle frame style, set once.
    void setFixedFace(const char *object, const char *rule);
    // The window's show_lnge_cfg and show_mic_cfg to the audio page's two
    // control sets.
    void connectAudioConfigPage();

    void applyChannelOn(Channel channel, uint8_t state) override;
    void applyLever(const QByteArray &reply) override;

private:
    QString styleText(FaceStyle style) const;
    void toggle(bool &on, const char *object);
    void setOnState(bool &on, const char *object, uint8_t state);
    void runAudioConfigKey(bool mic);

    // Resolved once: the replies make them usable or not again and again.
    QVector<QAbstractButton *> buttons(const QStringList &objects) const;
    QVector<QAbstractButton *> cameraKeys;
    QVector<QAbstractButton *> audioKeys;
    QAbstractButton *pauseKey = nullptr;
};
