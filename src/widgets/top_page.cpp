#include "top_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// #414141 at the top to #2d2d2d at the bottom, one grey step per stop.
QString upperStripStyle()
{
    const int stops = 21;
    QStringList parts;
    for (int i = 0; i < stops; ++i) {
        const int grey = 0x41 - i;
        parts << QStringLiteral("stop:%1 #%2%2%2")
                     .arg(QString::number(i / double(stops - 1)))
                     .arg(grey, 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,")
           + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

const char lowerStripStyle[] =
    "background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 #404040 , stop:1 #535353)";

QString titleButtonStyle(const char *image)
{
    return QStringLiteral("QPushButton{image: url(%1);color: white;border-radius:0px;}"
                          "QPushButton:hover{background-color:white; color: black;}")
        .arg(QLatin1String(image));
}

QPushButton *titleButton(QWidget *parent, const char *image)
{
    auto *button = new QPushButton(parent);
    button->setStyleSheet(titleButtonStyle(image));
    button->setFixedSize(30, 21);
    return button;
}

QWidget *strip(QWidget *parent, const QString &style)
{
    auto *w = new QWidget(parent);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(style);
    return w;
}
} // namespace

TOP_PAGE::TOP_PAGE(QWidget *parent)
    : QWidget(parent),
      m_upperStrip(strip(this, upperStripStyle())),
      m_lowerStrip(strip(this, QLatin1String(lowerStripStyle))),
      m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_upperStrip, 6);
    m_layout->addWidget(m_lowerStrip, 1);
    buildUpperStrip();

    connect(m_closeButton, &QPushButton::clicked, this, &TOP_PAGE::do_btnExitClicked);
    connect(m_minButton, &QPushButton::clicked, this, &TOP_PAGE::on_btnclicked_min);
}

void TOP_PAGE::buildUpperStrip()
{
    m_logoLabel = new QLabel(m_upperStrip);
    m_logoLabel->setStyleSheet(QStringLiteral("image: url(:/images/4k/default/logo.png);"));
    m_logoLabel->setFixedSize(30, 22);

    m_titleLabel = new QLabel(m_upperStrip);
    m_titleLabel->setStyleSheet(QStringLiteral("color: white;font-size:28px;"));
    m_titleLabel->setFixedSize(110, 21);

    m_spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_minButton = titleButton(m_upperStrip, ":/images/StyleSheet/min.png");
    m_closeButton = titleButton(m_upperStrip, ":/images/StyleSheet/close.png");

    auto *row = new QHBoxLayout(m_upperStrip);
    row->setContentsMargins(0, 0, 2, 0);
    row->addWidget(m_logoLabel, 0, Qt::AlignLeft);
    row->addStretch();
    row->addWidget(m_titleLabel);
    row->addItem(m_spacer);
    row->addWidget(m_minButton);
    row->addWidget(m_closeButton);
}

void TOP_PAGE::on_btnclicked_min()
{
    if (parentWidget())
        parentWidget()->showMinimized();
}

void TOP_PAGE::do_btnExitClicked()
{
    if (parentWidget())
        parentWidget()->close();
}

void TOP_PAGE::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(event);
    QWidget::mousePressEvent(event);
}

void TOP_PAGE::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QWidget::mouseReleaseEvent(event);
}

void TOP_PAGE::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(parentWidget(), event);
    QWidget::mouseMoveEvent(event);
}
