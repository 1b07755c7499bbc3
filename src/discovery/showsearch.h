#pragma once

#include <QHash>
#include <QList>
#include <QNetworkInterface>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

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
    // place where it places itself. Nothing calls them from the list.
    void openHollin(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                    uint8_t secondByte1, uint8_t secondByte2);
    void openIvrel(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                   uint8_t secondByte1, uint8_t secondByte2);
    // The Farnel window takes the list's place; it needs no device address.
    void openFarnel();
    void openLornak(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                    uint8_t secondByte1, uint8_t secondByte2);
    void openNolvix(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                    uint8_t secondByte1, uint8_t secondByte2);
    void openOrvane(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                    uint8_t secondByte1, uint8_t secondByte2);
    void openMavrel(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                    uint8_t secondByte1, uint8_t secondByte2);
    void openEstrin(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                    uint8_t secondByte1, uint8_t secondByte2);
    void openGarvik(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                    uint8_t secondByte1, uint8_t secondByte2);
    // The strip dialogs: their return key brings the list back, and the
    // dialog, which stops its timers first, is deleted with its link.
    void openBelmicUI(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                      uint8_t secondByte1, uint8_t secondByte2);
    void openDravonUI(QString ip, uint8_t addressByte1, uint8_t addressByte2, QString secondIp,
                      uint8_t secondByte1, uint8_t secondByte2);
    // The Culvar dialog runs modally in the list's place; the list comes back
    // when the run ends. Only the main board's address is handed over.
    void openCulvarUI(QString ip, uint8_t addressByte1, uint8_t addressByte2);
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

    // How a routine shows its window and what the way back does with it.
    struct Opening {
        bool deviceIcon;     // the routine gives the window the device icon
        bool centred;        // else the window stays where it places itself
        bool deleteOnReturn; // the window does not delete itself when closed
    };
    static const Opening editionOpening;
    static const Opening furtherOpening;

    // Builds the window, hands it the device address and shows it in the
    // list's place; with a return signal, that signal brings the list back.
    template <class Window, class ReturnSignal = std::nullptr_t>
    void openWindow(const Opening &how, const QString &ip, uint8_t addressByte1,
                    uint8_t addressByte2, const QString &secondIp, uint8_t secondByte1,
                    uint8_t secondByte2, ReturnSignal returnSignal = nullptr);
    // The part of the opening a window without a device address shares.
    template <class Window, class ReturnSignal = std::nullptr_t>
    void showInListsPlace(Window *window, const Opening &how, ReturnSignal returnSignal = nullptr);
    void returnFromWindow(QWidget *window, const Opening &how);

    Ui::Showsearch *ui;
    SWITCHER_DATA *link = nullptr;
    QList<QNetworkInterface> listedInterfaces;
    QString preferredInterfaceName;
};
