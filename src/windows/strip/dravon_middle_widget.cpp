/*
 * Appends a box with three menu keys to the row that the base strip has already filled, and
 * reports both edges of each key to the device. The slots differ only in the key and code they
 * pass to one helper, which changes the key's face and then sends the code with 1 for a press or 0
 * for a release. No state is kept between the two edges.
 */
#include "dravon_middle_widget.h"

#include "estrin_workdata.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

constexpr uint8_t menuUpCode = 65;
constexpr uint8_t menuCode = 107;
constexpr uint8_t menuDownCode = 66;

} // namespace

// The base constructor creates the row, so it has to run before the menu box can be added. The
// right margin is 50 here instead of the base's usual 120.
Dravon_Middle_widget::Dravon_Middle_widget(QWidget *parent, Estrin_workdata *link)
    : Middle_widget(parent, link, 50)
{
    buildMenuBox();
}

void Dravon_Middle_widget::buildMenuBox()
{
    m_menuBox = new QGroupBox(this);
    m_menuBox->setObjectName(QStringLiteral("groupBox_menu"));
    m_menuBox->setStyleSheet(QStringLiteral("border:0px"));
    auto *grid = new QGridLayout(m_menuBox);
    // These names must be present in the base strip's image table, because makeKey looks up the
    // idle image by name straight away.
    m_menuUp = makeKey("btn_menu_up", 50);
    m_menu = makeKey("btn_menu", 50);
    m_menuDown = makeKey("btn_menu_down", 50);
    grid->addWidget(m_menuUp, 0, 1);
    grid->addWidget(m_menu, 1, 1);
    grid->addWidget(m_menuDown, 2, 1);
    row()->addWidget(m_menuBox, 1);
    // Wired to pressed and released, since clicked comes only once, after the release, and could
    // not report a key being held.
    connect(m_menu, &QPushButton::pressed, this, &Dravon_Middle_widget::on_btnclicked_Menu_Pressed);
    connect(m_menu, &QPushButton::released, this, &Dravon_Middle_widget::on_btnclicked_Menu_Released);
    connect(m_menuUp, &QPushButton::pressed, this, &Dravon_Middle_widget::on_btnclicked_MenuUP_Pressed);
    connect(m_menuUp, &QPushButton::released, this, &Dravon_Middle_widget::on_btnclicked_MenuUP_Released);
    connect(m_menuDown, &QPushButton::pressed, this, &Dravon_Middle_widget::on_btnclicked_MenuDOWN_Pressed);
    connect(m_menuDown, &QPushButton::released, this, &Dravon_Middle_widget::on_btnclicked_MenuDOWN_Released);
}

void Dravon_Middle_widget::pressMenuKey(QPushButton *key, uint8_t code, bool pressed)
{
    showFace(key, pressed);
    link()->sendMenuKey(code, pressed ? 1 : 0);
}

void Dravon_Middle_widget::on_btnclicked_Menu_Pressed() { pressMenuKey(m_menu, menuCode, true); }
void Dravon_Middle_widget::on_btnclicked_Menu_Released() { pressMenuKey(m_menu, menuCode, false); }
void Dravon_Middle_widget::on_btnclicked_MenuUP_Pressed() { pressMenuKey(m_menuUp, menuUpCode, true); }
void Dravon_Middle_widget::on_btnclicked_MenuUP_Released() { pressMenuKey(m_menuUp, menuUpCode, false); }
void Dravon_Middle_widget::on_btnclicked_MenuDOWN_Pressed() { pressMenuKey(m_menuDown, menuDownCode, true); }
void Dravon_Middle_widget::on_btnclicked_MenuDOWN_Released() { pressMenuKey(m_menuDown, menuDownCode, false); }
