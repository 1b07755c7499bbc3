/*
 * Lays a logo and a close button on the upper of two gradient stripes and wires the button to end
 * the whole program.
 */
#include "devlog.h"

#include "titlestrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

Devlog::Devlog(QWidget *parent, Estrin_workdata *)
    : DragBar(parent, Grip::AnyButton)
{
    QHBoxLayout *row = buildStripes(
        QStringLiteral("background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 #707070,"
                       "stop:0.3 #646464,stop:0.5 #585858,stop:1 #535353);"),
        QStringLiteral("background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 #3a3a3a,"
                       "stop:0.3 #585858);"));
    // The returned row lies on the upper stripe, so the logo and button are created as that
    // stripe's children.
    QWidget *upper = row->parentWidget();
    logoLabel = TitleStrip::logo(upper, QStringLiteral(":/images/StyleSheet/devlog_1.png"), QSize(180, 22));
    btnClose = TitleStrip::button(upper, QStringLiteral(":/images/StyleSheet/close.png"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    row->addWidget(logoLabel);
    // The expanding spacer takes up the spare width and so pushes the close button to the right.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(btnClose);

    connect(btnClose, &QPushButton::clicked, this, [] { endProgram(); });
}
