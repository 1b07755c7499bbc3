#pragma once

#include "upper_widget.h"

// The top band of DravonUI: Upper_Widget with record (F4), pause (F5),
// stream (F6) and F8 live, the REC blink and a full-state poll every 3000 ms
// until DS is first pressed.
class Dravon_Upper_Widget : public Upper_Widget
{
    Q_OBJECT

public:
    Dravon_Upper_Widget(QWidget *parent, Estrin_workdata *link);

    void setRecFromDevice(uint8_t b0);
    void setStreamFromDevice(uint8_t b1);
    void setF8FromDevice(uint8_t b2);

    bool recording() const { return m_rec; }
    bool paused() const { return m_pause; }
    bool recBlinking() const;
    bool polling() const;

    // FTB's and REC's.
    void setBlinkPeriod(int ms) override;
    // For tests: the poll's period; a running poll starts anew on it, a
    // poll the DS key stopped stays stopped.
    void setPollPeriod(int ms);

private slots:
    void on_btnclicked_F4();
    void on_btnclicked_F5();
    void on_btnclicked_F6();
    void on_btnclicked_F8();
    void on_timerour_REC();
    void on_timerour_DS();

private:
    void showRec(bool on) { setFnStyle(4, on, true); }

    Blink m_recBlink;
    bool m_rec = false;
    bool m_pause = false;
    bool m_stream = false;
    bool m_f8 = false;
};
