#include "ipdialog.h"

#include "estrin_workdata.h"
#include "ipv4rule.h"
#include "removedefaultkeys.h"
#include "screenfit.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
constexpr int dialogWidth = 270;
constexpr int dialogHeight = 90;

const char keySheet[] =
    "QPushButton {background-color:rgb(190,192,193);border-radius:5px;font:bold 14px;color:rgb(64,65,66);"
    "font-family:华文新魏;padding:5px;}QPushButton:pressed{border:1px solid rgb(0,0,0)}";
} // namespace

IPDialog::IPDialog(QWidget *parent, Estrin_workdata *workdata)
    : QDialog(parent)
    , workdata(workdata)
{
    const QSize desktop = ScreenFit::desktopSize();
    setGeometry((desktop.width() - dialogWidth) / 2, (desktop.height() - dialogHeight) / 2, dialogWidth,
                dialogHeight);
    setFixedSize(dialogWidth, dialogHeight);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color:rgb(64,65,66);"));
    buildLayout();
    // Return after typing an address would press "close", and the dialog
    // would vanish with nothing sent; "ok" is for the mouse alone.
    removeDefaultKeys(this);
    ScreenFit::place(this, pos(), parent ? parent : this);
}

void IPDialog::buildLayout()
{
    auto *column = new QVBoxLayout(this);
    column->addLayout(buildAddressRow(), 2);
    column->addLayout(buildButtonRow(), 1);
}

QBoxLayout *IPDialog::buildAddressRow()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->setContentsMargins(15, 0, 15, 0);
    auto *label = new QLabel(QStringLiteral("IP addr"), this);
    label->setStyleSheet(QStringLiteral("color:rgb(190,192,193);font:bold 14px;"));
    ipEdit = new QLineEdit(workdata->mainTargetIp(), this);
    ipEdit->setObjectName(QStringLiteral("ipEdit"));
    ipEdit->setStyleSheet(QStringLiteral("background-color:rgb(212,208,200);"));
    ipEdit->setValidator(Ipv4Rule::validator(ipEdit));
    row->addWidget(label);
    row->addWidget(ipEdit);
    return row;
}

QBoxLayout *IPDialog::buildButtonRow()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->setContentsMargins(0, 15, 35, 20);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnClose = new QPushButton(QStringLiteral("close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnOk = new QPushButton(QStringLiteral("ok"), this);
    btnOk->setObjectName(QStringLiteral("btnip"));
    for (QPushButton *key : {btnClose, btnOk}) {
        key->setFixedSize(50, 25);
        key->setStyleSheet(QString::fromUtf8(keySheet));
        row->addWidget(key);
    }
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnOk, &QPushButton::clicked, this, &IPDialog::on_btnip_clicked);
    return row;
}

// Text that is no whole address (too few parts, an empty or out-of-range
// number, a fifth part) would send a wrong address and aim every later
// command at it, so it is refused, as an unfinished address always was.
void IPDialog::on_btnip_clicked()
{
    const QString text = ipEdit->text();
    if (text.isEmpty() || text == QLatin1String("0.0.0.0")) {
        QMessageBox::warning(this, QStringLiteral("Warning"), QStringLiteral("Text cannot be empty"),
                             QMessageBox::Yes);
        return;
    }
    if (!Ipv4Rule::isComplete(text))
        return;
    workdata->setDeviceIp(Ipv4Rule::bytes(text), text);
}
