#pragma once

#include <QPoint>
#include <QWidget>

class Estrin_workdata;
class QComboBox;
class QDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSize;

// The bottom bar of the strip dialogs: its SET key opens the modal
// "SWITCHER IP" dialog that gives the switcher's main board a new address.
// The bar can also build the network settings group of the switcher's His
// board and its stream-URL records group; the SET dialog holds neither.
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
    void on_btnclicked_ReadHis();
    void on_btnclicked_SetHisIP();
    void on_btnclicked_SetDNS();
    void on_ToShow_HisInfo(QByteArray data);
    void on_ToShow_HisUrl(QByteArray data);
    void on_btnclicked_ReadUrl();
    void on_btnclicked_Set_Url();
    void on_btnclicked_Close();

protected:
    // Each builds its group box on holder and fills it; its reader follows
    // the link's status datagrams for as long as holder exists.
    void buildHisGroup(QWidget *holder);
    void buildUrlGroup(QWidget *holder);

private:
    void buildLayout();
    void buildMainIpGroup();
    QLineEdit *makeAddressEdit(const QString &text, const char *name);
    QPushButton *makeButton(const QString &text, const char *name);

    QDialog *dialog = nullptr;
    QPushButton *setButton = nullptr;
    QGroupBox *switcherGroup = nullptr;
    QLineEdit *mainIpEdit = nullptr;
    QPushButton *mainSetIpButton = nullptr;
    QGroupBox *hisGroup = nullptr;
    QGroupBox *urlGroup = nullptr;
    QLineEdit *hisIpEdit = nullptr;
    QLineEdit *hisMaskEdit = nullptr;
    QLineEdit *hisGatewayEdit = nullptr;
    QLineEdit *hisDnsEdit = nullptr;
    QPushButton *hisReadButton = nullptr;
    QPushButton *hisSetDnsButton = nullptr;
    QPushButton *hisSetIpButton = nullptr;
    QComboBox *urlIndexCombo = nullptr;
    QLineEdit *urlNameEdit = nullptr;
    QLineEdit *urlEdit = nullptr;
    QPushButton *urlReadButton = nullptr;
    QPushButton *urlSetButton = nullptr;
    QString buttonStyle;
    QString editStyle;
    Estrin_workdata *m_link;
};
