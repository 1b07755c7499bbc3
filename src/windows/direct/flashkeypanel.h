#pragma once
// What the Hollin F1 panel and the Ivrel set panel share: the device's IP
// address and six keys that are disabled and would only flash their face
// (disk, level, rate up and down, address up and down). The panel's form
// names them btn_disk, btn_leuel, btn_rate_add, btn_rate_sub, btn_addr_add
// and btn_addr_sub; its setupUi connects their presses here by name.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class FlashKeyPanel : public QWidget
{
    Q_OBJECT

public:
    void showDeviceIp(const QString &ip);

    // Face setters, one per key: red (true) or idle. The presses set the
    // faces themselves; nothing calls these yet.
    void setDiskFace(bool on);
    void setLeuelFace(bool on);
    void setRateAddFace(bool on);
    void setRateSubFace(bool on);
    void setAddrAddFace(bool on);
    void setAddrSubFace(bool on);

protected:
    struct FormKeys {
        QLabel *ip;
        QPushButton *disk;
        QPushButton *leuel;
        QPushButton *rateAdd;
        QPushButton *rateSub;
        QPushButton *addrAdd;
        QPushButton *addrSub;
    };

    explicit FlashKeyPanel(QWidget *parent);
    // Called by the panel once its form is set up.
    void takeFormKeys(const FormKeys &keys) { form = keys; }

private slots:
    void on_btn_disk_clicked();
    void on_btn_leuel_clicked();
    void on_btn_rate_add_clicked();
    void on_btn_rate_sub_clicked();
    void on_btn_addr_add_clicked();
    void on_btn_addr_sub_clicked();

private:
    FormKeys form{};
};
