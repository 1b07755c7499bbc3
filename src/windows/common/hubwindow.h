#pragma once
// HubWindow: the frame of every control window that drives its switcher
// through a command hub (onlyFun): the edition windows and the hub model
// windows.
//
// It owns the hub and the settings pages, the button groups and the faces,
// runs the press feedback of every key (pressfeedback.h), blinks FTB, opens
// the menu page and takes its way back, holds back its own deletion while
// one of its slots waits, and reads the four kinds of device reply. Each
// family describes its windows (a Description each, with the window's
// Tables) and builds them from the blocks below in one order; the rows
// every window shares are here and apply where the window's form has their
// widget. What a window does that no row says, it does in the few virtual
// functions.

#include <QButtonGroup>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "blink.h"
#include "buttonface.h"
#include "facerow.h"
#include "pressfeedback.h"
#include "rows.h"
#include "statusframe.h"
#include "statustrailer.h"

class AUDIO_PAGE;
class CAM_PAGE;
class DeletionDeferral;
class KEY_PAGE;
struct LeverReply;
class MainMenu;
class PATTERN_PAGE;
class PIP_PAGE;
class POP_PAGE;
class QAbstractButton;
class QSlider;
class SOURCE_PAGE;
class onlyFun;

class HubWindow : public QWidget
{
    Q_OBJECT

public:
    // The pages a window creates, all handed the hub.
    struct PageSet {
        QWidget *parent;        // nullptr: each page a window of its own
        const char *lumaName;   // the two keyer pages' names
        const char *chromaName;
        bool audio;             // with an audio page
        bool source;            // with a source page
    };

    // Which status steps a window applies beyond the common ones.
    enum class TrailerRule { Never, Always, ForModel };
    // Read: bit 0 of 110 to the hub, 110 >> 1 and 109 to the menu page.
    enum class HdrAndMic { Skipped, Read };
    struct ReaderProfile {
        HdrAndMic hdrAndMic;
        TrailerRule trailer;
        int trailerModel = 0;   // ForModel: only while currentModelId is this
    };

    // A window's own rows: faces, keys and groups beyond the shared ones
    // (a window's row for a key and signal, or for a group, replaces the
    // shared one), and its transition buttons.
    struct Tables {
        Rows<FaceRow> faces = {};
        Rows<KeyPress> keys = {};
        Rows<GroupPress> groups = {};
        Rows<ButtonId> transitions = {}; // empty: MIX, FADE, btnGroup1..N
    };

    // A widget given a sheet of its own, not a face.
    struct WidgetSheet {
        const char *object;
        const char *sheet;
    };

    // The keys that show the hub's recording, pause and streaming states.
    struct RecordingKeys {
        const char *rec = nullptr; // nullptr: the window shows none of them
        const char *pause = nullptr;
        const char *stream = nullptr;
    };

    ~HubWindow() override;

    // Hands the switcher's address to the hub (which then asks for the full
    // state) and the IP text to the menu page; the window keeps none of it.
    void setDeviceInfo(QString ip, uint8_t addr0, uint8_t addr1, QString ip2, uint8_t addr2_0,
                       uint8_t addr2_1);

    // ---- faces ----------------------------------------------------------------
    void showFace(const QString &object, bool lit);
    // Lights the button of that id, every other button of the group idle;
    // an id that names no button leaves the whole group idle.
    void showGroupChoice(QButtonGroup *group, int id);
    void setPGMStyle(uint8_t idx);
    // Virtual: a window may light its preview key with a face of its own.
    virtual void setPVWStyle(uint8_t idx);
    void setRateStyle(uint8_t idx);
    void setCutStyle(bool lit);
    void setAutoStyle(bool lit);
    void setFTBStyle(bool lit);
    void setStillStyle(bool lit);
    void resetTransFaces();

    // 1 starts the blink, 0 stops it; other values change nothing.
    void setFTBState(uint8_t state);
    // For tests: the period of every blink of the window; a running blink
    // starts anew on it, a stopped one stays stopped.
    virtual void setBlinkPeriod(int ms);
    // 0 off, 1 on; other values change nothing.
    void setStillState(uint8_t state);

    // The hub's transition-button signal: idx 0 MIX, 1 FADE, 2.. effect groups.
    void setIconCurrentIndex(uint8_t idx, uint8_t value);
    // The hub's transition-state signal: stores each group byte minus one,
    // then lights MIX for Trans 1, FADE for 2 and the wipe's button for 4 and 8.
    void setTransStyle(uint8_t Trans, uint8_t wipe, uint8_t Group0, uint8_t Group1,
                       uint8_t Group2, uint8_t Group3, uint8_t Group4, uint8_t Group5,
                       uint8_t Group6, uint8_t Group7, uint8_t Group8, uint8_t Group9);
    // The hub's AUTO signal: the AUTO face, and where the window says so
    // CUT and AUTO usable only with the lever at an end.
    void autoFaceHandler(bool bl);
    // Shows or closes a settings page, only when that changes it.
    static void setPageOpen(QWidget *page, bool open);

    // The audio-mode pair (AFV, MIX): 0 AFV, 1 MIX lit (the source keys
    // usable in MIX only); other values leave both idle and the source keys
    // as they are.
    void setBtnAFVorMIXStyle(uint8_t idx);
    // true: REC lit and PAUSE usable; false: REC and PAUSE idle, PAUSE
    // unusable. REC and STREAM keep their enabled state. A window that shows
    // no recording keys changes nothing.
    void set_Rec_Enable(bool bl);
    void setPauseStyle(bool bl);
    void setStreamStyle(bool bl);

    // ---- face steps of the keys every window has (run by the press rows) ----
    void on_btn_ftb_clicked();
    void on_btn_still_clicked();
    // The rows' selectors of the PGM, PVW, RATE and AFV/MIX groups.
    void m_on_btnGrp_PGM_clicked(uint8_t idx);
    void m_on_btnGrp_PVW_clicked(uint8_t idx);
    void m_on_btnGrp_Rate_clicked(uint8_t idx);
    void m_on_btnGrp_AFVorMix_clicked(uint8_t idx);

    // ---- readers of the short replies ------------------------------------------
    void getTXSliderDate(QByteArray by);
    void getPOPWinState(QByteArray by);
    void getDevVersionState(QByteArray by);

    // ---- members the pages, the device list and the tests reach -------------
    onlyFun *hub = nullptr;
    // Built with the window: keys and the hub read what the pages take from
    // every status (the menu page's output format and HDR configuration).
    PIP_PAGE *pipPage = nullptr;
    POP_PAGE *popPage = nullptr;
    KEY_PAGE *lumaKeyPage = nullptr;
    KEY_PAGE *chromaKeyPage = nullptr;
    PATTERN_PAGE *patternPage = nullptr;
    CAM_PAGE *camPage = nullptr;
    AUDIO_PAGE *audioPage = nullptr;
    MainMenu *mainMenu = nullptr;
    SOURCE_PAGE *sourcePage = nullptr;
    QButtonGroup *transGroup = nullptr;
    QButtonGroup *pgmGroup = nullptr;
    QButtonGroup *pvwGroup = nullptr;
    QButtonGroup *rateGroup = nullptr;
    QButtonGroup *camGroup = nullptr;
    QButtonGroup *functionGroup = nullptr;
    QButtonGroup *afvMixGroup = nullptr; // where the form has the pair
    Blink ftbBlink;
    bool stillOn = false;
    // The last reply any of the four readers took, of whatever kind, in the
    // status block's layout.
    StatusFrame lastReply;
    StatusTrailer trailer;  // the last trailer applied

signals:
    void ExitSignals();
    void show_mic_cfg(bool Enable);
    void show_lnge_cfg(bool Enable);

public slots:
    void m_on_timerour_FTB();
    void on_btnSet_clicked();
    void getDate(QByteArray by);
    // Shows the function idx names (1 PIP, 2 POP, 3 KEY1, 4 KEY2, 5 KEY3)
    // and its page when its flag is on and the window has its key; the
    // other keys' functions idle and their pages closed. Pages of functions
    // the window has no key for are left alone.
    // A window whose keys name the functions otherwise says so here.
    virtual void set_Function_Enable(uint8_t idx, bool pip_e, bool pop_e, bool key1_e,
                                     bool key2_e, bool key3_e);
    // The menu page's way back, taken by every window: one whose page took
    // its place closes the page and shows itself again in the middle of the
    // screen; one the page lies over leaves the page as it is.
    void do_btnBack_clicked();

protected:
    HubWindow(QWidget *parent, Qt::WindowFlags flags, const ReaderProfile &profile);

    // ---- building blocks ------------------------------------------------------
    // The hub (child of the window), then the pages in the order of PageSet.
    void createPages(const PageSet &pages);
    // The row's face, its sheets drawn in the window's scheme.
    void addFace(const FaceRow &row, const FaceScheme &scheme);
    void showIdle(const QStringList &objects);
    void setSheets(Rows<WidgetSheet> sheets);
    // Whether the window's form has a widget of that name.
    bool has(const char *object) const;
    QButtonGroup *makeGroup(Rows<ButtonId> members);
    // The groups every window has: the transition buttons (the rows given,
    // or MIX 0, FADE 1 and btnGroup1..N as 2..N + 1), the PGM and PVW rows
    // (inputs 1..N as their numbers, then BAR as 9 where the rows end with
    // it), RATE, the function keys the form has, and the AFV/MIX pair where
    // it has one.
    void makeGroups(Rows<ButtonId> transitions, int effectGroups, int inputs, bool bar);
    // Each key's and group's signal connected once: the rows every window
    // has and those of the window's family, each where the window has its
    // key or group and has no row of its own for the same key and signal or
    // the same group; then the window's own rows.
    void connectPresses(Rows<KeyPress> familyKeys, Rows<GroupPress> familyGroups, const Tables &own);
    // Each fader and the lever the form has, to the hub; where the window
    // has volume keys, the hub's levels back to the CH1 and CH2 faders.
    void connectSliders();
    // The hub's REC and PAUSE style signals to their keys, and STREAM's
    // where the window has the key.
    void connectRecordingFaces(const RecordingKeys &keys);
    // The hub's transition, function and AUTO signals.
    void connectTransitionsAndFunctions();
    // The hub's signals the window alone takes (HDR, AUX, the F7 keyer ...).
    virtual void connectOwnSignals() {}
    // The four readers and the hub's ExitSignals, the last connections made.
    void connectRepliesAndExit();

    QAbstractButton *button(const QString &object) const;
    // Found by name the first time, then remembered: the readers set the
    // faders and the lever on every status.
    QSlider *slider(const QString &object) const;

    // ---- what a window does itself -------------------------------------------
    // The effect button (its transition id) that the transition state's wipe
    // byte names: the first group whose byte equals it; -1 for none.
    virtual int wipeButton(uint8_t wipe, const uint8_t groups[10]) const;
    // A lever reply, already in lastReply; the guard is raised.
    virtual void applyLever(const LeverReply &reply) = 0;
    // The full status's bytes that not every window reads alike, each at its
    // place in the order.
    virtual void applyBuses(const StatusFrame &s);         // 18, 19
    enum class Channel { Ch1, Ch2, Master };
    virtual void applyChannelOn(Channel, uint8_t) {}       // 21, 24, 27
    // The window's own audio keys, after the faders (the 4K mute key).
    virtual void applyAudioKeys(const StatusFrame &) {}
    // The window's own toggle keys, after STILL and RATE.
    virtual void applyKeyStates(const StatusFrame &) {}
    // The bytes the window alone reads, after the audio page and before the
    // trailer (CH3, presets, the camera group, storage, the F7 keyer).
    virtual void applyOwnBytes(const StatusFrame &) {}

    // 1 starts the key's blink, 0 stops it with the key idle; other values
    // change nothing.
    void setBlinkState(Blink &blink, const QString &key, uint8_t state);

    // Waits while events are handled, the window held back from deletion
    // meanwhile. False when the window is gone or on its way out after the
    // wait: the caller must then do nothing more.
    bool holdFor(int ms);

    // CUT and AUTO locked while the lever is between its ends.
    bool autoLocksCutAndAuto = true;
    // The key that shows the STILL state.
    QString stillKey = QStringLiteral("btn_still");
    // SET closes the menu page when it is the active window and shows it
    // otherwise; with this set, the page takes the window's place in the
    // middle of the screen, and the window comes back whichever way the
    // page is left.
    bool menuPageReplacesWindow = false;
    // The lever reply written to the link's log before it is applied.
    bool leverReplyLogged = false;
    DeletionDeferral *deletionDeferral;

private:
    void connectKey(const KeyPress *row);
    void runKey(const KeyPress &row);
    void runGroup(const GroupPress &row, int id);
    // Lit face, wait, the face step, idle face (or the face step alone).
    // False when the window is gone or on its way out after the wait: the
    // row must then do nothing more.
    bool runFace(const QString &key, int pulseMs, FaceStep face);
    // A group's face step, which may hold a face for a while; false as for
    // runFace.
    bool runSelect(SelectStep face, int id);
    QButtonGroup *makeBusGroup(const char *bus, int inputs, bool bar);
    QWidget *functionPage(int id) const;

    void applyFullStatus(const StatusFrame &s);
    void applyAudioMode(uint8_t mode);
    void applyTransitionsAndPip(const StatusFrame &s);
    void applyPipPage(const StatusFrame &s);
    void applyPopAndKeys(const StatusFrame &s);
    void applyPattern(const StatusFrame &s);
    void applyCamera(const StatusFrame &s);
    void applyCamPage(const StatusFrame &s);
    void applyMenu(const StatusFrame &s);
    void applyHdrAndMic(const StatusFrame &s);
    void applyAudioPage(const StatusFrame &s);
    void applyTrailer(const StatusFrame &s);
    bool trailerApplies() const;

    const ReaderProfile profile;
    QHash<QString, ButtonFace> faces;
    mutable QHash<QString, QSlider *> sliders;
    // The rows the keys and groups run, held while the window lives.
    std::vector<KeyPress> keyRows;
    std::vector<GroupPress> groupRows;
    RecordingKeys recordingKeys;
    QAbstractButton *pauseKey = nullptr;
};
