/*
 * Forwards test calls to private members of the hub model windows and keeps no state of its own.
 * Reads take a const window, while calls that change it take a mutable one and mostly run the
 * window's own methods. The frame texts share one private lookup, and Orvane's three preset blinks
 * are reached through their running state and timers.
 */
#pragma once
// Reaches the state and the steps the hub model windows keep to
// themselves: each window names this class its friend.

#include <QString>
#include <cstdint>

#include "garvik.h"
#include "hubmodelwindow.h"
#include "nolvix.h"
#include "orvane.h"

// A declaration is enough for passing pointers; a test that uses a returned timer has to include
// QTimer itself.
class QTimer;

class HubModelProbe
{
public:
    // The frame-style texts the faces end with.
    static QString whiteStyle(const HubModelWindow *w) { return frame(w, FaceFrame::White); }
    static QString greenStyle(const HubModelWindow *w) { return frame(w, FaceFrame::Green); }
    static QString yellowStyle(const HubModelWindow *w) { return frame(w, FaceFrame::Yellow); }

    static bool ch1On(const HubModelWindow *w) { return w->ch1On; }
    static bool ch3On(const HubModelWindow *w) { return w->ch3On; }
    static bool masterOn(const HubModelWindow *w) { return w->masterOn; }
    // Runs the window's own method instead of writing a flag, so whatever else that method does
    // happens too.
    static void setAfvMixEnable(HubModelWindow *w, bool bl) { w->setAfvMixEnable(bl); }
    static void set_Rec_Enable(HubModelWindow *w, bool bl) { w->set_Rec_Enable(bl); }
    static void setPauseStyle(HubModelWindow *w, bool bl) { w->setPauseStyle(bl); }
    // As the edition windows are: SET hides the window for its menu page.
    static void letMenuPageReplaceWindow(HubModelWindow *w) { w->menuPageReplacesWindow = true; }

    // Takes the derived class, so a caller holding a HubModelWindow has to cast first.
    static bool muteOn(const Garvik *w) { return w->muteOn; }
    static bool pvwStillOn(const Nolvix *w) { return w->pvwStillOn; }

    static bool auxMode(const Orvane *w) { return w->auxMode; }
    static bool setPresetBlinking(const Orvane *w) { return w->setPresetBlink.isRunning(); }
    static bool clearPresetBlinking(const Orvane *w) { return w->clearPresetBlink.isRunning(); }
    static bool gotoPresetBlinking(const Orvane *w) { return w->gotoPresetBlink.isRunning(); }
    static bool setPresetPhase(const Orvane *w) { return w->setPresetBlink.nextLit(); }
    static QTimer *setPresetTimer(const Orvane *w) { return w->setPresetBlink.timer(); }
    static QTimer *clearPresetTimer(const Orvane *w) { return w->clearPresetBlink.timer(); }
    static QTimer *gotoPresetTimer(const Orvane *w) { return w->gotoPresetBlink.timer(); }
    static void setSetPresetBlink(Orvane *w, uint8_t state) { w->setSetPresetBlink(state); }

private:
    static QString frame(const HubModelWindow *w, FaceFrame frame)
    {
        // The enumerator's number is the index, so the order of frames must follow FaceFrame. The
        // text comes from the given window's own scheme.
        return w->faceScheme.frames[static_cast<int>(frame)];
    }
};
