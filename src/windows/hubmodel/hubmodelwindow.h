#pragma once
// HubModelWindow: what the six hub model windows (Lornak, Mavrel, Nolvix,
// Orvane, Estrin, Garvik) share on top of the hub window frame.
//
// Their faces are images followed by one of the four frame-style texts the
// hub hands out; their keyer pages are "LUMA" and "CHROMA", all pages
// without a parent; SET only shows or closes the menu page; they have
// channel on/off keys, a camera block, one AFV/MIX toggle key and the lever
// reader of their own; where a window has them, MIC CFG and LINE CFG open
// the audio page and REC, PAUSE and STREAM show what the hub signals. The
// forms share their widgets' object names, so all of it works by name.
//
// The frame holds the face, key and group rows the windows share; each one
// applies where the window's form has its widget. A window describes itself
// once (Description): its own rows and its overrides of the shared ones,
// its reader profile and named options. build() makes the whole window from
// it, in one order; the window's virtual functions do what is its own.

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "facerow.h"
#include "hubwindow.h"

class HubModelWindow : public HubWindow
{
    Q_OBJECT
    friend class HubModelProbe;

protected:
    // What a window has beyond what every one has.
    enum Option : unsigned {
        AudioPage = 1u << 0,       // an audio page
        YellowFrames = 1u << 1,    // lit faces in the yellow frame style
        AutoFaceOnly = 1u << 2,    // the hub's AUTO signal sets only the AUTO face
        AfvMixToggle = 1u << 3,    // one AFV/MIX key, and the camera menu
        RecordingFaces = 1u << 4,  // REC, PAUSE (and STREAM) show the hub's signals
        Keypad = 1u << 5,          // btn_0..btn_9
        ColourBar = 1u << 6,       // the bus rows end with BAR
        CamPageWithoutZoom = 1u << 7, // the camera page without its zoom row
    };

    struct Panel {
        int inputs = 0;                 // btn_pgm_1.. and btn_pvw_1..
        int leverTicks = 0;             // 0: the lever gets none
        const char *joystick = nullptr; // the joystick widget; nullptr: none
        const char *stillKey = nullptr; // the key that shows STILL; nullptr: btn_still
    };
    struct Cameras {
        Rows<ButtonId> group = {}; // empty: no camera group
        // Beyond the group's, the zoom and focus keys and the keypad: the
        // keys the camera menu makes usable. Without a group they start
        // usable.
        Rows<const char *> keys = {};
        // The camera menu's cameras, when it has more than the group's keys:
        // those beyond light the keys again from the first.
        int menuCameras = 0;
    };
    struct Look {
        Rows<const char *> framedBoxes = {};
        Rows<const char *> bareBoxes = {};
        Rows<const char *> whiteLabels = {}; // empty: the two bus labels
        Rows<WidgetSheet> sheets = {};
        // The window's own sheet, its background then filled; nullptr: the
        // form's.
        const char *windowSheet = nullptr;
    };
    struct Description {
        Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint;
        ReaderProfile reader = {HdrAndMic::Skipped, TrailerRule::Never};
        unsigned options = 0;
        Panel panel;
        Tables tables;
        Cameras cameras;
        Look look;
    };

    HubModelWindow(QWidget *parent, const Description &description);

    // The whole window, once its form is built.
    void build();

    // ---- what a window builds itself ----------------------------------------------
    // Faces the rows cannot say, bound before all faces are shown idle.
    virtual void addOwnFaces() {}
    // What the model in use has of the window's keys, once the faces are
    // shown idle: a key the model lacks shows blank or is unusable.
    virtual void adaptToModel() {}

    // ---- faces ------------------------------------------------------------------
    void addFaces(Rows<FaceRow> rows);
    // The yellow face of PVW key `input` (1..12) on its own.
    ButtonFace yellowPreviewFace(int input) const;

    // ---- face steps of the keys (run by the press rows) ------------------------
    void on_btn_ch1_clicked();
    void on_btn_ch2_clicked();
    void on_btn_ch3_clicked();
    void on_btn_master_clicked();
    void on_btn_z_add_pressed();
    void on_btn_z_add_released();
    void on_btn_z_sub_pressed();
    void on_btn_z_sub_released();
    void on_btn_focus_add_pressed();
    void on_btn_focus_add_released();
    void on_btn_focus_sub_pressed();
    void on_btn_focus_sub_released();
    void m_on_btnGrp_Cam_clicked(uint8_t idx);
    // All keypad keys idle, digit idx lit for 300 ms, all idle again; the
    // hub's number-key command follows in the press row.
    void m_on_btnGrp_Cal_clicked(uint8_t idx);
    // The audio page shown with the mic controls usable and the line
    // controls not, or the reverse.
    void on_btn_mic_cfg_clicked();
    void on_btn_lnge_cfg_clicked();

    // ---- status setters: 0 off, 1 on, other values ignored --------------------
    void setCh1State(uint8_t state);
    void setCh2State(uint8_t state);
    void setCh3State(uint8_t state);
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
    void resetKeypadFaces();
    // The keys that show the hub's recording states, where a window has them.
    static const RecordingKeys recordingKeyNames;
    // Status bytes 111 (CH3 on), 112 (its source) and 113 (its fader).
    void applyCh3(const StatusFrame &s);

    void applyChannelOn(Channel channel, uint8_t state) override;
    void applyLever(const LeverReply &reply) override;

    FaceScheme faceScheme;
    QButtonGroup *keypadGroup = nullptr;
    bool ch1On = false;
    bool ch2On = false;
    bool ch3On = false;
    bool masterOn = false;

private:
    static Rows<KeyPress> sharedKeys();
    static Rows<GroupPress> sharedGroups();
    void bindFace(const FaceRow &row);
    void createPagesAndStyles();
    void bindFaces();
    void showFacesIdle();
    void setupWindow();
    void buildGroups();
    void initAudioSliders();
    void initTBar();
    void initCameraKeys();
    // The camera key that the camera menu's camera number lights.
    uint8_t menuCamera(uint8_t idx) const;
    void connectAll();
    void connectAudioConfigPage();

    void toggle(bool &on, const char *object);
    void setOnState(bool &on, const char *object, uint8_t state);
    void runAudioConfigKey(bool mic);
    // Resolved once: the replies make them usable or not again and again.
    QVector<QAbstractButton *> buttons(const QStringList &objects) const;

    const Description description;
    QStringList faceObjects; // in the order they were bound
    QVector<QAbstractButton *> cameraKeys;
    QVector<QAbstractButton *> audioKeys;
};
