#pragma once
// Control window of the Farnel model: a fixed panel of buttons, faders and
// labels under the direct-link title bar. Nothing on it is connected, so it
// sends nothing; its command link is made but never given a target.

#include <QWidget>

class Estrin_workdata;

namespace Ui {
class Farnel;
}

class Farnel : public QWidget
{
    Q_OBJECT

public:
    explicit Farnel(QWidget *parent);
    ~Farnel() override;

private:
    void styleWidgets();

    Ui::Farnel *ui;
    Estrin_workdata *workdata;
};
