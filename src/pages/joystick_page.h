#pragma once
// On-screen joystick for camera pan and tilt: drag the knob over the base and
// every repaint while it moves sends its position through the hub.

#include <QPoint>
#include <QString>
#include <QWidget>

class onlyFun;

class Joystick_PAGE : public QWidget
{
    Q_OBJECT
public:
    explicit Joystick_PAGE(QWidget *parent = nullptr);

    void setJoystickHub(onlyFun *fun);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showImages(const char *knob, const char *base);

    onlyFun *hub = nullptr;
    QPoint knob{64, 64};
    const QPoint base{64, 64};
    bool grabbed = false;
    QString baseImage;
    QString knobImage;
    bool moving = false;
};
