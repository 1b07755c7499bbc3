/*
 * Builds three audio faders with captions and passes their moves on as byte-sized signals. The
 * layout step creates the faders and the connect step wires them, so their order is fixed. Two of
 * the strip's own signals work as inputs: emitting on_slider_max or on_slider_min resizes all
 * three faders.
 */
#include "qslider_left.h"

#include <QBoxLayout>
#include <QDebug>
#include <QLabel>
#include <QSlider>

namespace {

const FaderStrip::FaderLook audioLook{9, 81, 22, 2};

// Logs the fader's value and returns it as a byte, so each read through the getters leaves a line
// in the debug output.
uint8_t loggedValue(const QSlider *fader, const char *line)
{
    qDebug() << line << fader->value();
    return uint8_t(fader->value());
}

} // namespace

QSlider_Left::QSlider_Left(QWidget *parent)
    : FaderStrip(parent)
{
    buildLayout();
    connectFaders();
}

void QSlider_Left::buildLayout()
{
    m_ch1 = makeFader(audioLook, "slider_ch1");
    m_ch2 = makeFader(audioLook, "slider_ch2");
    m_master = makeFader(audioLook, "slider_mastre");
    for (QSlider *fader : {m_ch1, m_ch2, m_master}) {
        fader->setTickInterval(20);
        // A fixed size keeps the layouts from stretching the faders; it holds until resizeFaders
        // sets another.
        fader->setFixedSize(115, 296);
    }

    // The stretches above and below the master block share the spare height, which leaves the
    // channel row at the bottom.
    auto *outer = new QVBoxLayout(this);
    outer->addStretch();
    outer->addWidget(m_master, 0, Qt::AlignCenter);
    outer->addWidget(makeCaption(QStringLiteral("MASTER")), 0, Qt::AlignCenter);
    outer->addStretch();
    auto *channels = new QHBoxLayout;
    channels->setContentsMargins(0, 0, 0, 0);
    for (const auto &[fader, name] : {std::pair{m_ch1, "CH1"}, std::pair{m_ch2, "CH2"}}) {
        auto *column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        column->addWidget(fader, 0, Qt::AlignCenter);
        column->addWidget(makeCaption(QLatin1String(name)), 0, Qt::AlignCenter);
        column->addStretch();
        channels->addLayout(column);
    }
    outer->addLayout(channels);
    outer->setSpacing(10);
}

void QSlider_Left::connectFaders()
{
    // QSlider reports an int, and the signal carries its low byte, which is exact for values from
    // 0 to 255.
    connect(m_ch1, &QSlider::valueChanged, this, [this](int v) { emit on_slider_ch1_vol(uint8_t(v)); });
    connect(m_ch2, &QSlider::valueChanged, this, [this](int v) { emit on_slider_ch2_vol(uint8_t(v)); });
    connect(m_master, &QSlider::valueChanged, this, [this](int v) { emit on_slider_mastre_vol(uint8_t(v)); });
    connect(this, &QSlider_Left::on_slider_max, this, [this] { resizeFaders(QSize(155, 400)); });
    connect(this, &QSlider_Left::on_slider_min, this, [this] { resizeFaders(QSize(115, 258)); });
}

void QSlider_Left::resizeFaders(const QSize &size)
{
    for (QSlider *fader : {m_ch1, m_ch2, m_master})
        fader->setFixedSize(size);
}

uint8_t QSlider_Left::ch1Value() const
{
    return loggedValue(m_ch1, "slider_auto1滑动条被关联的当前值为=");
}

uint8_t QSlider_Left::ch2Value() const
{
    return loggedValue(m_ch2, "slider_auto2滑动条被关联的当前值为=");
}

uint8_t QSlider_Left::masterValue() const
{
    return loggedValue(m_master, "slider_mastre滑动条被关联的当前值为=");
}

// A changed value also emits on_slider_ch1_vol, just as a drag does; setting the current value
// again emits nothing. The other two setters work the same way with their own signals.
void QSlider_Left::setCh1Value(uint8_t value)
{
    m_ch1->setValue(value);
}

void QSlider_Left::setCh2Value(uint8_t value)
{
    m_ch2->setValue(value);
}

void QSlider_Left::setMasterValue(uint8_t value)
{
    m_master->setValue(value);
}
