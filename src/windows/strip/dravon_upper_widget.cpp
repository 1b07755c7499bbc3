/*
 * Keeps flags for record, pause, stream and F8 that are written from two sides. A key slot flips
 * its flag, restyles the key and sends a message, while the setters overwrite the same flags from
 * status bytes and send nothing, so the next key press toggles from what the device last reported.
 * A repeating timer requests the full state, and a separate blink drives the REC face while the
 * device reports that state.
 */
#include "dravon_upper_widget.h"

#include "estrin_workdata.h"

#include <QPushButton>
#include <QTimer>

namespace {

// In key order, so REC at index 3 belongs to F4 and ROTATE at index 7 to F8.
const Upper_Widget::Caption dravonCaptions[] = {
    {" RESO", 55, true}, {"SOURCE", 55, true}, {"MUTE", 53, true},   {"REC", 52, true},
    {"PAUSE", 53, true}, {"STREAM", 55, true}, {"", 52, false},     {"ROTATE", 55, true},
};

constexpr int pollMs = 3000;

// The values are those of the two-bit field decoded in setRecFromDevice, so they cannot be
// renumbered.
enum RecordState { Stopped = 0, Recording = 1, Paused = 2, Blinking = 3 };

} // namespace

Dravon_Upper_Widget::Dravon_Upper_Widget(QWidget *parent, Estrin_workdata *link)
    : Upper_Widget(parent, link, dravonCaptions, int(std::size(dravonCaptions)))
    , m_recBlink(this, &Dravon_Upper_Widget::on_timerour_REC)
{
    m_dsPoll = new QTimer(this);
    connect(functionKey(4), &QPushButton::clicked, this, &Dravon_Upper_Widget::on_btnclicked_F4);
    connect(functionKey(5), &QPushButton::clicked, this, &Dravon_Upper_Widget::on_btnclicked_F5);
    connect(functionKey(6), &QPushButton::clicked, this, &Dravon_Upper_Widget::on_btnclicked_F6);
    connect(functionKey(8), &QPushButton::clicked, this, &Dravon_Upper_Widget::on_btnclicked_F8);
    connect(m_dsPoll, &QTimer::timeout, this, &Dravon_Upper_Widget::on_timerour_DS);
    // The first request goes out one full period after construction, not at once.
    m_dsPoll->start(pollMs);
}

bool Dravon_Upper_Widget::recBlinking() const
{
    return m_recBlink.isRunning();
}

bool Dravon_Upper_Widget::polling() const
{
    return m_dsPoll->isActive();
}

void Dravon_Upper_Widget::setBlinkPeriod(int ms)
{
    Upper_Widget::setBlinkPeriod(ms);
    m_recBlink.setPeriod(ms);
}

void Dravon_Upper_Widget::setPollPeriod(int ms)
{
    m_dsPoll->setInterval(ms);
}

void Dravon_Upper_Widget::on_btnclicked_F4()
{
    m_rec = !m_rec;
    showRec(m_rec);
    // Pause exists only within a recording, so stopping clears it as well.
    if (!m_rec) {
        m_pause = false;
        setFnStyle(5, false);
    }
    link()->sendRec(m_rec ? 1 : 0);
}

void Dravon_Upper_Widget::on_btnclicked_F5()
{
    // Without a recording the key does nothing: no flag changes and nothing is sent.
    if (!m_rec)
        return;
    m_pause = !m_pause;
    setFnStyle(5, m_pause);
    link()->sendPause();
}

void Dravon_Upper_Widget::on_btnclicked_F6()
{
    m_stream = !m_stream;
    setFnStyle(6, m_stream);
    link()->sendRtmp(m_stream ? 1 : 0);
}

void Dravon_Upper_Widget::on_btnclicked_F8()
{
    m_f8 = !m_f8;
    setFnStyle(8, m_f8);
    link()->sendF8();
}

void Dravon_Upper_Widget::on_timerour_REC()
{
    showRec(m_recBlink.nextFace());
}

void Dravon_Upper_Widget::on_timerour_DS()
{
    link()->requestFullState();
}

void Dravon_Upper_Widget::setRecFromDevice(uint8_t b0)
{
    // The state is in bits 3 and 4: 0x10 gives 2, paused, which also counts as recording.
    const int state = (b0 >> 3) & 3;
    m_rec = state != Stopped;
    m_pause = state == Paused;
    setFnStyle(5, m_pause);
    // The blink owns the REC face from here on, so the steady face below is skipped.
    if (state == Blinking) {
        m_recBlink.start();
        return;
    }
    // Stopped before the steady face is drawn, or a later tick could overwrite it.
    m_recBlink.stop();
    showRec(m_rec);
}

void Dravon_Upper_Widget::setStreamFromDevice(uint8_t b1)
{
    m_stream = (b1 & 0x04) != 0;
    setFnStyle(6, m_stream);
}

void Dravon_Upper_Widget::setF8FromDevice(uint8_t b2)
{
    // Only the pattern 01 in the top two bits means on: 0x40 is on, while 0x80 and 0xC0 are off.
    m_f8 = (b2 & 0xC0) == 0x40;
    setFnStyle(8, m_f8);
}
