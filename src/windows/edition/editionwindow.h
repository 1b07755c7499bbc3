#pragma once
// What the two edition windows (Kestiv, Dravon_NEW) share: the hub and the
// settings pages, the button groups, the face model and its setters, the
// press feedback, the FTB blink, menu navigation and the reply readers.
//
// Each window keeps its own form, its face table, its declared slots (the
// meta-object of each window lists them in its own order) and the few steps
// that really differ: its faces at construction, its connection list, its
// transition pick and the order of its status reader, which calls the shared
// apply steps below.

#include <QButtonGroup>
#include <QByteArray>
#include <QHash>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "audio_page.h"
#include "deletiondeferral.h"
#include "face.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "statusframe.h"
#include "statustrailer.h"

class CAM_PAGE;
class KEY_PAGE;
class PATTERN_PAGE;
class PIP_PAGE;
class POP_PAGE;
class QSlider;
class SOURCE_PAGE;

// The constants that tell the two windows' looks apart.
struct EditionWindowLook {
    const char *folder;       // "4k" or "Kel"
    const char *grooveFile;   // fader and lever groove in <folder>/default
    const char *title;        // window title
    const FaceSpec *faces;    // the window's face table
    int faceCount;
    int effectGroupCount;     // effect-group buttons btnGroup1..N
};

// Object name and button-group id of one button.
struct GroupMember {
    const char *object;
    int id;
};

class EditionWindow : public QWidget
{
public:
    // Hands the switcher's address to the hub (which then asks for the full
    // state) and the IP text to the menu page; the window keeps none of it.
    void setDeviceInfo(QString ip, uint8_t addr0, uint8_t addr1, QString ip2, uint8_t addr2_0,
                       uint8_t addr2_1);

    // ---- faces --------------------------------------------------------------
    void setF1Style(bool lit);
    void setF2Style(bool lit);
    void setF3Style(bool lit);
    void setF4Style(bool lit);
    void setF5Style(bool lit);
    void setF6Style(bool lit);
    void setF7Style(bool lit);
    void setF8Style(bool lit);
    void setCutStyle(bool lit);
    void setAutoStyle(bool lit);
    void setFTBStyle(bool lit);
    void setPIPStyle(bool lit);
    void setStillStyle(bool lit);
    void setSrc1Style(bool lit);
    void setSrc2Style(bool lit);
    void setCh1VolAddStyle(bool lit);
    void setCh1VolSubStyle(bool lit);
    void setCh2VolAddStyle(bool lit);
    void setCh2VolSubStyle(bool lit);
    void setLightUPStyle(bool lit);
    void setLightDownStyle(bool lit);

    void clearPGMStyle();
    void clearPVWStyle();
    void clearRateStyle();
    void clearAFVorMIXStyle();
    void clearTransStyle();
    // Light the button of that id after clearing its row; unknown ids leave
    // the row idle.
    void setPGMStyle(uint8_t idx);
    void setPVWStyle(uint8_t idx);
    void setRateStyle(uint8_t idx);

    // 1 starts the blink, 0 stops it; other values change nothing.
    void setFTBState(uint8_t state);
    // 0 off, 1 on; other values change nothing.
    void setStillState(uint8_t state);

    // The hub's transition-button signal: idx 0 MIX, 1 FADE, 2.. effect groups.
    void setIconCurrentIndex(uint8_t idx, uint8_t value);

    // ---- readers of the short replies ----------------------------------------
    void getTXSliderDate(QByteArray by);
    void getPOPWinState(QByteArray by);
    void getDevVersionState(QByteArray by);

    // ---- members the pages, the device list and the tests reach -------------
    onlyFun *fun = nullptr;
    PIP_PAGE *pipPage = nullptr;
    POP_PAGE *popPage = nullptr;
    KEY_PAGE *lumaKeyPage = nullptr;
    KEY_PAGE *chromaKeyPage = nullptr;
    PATTERN_PAGE *patternPage = nullptr;
    CAM_PAGE *camPage = nullptr;
    AUDIO_PAGE *audioPage = nullptr;
    MainMenu *mainMenu = nullptr;
    SOURCE_PAGE *sourcePage = nullptr;
    QButtonGroup *btnGrp_TRANSITONS = nullptr;
    QButtonGroup *btnGrp_PGM = nullptr;
    QButtonGroup *btnGrp_PVW = nullptr;
    QButtonGroup *btnGrp_Rate = nullptr;
    QButtonGroup *btnGrp_Function = nullptr;
    QButtonGroup *btnGrp_AFVorMix = nullptr;
    QTimer *timerour_FTB = nullptr;

    ~EditionWindow() override;

protected:
    EditionWindow(QWidget *parent, const EditionWindowLook &look);

    // The form's widgets both windows have, found once after the form is built.
    struct Controls {
        QSlider *ch1Fader, *ch2Fader, *masterFader, *tbar;
        QPushButton *ftb, *still, *src1, *src2;
        QPushButton *ch1VolAdd, *ch1VolSub, *ch2VolAdd, *ch2VolSub;
        QPushButton *cut, *autoKey, *f5;
        QPushButton *menu, *up, *right, *down, *left;
    };

    // ---- construction steps -------------------------------------------------
    // Everything after the form is built, in the order both windows follow.
    // Window brings its own face step (initFaces) and connection step
    // (connectSignals), and the slots of its meta-object.
    template <class Window>
    void build(Window *self, QWidget *pageParent, const GroupMember *functions, int functionCount);

    void bindForm();
    void createPages(QWidget *pageParent);
    void initWindowAttributes();
    void initTransitionGroup();
    void initPgmPvwGroups();
    void initAudioSliders();
    void initTBarSlider();
    void initRateGroup();
    void initFunctionGroup(const GroupMember *members, int count);
    void initAfvMixGroup();

    // Parts of the connection step, each in the order the windows make them.
    void connectFaders();
    void connectBusesAndRate();
    void connectSwitchingKeys();
    void connectTransitionsToHub();
    void connectFunctionGroup();
    void connectCutAndAuto();
    void connectMenuKeys();
    template <class Window>
    void connectAudioPage(Window *self);
    // The four reply readers, the hub's exit and the menu page's way back.
    template <class Window>
    void connectRepliesAndEnd(Window *self);

    // ---- click feedback -----------------------------------------------------
    void showFace(const QString &object, bool lit);
    // Lit face, feedback wait, idle face. False when the window was deleted
    // during the wait: the caller must return without touching anything.
    bool pulseFace(const QString &object, int ms);
    void toggleFtb();
    void ftbBlinkStep();
    void toggleStill();
    void showAudioMode(uint8_t idx);
    // Shows or closes a settings page, only when that changes it.
    static void setPageOpen(QWidget *page, bool open);
    void showRecording(bool on);
    // Lights the transition button of that id, every other one idle.
    void showTransitionRow(int litId);
    // Stores the ten group bytes (each the group's number plus one), then
    // lights MIX for trans 1, FADE for 2, or wipeButtonId for 4 and 8.
    void showTransitionState(uint8_t trans, const uint8_t groups[10], int wipeButtonId);

    // ---- navigation ---------------------------------------------------------
    void openMenu();
    void returnFromMenu();
    static QPoint centredOnPrimaryScreen(const QSize &size);

    // ---- full-status reader, in the order both windows apply it --------------
    // Copies the reply; true when it is a full status.
    bool takeFullStatus(const QByteArray &by);
    void applyBusesAndAudio();
    void applyTransitionsAndPip();
    void applyPagesAndMenu();
    void applyTrailer();

    Controls form{};
    // The status readers hold it for their whole span.
    DeletionDeferral *deletionDeferral;
    bool ftbOn = false;
    bool ftbBlinkPhase = false;
    bool stillOn = false;
    StatusTrailer trailer;
    StatusFrame statusBlock;

private:
    void showRow(const GroupMember *row, int count, int litId);
    QButtonGroup *makeGroup(const GroupMember *members, int count);

    const EditionWindowLook &look;
    QHash<QString, Face> faces;
    QStringList transitionRow;
};

template <class Window>
void EditionWindow::build(Window *self, QWidget *pageParent, const GroupMember *functions,
                          int functionCount)
{
    bindForm();
    createPages(pageParent);
    timerour_FTB = new QTimer(this);
    connect(timerour_FTB, &QTimer::timeout, self, &Window::m_on_timerour_FTB);
    self->initFaces();
    initWindowAttributes();
    initTransitionGroup();
    initPgmPvwGroups();
    connect(btnGrp_PGM, &QButtonGroup::idClicked, self, &Window::m_on_btnGrp_PGM_clicked);
    connect(btnGrp_PVW, &QButtonGroup::idClicked, self, &Window::m_on_btnGrp_PVW_clicked);
    clearPGMStyle();
    clearPVWStyle();
    initAudioSliders();
    initTBarSlider();
    initRateGroup();
    connect(btnGrp_Rate, &QButtonGroup::idClicked, self, &Window::m_on_btnGrp_Rate_clicked);
    connect(form.cut, &QPushButton::clicked, self, &Window::m_on_btnCut_clicked);
    initFunctionGroup(functions, functionCount);
    initAfvMixGroup();
    connect(btnGrp_AFVorMix, &QButtonGroup::idClicked, self, &Window::m_on_btnGrp_AFVorMix_clicked);
    self->connectSignals();
}

template <class Window>
void EditionWindow::connectAudioPage(Window *self)
{
    connect(self, &Window::show_lnge_cfg, audioPage, &AUDIO_PAGE::setLineControlsEnabled);
    connect(self, &Window::show_mic_cfg, audioPage, &AUDIO_PAGE::setMicControlsEnabled);
}

template <class Window>
void EditionWindow::connectRepliesAndEnd(Window *self)
{
    connect(fun, &onlyFun::getDateSignals, self, &Window::getDate);
    connect(fun, &onlyFun::getTXSliderDateSignals, self, &EditionWindow::getTXSliderDate);
    connect(fun, &onlyFun::getPOPWinStateSignals, self, &EditionWindow::getPOPWinState);
    connect(fun, &onlyFun::getDevVersionStateSignals, self, &EditionWindow::getDevVersionState);
    connect(fun, &onlyFun::ExitSignals, self, &Window::ExitSignals);
    connect(mainMenu, &MainMenu::goBack, self, &Window::do_btnBack_clicked);
}
