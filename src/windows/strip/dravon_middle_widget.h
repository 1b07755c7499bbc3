#pragma once

#include "middle_widget.h"

// The middle strip of DravonUI: Middle_widget with the device's menu keys,
// which send a press and a release.
class Dravon_Middle_widget : public Middle_widget
{
    Q_OBJECT

public:
    Dravon_Middle_widget(QWidget *parent, Estrin_workdata *link);

private slots:
    void on_btnclicked_Menu_Pressed();
    void on_btnclicked_Menu_Released();
    void on_btnclicked_MenuUP_Pressed();
    void on_btnclicked_MenuUP_Released();
    void on_btnclicked_MenuDOWN_Pressed();
    void on_btnclicked_MenuDOWN_Released();

private:
    void buildMenuBox();
    void pressMenuKey(QPushButton *key, uint8_t code, bool pressed);

    QGroupBox *m_menuBox = nullptr;
    QPushButton *m_menuUp = nullptr;
    QPushButton *m_menu = nullptr;
    QPushButton *m_menuDown = nullptr;
};
