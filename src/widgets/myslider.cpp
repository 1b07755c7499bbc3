#include "myslider.h"

#include <QMouseEvent>
#include <QStyle>

MySlider::MySlider(QWidget *parent)
    : QSlider(parent)
{
}

// The pressed point's vertical position over the slider's height.
void MySlider::mousePressEvent(QMouseEvent *event)
{
    setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), qRound(event->localPos().y()), height(), false));
    QSlider::mousePressEvent(event);
}
