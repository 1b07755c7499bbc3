#pragma once

#include "faderstrip.h"

#include <cstdint>

class QSlider;

// The T-bar side strip: one lever between A-BUS (top, 127) and B-BUS
// (bottom, 0). Its values drive the dialog's lever machine.
class QSlider_Right : public FaderStrip
{
    Q_OBJECT

public:
    explicit QSlider_Right(QWidget *parent);

    uint8_t sliderValue() const;
    // Emits on_slider_auto before returning when the value changes.
    void setSliderValue(uint8_t v);

    QSlider *lever() const { return m_lever; }

signals:
    void on_slider_auto(uint8_t value);

private:
    void buildLayout();

    QSlider *m_lever = nullptr;
};
