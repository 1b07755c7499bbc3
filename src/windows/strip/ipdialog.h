#pragma once

#include <QDialog>

class Estrin_workdata;
class QBoxLayout;
class QLineEdit;
class QPushButton;

// The Culvar dialog's address dialog: "ok" gives the switcher's main board
// the typed address and aims the link at it. It never accepts; the operator
// leaves it with "close".
class IPDialog : public QDialog
{
    Q_OBJECT

public:
    IPDialog(QWidget *parent, Estrin_workdata *workdata);

private slots:
    void on_btnip_clicked();

private:
    void buildLayout();
    QBoxLayout *buildAddressRow();
    QBoxLayout *buildButtonRow();

    QLineEdit *ipEdit = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnOk = nullptr;
    Estrin_workdata *workdata;
};
