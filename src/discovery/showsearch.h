#pragma once

#include <QHash>
#include <QList>
#include <QNetworkInterface>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "devicelabels.h"

class QListWidgetItem;
class SWITCHER_DATA;

namespace Ui {
class Showsearch;
}

// The device list: finds the switchers on the chosen network interface, lists
// one line per device record and opens the control window of the line the
// user double-clicks.
class showsearch : public QWidget
{
    Q_OBJECT

public:
    explicit showsearch(QWidget *parent = nullptr);
    ~showsearch() override;

    void fillDeviceListAll();
    void fillDeviceListFamily1();
    void fillDeviceListFamily2();
    void centerListItems();

    // Opening routines of the edition windows: the window of the device at
    // the given address (main board, then second board) takes the list's
    // place on screen until it asks to go back.
    void openKestiv(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                    uint8_t secondByte1, uint8_t secondByte2);
    void openDravon_NEW(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                        uint8_t secondByte1, uint8_t secondByte2);
    // Opening routines of the further windows: the window takes the list's
    // place where it places itself; these windows have no way back.
    void openHollin(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                    uint8_t secondByte1, uint8_t secondByte2);
    void openIvrel(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                   uint8_t secondByte1, uint8_t secondByte2);
    // The Farnel window takes the list's place; it needs no device address.
    void openFarnel();
    // The way back from a control window: the list centred, shown, scanning.
    void reshowAndRescan();

protected:
    // Opens the control window of one model for the device at the given
    // address (main board, then second board).
    using OpenRoutine = std::function<void(const QString &ip, uint8_t addressByte1,
                                           uint8_t addressByte2, const QString &secondIp,
                                           uint8_t secondByte1, uint8_t secondByte2)>;
    // Model id -> the routine a double-click runs, filled in the constructor;
    // a model without an entry only sets the current model id.
    QHash<uint8_t, OpenRoutine> windowOpeners;

private slots:
    void m_on_Radbtn_select(int idx);
    void m_on_SendCMD_Scan();
    void m_on_ReceiveDatagram();
    void on_listWidget_itemDoubleClicked(QListWidgetItem *item);
    void on_comboBox_network_card_currentIndexChanged(int index);

private:
    // A line's item keeps the index of its record here, so a double-click
    // acts on that record whatever its label says.
    static constexpr int RecordIndexRole = Qt::UserRole;

    void setUpList();
    void listNetworkInterfaces();
    void styleInterfaceBox();
    void fillDeviceList(DeviceListFilter filter);
    void addEditionOpeners();
    template <class Window>
    void openEditionWindow(const QString &ip, uint8_t addressByte1, uint8_t addressByte2,
                           const QString &secondIp, uint8_t secondByte1, uint8_t secondByte2);
    template <class Window>
    void openFurtherWindow(const QString &ip, uint8_t addressByte1, uint8_t addressByte2,
                           const QString &secondIp, uint8_t secondByte1, uint8_t secondByte2);
    void returnFromWindow(QWidget *window);

    Ui::Showsearch *ui;
    SWITCHER_DATA *link = nullptr;
    QList<QNetworkInterface> listedInterfaces;
    QString preferredInterfaceName;
};
