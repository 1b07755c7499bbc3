#pragma once

#include <QSlider>

// A slider that jumps straight to the pressed position.
class MySlider : public QSlider
{
    Q_OBJECT
public:
    explicit MySlider(QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
