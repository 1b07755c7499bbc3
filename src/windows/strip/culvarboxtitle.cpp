/*
 * Sets the title's font, text colour and tab shape and the box's frame, replacing any style sheet
 * either had.
 */
#include "culvarboxtitle.h"

#include <QGroupBox>
#include <QLabel>

void CulvarBoxTitle::apply(QLabel *title, QGroupBox *box)
{
    title->setFont(QFont(QStringLiteral("Microsoft YaHei"), 15, 30));
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, QColor(0x12, 0x12, 0x12));
    title->setPalette(palette);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(220,220,220);"
                                        "border-top-left-radius:15px;border-top-right-radius:15px;}"));
    // The QGroupBox selector keeps this border off the labels, keys and combos inside.
    box->setStyleSheet(QStringLiteral("QGroupBox{border:2px solid rgb(160,160,160);border-radius:15px}"));
}
