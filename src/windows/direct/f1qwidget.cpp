/*
 * Builds the F1 panel from its form, hands the address label and keys to the base class and gives
 * every button the idle face.
 */
#include "f1qwidget.h"
#include "ui_f1qwidget.h"

#include "panelpress.h"

#include <QPushButton>

F1QWidget::F1QWidget(QWidget *parent, Estrin_workdata *link)
    : FlashKeyPanel(parent), ui(new Ui::F1QWidget), link(link)
{
    ui->setupUi(this);
    // setupUi has to come first: it creates the widgets whose pointers the base keeps.
    takeFormKeys({ui->label_IP, ui->btn_disk, ui->btn_leuel, ui->btn_rate_add, ui->btn_rate_sub,
                  ui->btn_addr_add, ui->btn_addr_sub});
    setWindowTitle(QStringLiteral("F1"));
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setStyleSheet(PanelPress::idleFace());
}

F1QWidget::~F1QWidget()
{
    delete ui;
}
