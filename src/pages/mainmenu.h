#pragma once
// The main menu page of a hub window: device settings (fan, GPI, output
// format, HDR, reset), the main board's network address and the stream and
// recording settings. Every change goes out through the hub; the window's
// status reader pushes device values back in through the setters while the
// echo guard is raised.

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QTimer;
class onlyFun;
struct ModelCapability;

namespace Ui {
class MainMenu;
}

// The help buttons open this page of ours in the default browser.
inline constexpr char supportUrl[] = "https://kx-travix.example/support";

class MainMenu : public QWidget
{
    Q_OBJECT

public:
    // The slot box and the stream-settings replies reach the hub and the
    // page only this long after construction; tests shorten the wait.
    static constexpr int streamSlotConnectDelayMs = 2000;

    MainMenu(QWidget *parent, onlyFun *fun);
    ~MainMenu() override;

    // For tests: the wait for that connection; a wait under way starts anew
    // on it, a connection made stays made.
    void setStreamSlotConnectDelay(int ms);
    bool streamSlotsConnected() const;

    // Network block: the address the device was found under.
    void setCurrentIP(const QString &ip);

    // Stream column, from the status trailer. A slot index the slot box does
    // not list leaves the box as it is; the other values are applied.
    void setStreamFromDevice(uint8_t index, uint8_t rtmpRate, uint8_t videoQuality,
                             uint8_t encoding, uint8_t storage);

    // Device block, from the full status and the version reply.
    void setVersionInfo(uint8_t b18, uint8_t b14, uint8_t v0, uint8_t v1, uint8_t v2,
                        uint8_t v3, uint8_t v4, uint8_t v5, uint8_t v6, uint8_t v7,
                        uint8_t v8);
    void setMicFromDevice(uint8_t value);
    void setPgmOutFromDevice(uint8_t code);
    void setGPI1FromDevice(uint8_t index);
    void setGPI2FromDevice(uint8_t index);
    void setGPI3FromDevice(uint8_t index);
    void setGPI4FromDevice(uint8_t index);
    void setGPI5FromDevice(uint8_t index);
    void setGPI6FromDevice(uint8_t index);
    void setHdrCfgFromDevice(uint8_t index);
    void setFanModeFromDevice(uint8_t index);
    void setFanSpeedFromDevice(uint8_t hi, uint8_t lo);
    void setAudioDelayFromDevice(uint8_t value);
    void setLineGainFromDevice(uint8_t value);

signals:
    void saveIP_Signals(QString strIP, QString strSubnet, QString strGateway,
                        uint8_t static_dynamic);
    void saveIP_DNS_Signals(QString strIP, QString strSubnet, QString strGateway,
                            QString strNDS, uint8_t static_dynamic);
    // Every way out asks the window to go back: Back and the window
    // system's close while the page is still shown, the close key once it
    // has closed the page.
    void goBack();
    void setStreamData(uint8_t index, uint8_t name_len, char *name, uint16_t url_len,
                       char *rtmp_url);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closed by the window system (its close key or shortcut), the page
    // asks its window to go back from inside the close event, still shown.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_comboBox_fanCtrl_currentTextChanged(QString arg1);
    void on_btnSave_clicked();
    void on_comboBoxIPA_currentTextChanged(QString arg1);
    void on_btn_back_clicked();
    void on_btn_help_clicked();
    void on_combURL_editingFinished();
    void readStreamData(QByteArray data);

private:
    void leave();
    void applyEditionLook();
    void installWheelFilter();
    void applyCapabilities(const ModelCapability &row);
    void hideStreamColumn();
    void fillGpiLists(int gpiSourceCount);
    void connectToHub();
    void connectStreamSlots();
    bool addressFieldsComplete() const;
    void setGpiFromDevice(int port, uint8_t index);
    QComboBox *gpiBox(int port) const;
    bool refuseOverlongText(int size, int limit, const char *message);
    bool isListedSlot(uint8_t index) const;

    Ui::MainMenu *ui;
    onlyFun *hub;
    QString ipText;
    QString maskText;
    QString gatewayText;
    QString dnsText;
    uint8_t ipMode = 1;
    bool hasStreamBoard = false;
    QTimer *streamSlotTimer;
};
