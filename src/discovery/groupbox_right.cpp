/*
 * Builds a column of radios and two buttons and turns clicks on them into signals for the
 * surrounding window. The constructor sets the background and runs buildLayout(), which makes the
 * children, styles them, numbers the grouped radios and connects everything. SEARCH and the radios
 * only pass their click on through small slots, while EXIT quits the application directly.
 */
#include "groupbox_right.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char searchStyle[] =
    "QPushButton{background-image:url(:/images/4k/default/search/SEARCH_D.png);"
    "padding: 13px, 21px, 13px,21px;border-radius: 9px;border: 1px;}"
    "QPushButton:pressed{background-image:url(:/images/4k/default/search/SEARCH_G.png);}";

const char exitStyle[] =
    "QPushButton{background-image:url(:/images/4k/default/search/EXIT_D.png);"
    "padding: 13px, 21px, 13px,21px;border-radius: 9px;border: 1px;}"
    "QPushButton:pressed{background-image:url(:/images/4k/default/search/EXIT_G.png);}";

} // namespace

GroupBox_right::GroupBox_right(QWidget *parent, int)
    : QGroupBox(parent)
{
    setStyleSheet(QStringLiteral(
        "QGroupBox{background-image:url(:/images/4k/default/search/Rectangle 71.png);border:0px;}"));
    buildLayout();
}

void GroupBox_right::buildLayout()
{
    auto *layout = new QVBoxLayout;
    btnGrp = new QButtonGroup(this);
    btnScan = new QPushButton(this);
    btnExit = new QPushButton(this);
    radioAll = new QRadioButton(QStringLiteral("all"), this);
    radioBelmic = new QRadioButton(QStringLiteral("Belmic"), this);
    radioCulvar = new QRadioButton(QStringLiteral("Culvar"), this);
    radioHollin = new QRadioButton(QStringLiteral("Hollin"), this);
    radioFarnel = new QRadioButton(QStringLiteral("Farnel"), this);
    // The order matters: the first four entries get the group ids 0 to 3 from their position, and
    // the layout follows it too. The device list takes 0, 1 and 2 as its filters, so a radio
    // inserted before Culvar would shift them.
    const QList<QRadioButton *> radios{radioAll, radioBelmic, radioCulvar, radioHollin, radioFarnel};

    QFont font;
    font.setWeight(QFont::Light);
    font.setPointSize(10);
    for (QPushButton *button : {btnScan, btnExit}) {
        button->setFont(font);
        button->setFixedSize(104, 46);
    }
    for (QRadioButton *radio : radios) {
        radio->setFont(font);
        radio->setFixedSize(90, 25);
    }
    btnScan->setStyleSheet(QString::fromLatin1(searchStyle));
    btnExit->setStyleSheet(QString::fromLatin1(exitStyle));

    // Farnel stays out of the group: it opens a window rather than filtering.
    for (int id = 0; id < 4; ++id)
        btnGrp->addButton(radios.at(id), id);

    for (QRadioButton *radio : radios)
        layout->addWidget(radio, 1);
    layout->addWidget(new QLabel(this), 3);
    layout->addWidget(btnScan, 1);
    layout->addWidget(btnExit, 1);
    layout->setAlignment(Qt::AlignCenter);
    setLayout(layout);

    connect(btnExit, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(btnScan, &QPushButton::clicked, this, &GroupBox_right::on_btnScan_clicked);
    connect(btnGrp, &QButtonGroup::idClicked, this, &GroupBox_right::on_btnGrp_clicked);
    connect(radioFarnel, &QRadioButton::clicked, this, &GroupBox_right::on_btnFarnel_clicked);

    // Hiding each radio explicitly keeps it hidden when the panel is shown, and a hidden widget
    // takes no room in the layout.
    for (QRadioButton *radio : radios)
        radio->hide();
}

void GroupBox_right::setModelChecked(bool on)
{
    // Checking by code emits no idClicked, so this call does not refill the list. The group is
    // exclusive: true unchecks the other grouped radios, false leaves a checked "all" as it is.
    radioAll->setChecked(on);
}

void GroupBox_right::on_btnScan_clicked()
{
    emit btnScan_clicked();
}

void GroupBox_right::on_btnGrp_clicked(int idx)
{
    emit btnGrp_clicked(idx);
}

void GroupBox_right::on_btnFarnel_clicked()
{
    emit btnFarnel_clicked();
}
