#include "plane_botton.h"

#include "estrin_workdata.h"
#include "ipv4rule.h"
#include "screenfit.h"
#include "stripstyles.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

void warn(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QStringLiteral("Warning"), text, QMessageBox::Yes);
}

} // namespace

Plane_Botton::Plane_Botton(QWidget *parent, Estrin_workdata *link)
    : QWidget(parent)
    , m_link(link)
{
    setObjectName(QStringLiteral("bwidgt"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#bwidgt{border-image: url(:/images/StyleSheet/bottom_label_2.png);}"));
    buildLayout();
}

void Plane_Botton::buildLayout()
{
    auto *bar = new QHBoxLayout(this);
    bar->setContentsMargins(5, 5, 45, 10);
    setButton = new QPushButton(this);
    setButton->setObjectName(QStringLiteral("btn_set"));
    setButton->setFixedSize(20, 20);
    setButton->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/StyleSheet/set_1.png)}"
                                            "QPushButton:hover{border-image: url(:/images/StyleSheet/set_black.png)}"));
    bar->addWidget(setButton);
    bar->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    connect(setButton, &QPushButton::clicked, this, &Plane_Botton::on_btnclicked_SET);
}

QPoint Plane_Botton::dialogPosition(const QSize &desktop, bool normalSize)
{
    const int base = (desktop.width() - 110) / 8;
    const int half = desktop.height() / 2;
    return normalSize ? QPoint(base - 120, half + 360) : QPoint(base - 160, half - 40);
}

void Plane_Botton::on_btnclicked_SET()
{
    dialog = new QDialog;
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setObjectName(QStringLiteral("_dlog"));
    dialog->setStyleSheet(QStringLiteral(
        "QDialog#_dlog{background-color:rgb(58,58,58);border:1px solid rgb(83, 83,83);border-radius:5px;};"));
    buttonStyle = QStringLiteral(
        "QPushButton{color:rgb(200,200,200);border-image: url(:/images/StyleSheet/button.png);border:3px solid "
        "rgb(100, 100, 100)}QPushButton:pressed{border-image: url(:/images/StyleSheet/btn.bmp);border:3px solid "
        "rgb(83, 83,83);border-radius:15px};");
    editStyle = QStringLiteral("background-color:rgb(220,220,220);border:1px solid rgb(58, 58,58);border-radius:5px;");

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QHBoxLayout;
    title->setContentsMargins(0, 0, 2, 0);
    auto *logo = new QLabel;
    logo->setFixedSize(90, 20);
    logo->setStyleSheet(QStringLiteral("image: url(:/images/StyleSheet/devlog.png);"));
    auto *close = new QPushButton;
    close->setObjectName(QStringLiteral("btn_close"));
    close->setStyleSheet(QStringLiteral("QPushButton{image: url(:/images/StyleSheet/close.png);color: white;"
                                        "border-radius:0px;}QPushButton:hover{background-color:white;}"));
    title->addWidget(logo);
    title->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    title->addWidget(close);
    connect(close, &QPushButton::clicked, this, &Plane_Botton::on_btnclicked_Close);
    switcherGroup = new QGroupBox(QStringLiteral("SWITCHER IP"));
    switcherGroup->setStyleSheet(QLatin1String(StripStyle::groupBox));
    column->addLayout(title, 0);
    column->addWidget(switcherGroup, 1);
    buildMainIpGroup();
    dialog->setLayout(column);

    dialog->resize(110, 20);
    ScreenFit::place(dialog, dialogPosition(ScreenFit::desktopSize(), normalSize), this);

    // Nothing accepts the dialog: every run ends rejected and deletes it.
    QPointer<Plane_Botton> alive(this);
    QDialog *shown = dialog;
    shown->exec();
    delete shown;
    if (alive)
        dialog = nullptr;
}

void Plane_Botton::buildMainIpGroup()
{
    auto *row = new QHBoxLayout(switcherGroup);
    auto *label = new QLabel(QStringLiteral("IP ADDR"));
    label->setStyleSheet(QStringLiteral("color: rgb(220,220,220);"));
    mainIpEdit = new QLineEdit(m_link->mainTargetIp());
    mainIpEdit->setObjectName(QStringLiteral("edit_main_ip"));
    mainIpEdit->setFixedSize(110, 20);
    mainIpEdit->setAlignment(Qt::AlignCenter);
    mainIpEdit->setStyleSheet(editStyle);
    mainIpEdit->setValidator(Ipv4Rule::validator(mainIpEdit));
    mainSetIpButton = new QPushButton(QStringLiteral("Set IP"));
    mainSetIpButton->setObjectName(QStringLiteral("btn_set_ip"));
    mainSetIpButton->setStyleSheet(buttonStyle);
    row->addWidget(label);
    row->addWidget(mainIpEdit);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(mainSetIpButton);
    connect(mainSetIpButton, &QPushButton::clicked, this, &Plane_Botton::on_btnclicked_SetIP);
}

// Text that does not make a whole address (too few parts, an empty or
// out-of-range number, a fifth part) would send a wrong address and aim every
// later command at it, so it is refused, as an unfinished address always was.
void Plane_Botton::on_btnclicked_SetIP()
{
    const QString text = mainIpEdit->text();
    if (text.isEmpty()) {
        warn(this, QStringLiteral("Text cannot be empty"));
        return;
    }
    if (!Ipv4Rule::isComplete(text))
        return;
    m_link->setDeviceIp(Ipv4Rule::bytes(text), text);
}

void Plane_Botton::on_btnclicked_Close()
{
    if (dialog)
        dialog->close();
}
