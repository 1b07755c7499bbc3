#pragma once

#include <QGroupBox>

#include <cstdint>

class Estrin_workdata;
class QButtonGroup;
class QLabel;

// The Culvar dialog's transition box: MIX, FADE and the four wipe
// directions. A click lights its key and selects that transition type; the
// box reads nothing back.
class Transitions : public QGroupBox
{
    Q_OBJECT

public:
    Transitions(QWidget *parent, Estrin_workdata *workdata);

private slots:
    void on_btnGrp_clicked(uint8_t index);

private:
    void buildLayout();
    void showSelected(int id);

    QLabel *titleLabel = nullptr;
    QButtonGroup *buttonGroup = nullptr;
    Estrin_workdata *workdata;
};
