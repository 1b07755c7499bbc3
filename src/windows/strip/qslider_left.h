#pragma once

#include "faderstrip.h"

#include <cstdint>

class QSlider;

// The audio side strip: MASTER above CH1 and CH2. It only reports fader
// moves; the dialog decides what they do.
class QSlider_Left : public FaderStrip
{
    Q_OBJECT

public:
    explicit QSlider_Left(QWidget *parent);

    uint8_t ch1Value() const;
    uint8_t ch2Value() const;
    uint8_t masterValue() const;
    void setCh1Value(uint8_t value);
    void setCh2Value(uint8_t value);
    void setMasterValue(uint8_t value);

    QSlider *ch1Fader() const { return m_ch1; }
    QSlider *ch2Fader() const { return m_ch2; }
    QSlider *masterFader() const { return m_master; }

signals:
    void on_slider_ch1_vol(uint8_t value);
    void on_slider_ch2_vol(uint8_t value);
    void on_slider_mastre_vol(uint8_t value);
    void on_slider_max();
    void on_slider_min();

private:
    void buildLayout();
    void connectFaders();
    void resizeFaders(const QSize &size);

    QSlider *m_ch1 = nullptr;
    QSlider *m_ch2 = nullptr;
    QSlider *m_master = nullptr;
};
