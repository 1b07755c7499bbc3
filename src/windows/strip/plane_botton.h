#pragma once

#include <QPoint>
#include <QWidget>

class Estrin_workdata;
class QDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSize;

// The bottom bar of the strip dialogs: its SET key opens the modal
// "SWITCHER IP" dialog that gives the switcher's main board a new address.
class Plane_Botton : public QWidget
{
    Q_OBJECT

public:
    Plane_Botton(QWidget *parent, Estrin_workdata *link);

    // Written by the holding dialog: false while it is maximised.
    bool normalSize = true;

    QPushButton *setKey() const { return setButton; }
    // The open "SWITCHER IP" dialog, or null.
    QDialog *switcherDialog() const { return dialog; }

    // Where SET places its dialog on a desktop of that size.
    static QPoint dialogPosition(const QSize &desktop, bool normalSize);

private slots:
    void on_btnclicked_SET();
    void on_btnclicked_SetIP();
    void on_btnclicked_Close();

private:
    void buildLayout();
    void buildMainIpGroup();

    QDialog *dialog = nullptr;
    QPushButton *setButton = nullptr;
    QGroupBox *switcherGroup = nullptr;
    QLineEdit *mainIpEdit = nullptr;
    QPushButton *mainSetIpButton = nullptr;
    QString buttonStyle;
    QString editStyle;
    Estrin_workdata *m_link;
};
