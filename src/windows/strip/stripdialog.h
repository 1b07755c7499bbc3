#pragma once
// The frame of the strip dialogs BelmicUI and DravonUI: title strip, the
// splitter with the fader strip, the centre column (upper, middle and bus
// strips), the T-bar strip and the hidden PIP panel, and the bottom bar. The
// dialog owns the one command link its strips send through, runs the T-bar
// lever, sizes itself for maximise, restore and the PIP panel, and applies
// the switcher's full status to the strips, which send nothing back. The
// variants only choose their upper and middle strips, their way back and
// what they read beyond the common fields.

#include "tbarlever.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class Below_Widget;
class Estrin_workdata;
class Middle_widget;
class Plane_Botton;
class Plane_Right;
class Plane_Top;
class QKeyEvent;
class QSlider_Left;
class QSlider_Right;
class QSplitter;
class StatusFrame;
class Upper_Widget;

class StripDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int normalWidth = 1400;
    static constexpr int pipWidth = 1800;
    static constexpr int normalHeight = 800;
    // How far the dialog moves left when the PIP panel widens it.
    static constexpr int pipShift = 230;

    // Aims the link at the device (main board, then second board) and asks
    // for the full state once.
    void setDeviceInfo(QString ip, uint8_t b4, uint8_t b5, QString ip2, uint8_t b6, uint8_t b7);

    // Read by tests.
    Plane_Top *titleStrip() const { return topStrip; }
    Plane_Right *pipPanel() const { return rightPanel; }
    Plane_Botton *bottomBar() const { return bottomStrip; }
    QSplitter *splitter() const { return centreSplitter; }
    QWidget *centreColumn() const { return centre; }
    Upper_Widget *upperStrip() const { return upper; }
    Middle_widget *middleStrip() const { return middle; }
    Below_Widget *busStrip() const { return below; }
    QSlider_Left *faderStrip() const { return faders; }
    QSlider_Right *tbarStrip() const { return tbarSide; }
    Estrin_workdata *link() const { return workdata; }
    bool isMaximised() const { return maximised; }
    bool isUnshifted() const { return unshifted; }
    const LeverStroke &lever() const { return tbar.stroke(); }

public slots:
    void on_Topwidge_Singnale_btnwinmax(bool bl);
    void on_Middle_Singnale_btnPIP(bool bl);
    void set_audio_vol();
    void setslider0(int value);
    void setPGM_PVWCH();
    void btnAuto_and_slider();
    void on_toRead_BelmicDtat(QByteArray data);

protected:
    struct CentreStrips
    {
        Upper_Widget *upper;
        Middle_widget *middle;
    };
    // Builds the variant's upper and middle strips in the given centre
    // column, on the dialog's link.
    using StripMaker = std::function<CentreStrips(QWidget *dialog, Estrin_workdata *link)>;

    // tbarAtEnd: the variant's class-wide "T-bar stood at an end" flag.
    StripDialog(QWidget *parent, bool *tbarAtEnd, const StripMaker &makeStrips);

    // The variant's own return signal.
    virtual void emitReturn() = 0;
    // Between the FTB and the PIP fields of a status: what the variant reads
    // beyond the common fields.
    virtual void applyOwnFields(const StatusFrame &status);
    // After the last field of a status.
    virtual void statusApplied(const StatusFrame &status);

    // Esc would only hide the dialog, without the return signal, and leave
    // nothing on screen: the return key and the title strip's close are the
    // ways out.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildLayout(const StripMaker &makeStrips);
    void buildCentreColumn(const StripMaker &makeStrips);
    void connectStrips();
    void leaveForList();
    void stopTimers();
    int currentWidth() const;
    // Centred on the whole desktop, kept inside this dialog's screen.
    QRect centredOnDesktop(const QSize &size) const;

    Plane_Top *topStrip = nullptr;
    Plane_Right *rightPanel = nullptr;
    Plane_Botton *bottomStrip = nullptr;
    QWidget *centre = nullptr;
    QSplitter *centreSplitter = nullptr;
    Upper_Widget *upper = nullptr;
    Middle_widget *middle = nullptr;
    Below_Widget *below = nullptr;
    Estrin_workdata *workdata = nullptr;
    bool maximised = false;
    QSlider_Left *faders = nullptr;
    QSlider_Right *tbarSide = nullptr;
    TbarLever tbar;
    bool unshifted = true;
};
