/*
 * Lays out a strip with nothing but a logo at its left end. The constructor sets the gradient as a
 * style sheet, and paintEvent has the style draw it on every repaint.
 */
#include "jorvat_subwintop.h"

#include "titlestrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

Jorvat_subWinTOP::Jorvat_subWinTOP(QWidget *parent)
    : DragBar(parent, Grip::LeftButton)
{
    setStyleSheet(TitleStrip::greyGradient(0x20));
    logoLabel = TitleStrip::logo(this, QStringLiteral(":/images/StyleSheet/devlog.png"), QSize(180, 22));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 2, 0);
    row->addWidget(logoLabel);
    // The expanding spacer takes the spare width, which keeps the logo at the left.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void Jorvat_subWinTOP::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
