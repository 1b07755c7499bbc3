#pragma once
// The draggable rectangle that stands for the switcher's PIP window on a
// window's preview area. Dragging it moves it inside its bound and sends the
// PIP position in device units at every move step, through the window's own
// link; the window can also place it from a device position (nothing sent).
//
// A size mode (0 S, 1 M, 2 L) sets the bound, the largest x and y the marker
// takes, and the scale between pixels and device units. Positions are scaled
// in extended precision and truncated toward zero, so the device sees the
// values the switcher's own panels send.

#include <QToolButton>
#include <cstdint>

class Estrin_workdata;

class PipMarker : public QToolButton
{
    Q_OBJECT

public:
    struct Mode
    {
        int largestX;
        int largestY;
        long double xToH; // pixels to device
        long double yToV;
        long double hToX; // device to pixels
        long double vToY;
    };

    // The link the drag sends through: the window's.
    void useLink(Estrin_workdata *link) { workdata = link; }

    int sizeMode() const { return mode; }
    // Stores the mode; the marker stays where it is.
    void setSizeMode(int sizeMode) { mode = sizeMode; }

    // Device position of a marker position in the current mode (0, 0 in a
    // mode outside 0..2).
    uint16_t deviceH(int x) const;
    uint16_t deviceV(int y) const;

    static int scaled(int value, long double factor) { return int(value * factor); }

public slots:
    // Stores the mode, then pulls the marker inside the new bound.
    void getPIP_SIZ(int sz);
    // Places the marker at a device position (H, V), kept inside its bound;
    // in a mode outside 0..2 the numbers are taken as pixels.
    void set_H_Vposition_Style(uint16_t Hnum, uint16_t Lnum);

protected:
    PipMarker(QWidget *parent, const Mode (&modes)[3]);

    // The marker's own rule for a bound that shrank with the new mode.
    virtual void pullInside(int sz) = 0;
    // What the marker writes to the log while dragging, if anything.
    virtual void logDragStep(int, int) {}

    const Mode *currentMode() const;

    // The plain widget's handling follows each, so the button never shows a
    // pressed state and never emits clicked.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const Mode (&modes)[3];
    Estrin_workdata *workdata = nullptr;
    bool dragging = false;
    QPoint pressPos;
    int mode = 2;
};
