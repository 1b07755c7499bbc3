/*
 * Supplies the style texts and styled child widgets from which a title bar is put together. The
 * widget functions create a new child that its parent owns; laying it out, setting the title and
 * connecting the buttons are left to the caller.
 */
#include "titlestrip.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

QString TitleStrip::greyGradient(int topGrey)
{
    const int stops = 21;
    QStringList parts;
    for (int i = 0; i < stops; ++i) {
        // The position runs from 0 to 1 while the grey falls: a topGrey of 0x41 gives stop:0
        // #414141, stop:0.5 #373737 and stop:1 #2d2d2d. The double keeps the division from being a
        // whole-number one, and the second arg fills all three %2, so red, green and blue are
        // equal.
        parts << QStringLiteral("stop:%1 #%2%2%2")
                     .arg(QString::number(i / double(stops - 1)))
                     .arg(topGrey - i, 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,")
           + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString TitleStrip::lowerStripeStyle()
{
    return QStringLiteral(
        "background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 #404040 , stop:1 #535353)");
}

QWidget *TitleStrip::stripe(QWidget *parent, const QString &style)
{
    auto *w = new QWidget(parent);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(style);
    return w;
}

QLabel *TitleStrip::logo(QWidget *parent, const QString &image, QSize size)
{
    auto *label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("image: url(%1);").arg(image));
    label->setFixedSize(size);
    return label;
}

QLabel *TitleStrip::titleText(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("color: white;font-size:28px;"));
    label->setFixedSize(110, 21);
    return label;
}

QPushButton *TitleStrip::button(QWidget *parent, const QString &image)
{
    auto *button = new QPushButton(parent);
    // The hover rule changes only the two colours, so the image of the first rule stays in place
    // over the white.
    button->setStyleSheet(QStringLiteral("QPushButton{image: url(%1);color: white;border-radius:0px;}"
                                         "QPushButton:hover{background-color:white; color: black;}")
                              .arg(image));
    button->setFixedSize(30, 21);
    return button;
}
