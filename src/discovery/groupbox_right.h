#pragma once

#include <QGroupBox>

class QButtonGroup;
class QPushButton;
class QRadioButton;

// Right-hand panel of the device list: SEARCH, EXIT and the model-family radios.
// The radios are built but kept hidden; only SEARCH and EXIT reach the user.
class GroupBox_right : public QGroupBox
{
    Q_OBJECT

public:
    // The integer is accepted for the form's sake and changes nothing.
    explicit GroupBox_right(QWidget *parent = nullptr, int = 0);

    void buildLayout();
    void setModelChecked(bool on);

signals:
    void btnScan_clicked();
    void btnFarnel_clicked();
    void btnGrp_clicked(int idx);

private slots:
    void on_btnScan_clicked();
    void on_btnGrp_clicked(int idx);
    void on_btnFarnel_clicked();

private:
    QRadioButton *radioAll = nullptr;
    QRadioButton *radioBelmic = nullptr;
    QRadioButton *radioCulvar = nullptr;
    QRadioButton *radioHollin = nullptr;
    QRadioButton *radioFarnel = nullptr;
    QPushButton *btnScan = nullptr;
    QPushButton *btnExit = nullptr;
    QButtonGroup *btnGrp = nullptr;
};
