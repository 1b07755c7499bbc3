/*
 * Shows a small tip window while the pointer is over the button. The constructor builds it once,
 * setTipText fills its label, and the enter and leave events show and hide it.
 */
#include "mybutton.h"

#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>

// The button owns the tip as its child, but Qt::ToolTip makes it a separate window, so it is moved
// in global coordinates.
MyButton::MyButton(QWidget *parent)
    : QPushButton(parent), m_tip(new QWidget(this, Qt::ToolTip)), m_tipLabel(new QLabel(m_tip))
{
    auto *layout = new QHBoxLayout(m_tip);
    layout->addWidget(m_tipLabel);
    // The name limits the sheet's selector to the box; without it the label inside would get a
    // border too.
    m_tip->setObjectName(QStringLiteral("MyButton"));
    m_tip->setStyleSheet(QStringLiteral("QWidget#MyButton{background-color:rgb(239,228,176);border:1px solid black;}"));
}

void MyButton::setTipText(const QString &text)
{
    m_tipLabel->setText(text);
}

// Just below a 30 pixel high button, a little left of where the pointer came in.
void MyButton::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    const auto *enter = dynamic_cast<QEnterEvent *>(event);
    const int x = enter ? qRound(enter->localPos().x()) : mapFromGlobal(QCursor::pos()).x();
    m_tip->move(mapToGlobal(QPoint(x - 5, 30)));
    m_tip->show();
}

void MyButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    m_tip->hide();
}
