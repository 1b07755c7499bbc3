#pragma once
// What the two edition windows (Kestiv, Dravon_NEW) share on top of the hub
// window frame: their faces (facerow.h), the sliders of their folder, the
// audio-mode pair and the lever lights, the menu page that takes the
// window's place, the function-key faces and the lever reader of their own.
//
// Each window keeps its form, its tables (faces, keys, groups), its faces at
// construction, its connections and the few status bytes that are its own.

#include <cstdint>

#include "facerow.h"
#include "hubwindow.h"

// The constants that tell the two windows' looks apart.
struct EditionWindowLook {
    const char *folder;       // "4k" or "Kel"
    const char *grooveFile;   // fader and lever groove in <folder>/default
    const char *title;        // window title
    const FaceRow *faces;     // the window's face table
    int faceCount;
    int effectGroupCount;     // effect-group buttons btnGroup1..N
};

class EditionWindow : public HubWindow
{
    Q_OBJECT

public:
    ~EditionWindow() override;

    // ---- faces ----------------------------------------------------------------
    void setF3Style(bool lit);
    void setF4Style(bool lit);
    void setF5Style(bool lit);
    void setF6Style(bool lit);
    void setF7Style(bool lit);
    void setF8Style(bool lit);
    void setLightUPStyle(bool lit);
    void setLightDownStyle(bool lit);

    // The audio-mode pair: 0 AFV, 1 MIX lit (the source keys usable in MIX
    // only); other values leave both idle.
    void setBtnAFVorMIXStyle(uint8_t idx);
    void m_on_btnGrp_AFVorMix_clicked(uint8_t idx);
    // Recording shown on F4; F5 (pause) usable only while recording.
    void set_Rec_Enable(bool bl);

    bool muteOn = false; // the 4K mute key, the Kel F3 key

public slots:
    void do_btnBack_clicked();

protected:
    EditionWindow(QWidget *parent, const EditionWindowLook &look, const ReaderProfile &profile);

    // Everything after the form is built, in the order both windows follow;
    // the window brings its faces at construction and its connections.
    void build(QWidget *pageParent, const ButtonId *functions, int functionCount);
    virtual void initFaces() = 0;
    virtual void connectSignals() = 0;

    // The connections both windows make: the keys and groups they share,
    // faders, the volume keys' levels, the lever lights, the audio page and
    // the menu page's way back.
    void connectEditionSignals();

    // The menu page takes the window's place, in the middle of the screen.
    void openMenuPage() override;
    void applyAudioMode(uint8_t mode) override;
    void applyLever(const QByteArray &reply) override;

private:
    void bindFaces();
    void initWindowAttributes();
    void initSliders();
    void initRateGroup();
    void initAfvMixGroup();

    const EditionWindowLook &look;
};
