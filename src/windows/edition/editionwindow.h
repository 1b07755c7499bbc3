#pragma once
// What the two edition windows (Kestiv, Dravon_NEW) share on top of the hub
// window frame: their faces below the window's image folder (facerow.h),
// the sliders of that folder, the function and menu keys, the lever lights,
// the menu page that takes the window's place, and the lever reader of
// their own.
//
// A window describes itself once (Description): its look, its reader
// profile and its tables (faces, keys, groups). build() makes the whole
// window from it in one order; the window's virtual functions do what is
// its own.

#include <cstdint>

#include "facerow.h"
#include "hubwindow.h"

class EditionWindow : public HubWindow
{
    Q_OBJECT

public:
    ~EditionWindow() override;

    // ---- faces ----------------------------------------------------------------
    void setF3Style(bool lit);
    void setF7Style(bool lit);
    void setF8Style(bool lit);
    void setLightUPStyle(bool lit);
    void setLightDownStyle(bool lit);

    bool muteOn = false; // the 4K mute key, the Kel F3 key

protected:
    struct Description {
        const char *folder = nullptr;     // "4k" or "Kel": faces, faders and lever
        const char *grooveFile = nullptr; // the faders' and lever's groove in <folder>/default
        const char *title = nullptr;
        ReaderProfile reader = {HdrAndMic::Read, TrailerRule::Always};
        // The settings pages children of the window (never the menu page),
        // or each a window of its own.
        bool pagesInWindow = false;
        int effectGroups = 0;             // btnGroup1..N
        RecordingKeys recording;          // none: the recording states show nowhere
        Rows<const char *> hiddenKeys = {};
        Rows<WidgetSheet> sheets = {};
        Tables tables;
    };

    EditionWindow(QWidget *parent, const Description &description);

    // The whole window, once its form is built.
    void build();

    void applyLever(const LeverReply &reply) override;

private:
    void bindFaces();
    void showFirstFaces();
    void setupWindow();
    void initSliders();
    void connectAll();

    const Description description;
};
