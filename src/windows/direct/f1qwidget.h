#pragma once
// The panel in the Hollin window's F1 sub-window: the device's IP address and
// six buttons that are disabled; none of them sends anything.

#include <QString>
#include <QWidget>

class Estrin_workdata;

namespace Ui {
class F1QWidget;
}

class F1QWidget : public QWidget
{
    Q_OBJECT

public:
    // The panel keeps the host's link; none of its keys sends yet.
    F1QWidget(QWidget *parent, Estrin_workdata *link);
    ~F1QWidget() override;

    void showDeviceIp(const QString &ip);

    // Read by tests.
    Estrin_workdata *hostLink() const { return link; }

    // Face setters, one per key: red (true) or idle. The presses set the
    // faces themselves; nothing calls these yet.
    void setDiskFace(bool on);
    void setLeuelFace(bool on);
    void setRateAddFace(bool on);
    void setRateSubFace(bool on);
    void setAddrAddFace(bool on);
    void setAddrSubFace(bool on);

private slots:
    void on_btn_disk_clicked();
    void on_btn_leuel_clicked();
    void on_btn_rate_add_clicked();
    void on_btn_rate_sub_clicked();
    void on_btn_addr_add_clicked();
    void on_btn_addr_sub_clicked();

private:
    Ui::F1QWidget *ui;
    Estrin_workdata *link;
};
