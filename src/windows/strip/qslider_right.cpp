/*
 * Builds the single lever between its two bus captions and reports each change as a byte. Drags
 * and setSliderValue both pass through the lever's valueChanged, so listeners cannot tell them
 * apart.
 */
#include "qslider_right.h"

#include <QBoxLayout>
#include <QDebug>
#include <QLabel>
#include <QSlider>

namespace {

const FaderStrip::FaderLook leverLook{8, 136, 37, 5};
const char *const valueLine = "slider_auto滑动条被关联的当前值为=";

} // namespace

QSlider_Right::QSlider_Right(QWidget *parent)
    : FaderStrip(parent)
{
    buildLayout();
    // Has to follow buildLayout, which creates the lever.
    connect(m_lever, &QSlider::valueChanged, this, [this](int v) { emit on_slider_auto(uint8_t(v)); });
}

void QSlider_Right::buildLayout()
{
    m_lever = makeFader(leverLook, "slider_auto");
    m_lever->setFixedWidth(136);
    m_lever->setFixedHeight(418);

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 10, 0, 10);
    box->setSpacing(10);
    box->addStretch();
    box->addWidget(makeCaption(QStringLiteral("A-BUS")), 0, Qt::AlignCenter);
    box->addWidget(m_lever, 0, Qt::AlignCenter);
    box->addWidget(makeCaption(QStringLiteral("B-BUS")), 0, Qt::AlignCenter);
    box->addStretch();
}

uint8_t QSlider_Right::sliderValue() const
{
    qDebug() << valueLine << m_lever->value();
    return uint8_t(m_lever->value());
}

void QSlider_Right::setSliderValue(uint8_t v)
{
    // Listeners run inside this call, before the log line below; StripDialog's automatic run
    // relies on that to have each step handled before it waits.
    m_lever->setValue(v);
    qDebug() << valueLine << v;
}
