#pragma once
// Control window of the Farnel model: a fixed panel of buttons, faders and
// labels under the direct-link title bar. Nothing on it is connected, so it
// sends nothing; its command link is made but never given a target.

#include <QWidget>

class Estrin_workdata;
class QPushButton;

namespace Ui {
class Farnel;
}

class Farnel : public QWidget
{
    Q_OBJECT

public:
    explicit Farnel(QWidget *parent);
    ~Farnel() override;

    // Face setters, one per key: active (red) or idle. Nothing calls them.
    void setCh1Face(bool on);
    void setCh2Face(bool on);
    void setAfvFace(bool on);
    void setMuteFace(bool on);
    void setRate1Face(bool on);
    void setResetFace(bool on);
    void setResoFace(bool on);
    void setMixFace(bool on);
    void setFadeFace(bool on);
    void setWipeFace(bool on);
    void setPipFace(bool on);
    void setPopFace(bool on);
    void setStillFace(bool on);

private:
    void styleWidgets();
    static void showFace(QPushButton *button, bool on);

    Ui::Farnel *ui;
    Estrin_workdata *workdata;
};
