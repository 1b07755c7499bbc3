#pragma once
// Four selectors wired to the PIP members and an Exit button. The edition
// windows create it but never show it; no status reader refreshes it.

#include <QVector>

#include "settingspage.h"

class QPushButton;

class SOURCE_PAGE : public SettingsPage
{
public:
    SOURCE_PAGE(QWidget *parent, onlyFun *fun);

private:
    myLable *titleStrip;
    QVector<QLabel *> labels;
    QVector<QComboBox *> selectors;
    QPushButton *exitButton;
};
