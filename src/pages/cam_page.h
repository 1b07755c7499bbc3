#pragma once
// Camera remote control menu: address (shown only), baud rate, protocol,
// rotation speed and what the zoom keys act on.

#include <cstdint>

#include "settingspage.h"

class QLineEdit;

class CAM_PAGE : public SettingsPage
{
    Q_OBJECT
public:
    CAM_PAGE(QWidget *parent, onlyFun *fun);

    void setAddressFromDevice(uint8_t value);
    void setBaudFromDevice(uint8_t value);
    void setProtocolFromDevice(uint8_t value);
    void setRotationFromDevice(uint8_t value);
    void setZoomKeyFromDevice(uint8_t value);

    // For a model whose zoom keys have no focus mode; the row stays hidden.
    void hideZoomRow();

private:
    myLable *titleStrip;
    QLabel *addressLabel;
    QLabel *baudLabel;
    QLabel *protocolLabel;
    QLabel *rotationLabel;
    QLabel *zoomLabel;
    QLineEdit *address;
    QComboBox *baud;
    QComboBox *protocol;
    QSpinBox *rotation;
    QComboBox *zoomKey;
};
