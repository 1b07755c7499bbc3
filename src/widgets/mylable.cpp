/*
 * Shows a title either as the label's own text or in a child label beside a close button, and
 * hands the mouse events to a ParentDrag that moves the parent widget.
 */
#include "mylable.h"

#include <QHBoxLayout>
#include <QPushButton>

myLable::myLable(QString text, QWidget *parent, bool withClose)
    : QLabel(parent), m_text(std::move(text)), m_withClose(withClose)
{
    if (!m_withClose) {
        setText(m_text);
        // Without a close button the two child pointers stay null and no layout is made, so code
        // that uses them must check first.
        return;
    }
    m_titleLabel = new QLabel(m_text, this);
    m_titleLabel->setFixedHeight(16);
    m_closeButton = new QPushButton(this);
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/4k/default/close.png);}"));
    m_closeButton->setFixedSize(11, 10);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(9, 3, 9, 3);
    // This stretch and the one after the title share the free width, which centres the title in
    // the space left of the button.
    layout->addStretch();
    layout->addWidget(m_titleLabel);
    layout->addStretch();
    layout->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &myLable::closeWidget);
}

void myLable::closeWidget()
{
    // Closes the direct parent, so the strip has to be a child of the page itself.
    if (parentWidget())
        parentWidget()->close();
}

void myLable::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(event);
    QLabel::mousePressEvent(event);
}

void myLable::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    QLabel::mouseReleaseEvent(event);
}

void myLable::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(parentWidget(), event);
    QLabel::mouseMoveEvent(event);
}
