/*
 * Builds a title bar from two stacked stripes, the upper one holding the logo, title and buttons,
 * and turns clicks and drags into actions on the parent widget. The close button runs a stored
 * action or, without one, closes the parent; minimising and dragging act on the parent directly.
 */
#include "top_page.h"

#include "titlestrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <utility>

TOP_PAGE::TOP_PAGE(QWidget *parent)
    : QWidget(parent),
      m_upperStrip(TitleStrip::stripe(this, TitleStrip::greyGradient(0x41))),
      m_lowerStrip(TitleStrip::stripe(this, TitleStrip::lowerStripeStyle())),
      m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The stretch factors share the height 6 to 1, so a bar 35 pixels high gives 30 to the upper
    // stripe and 5 to the lower.
    m_layout->addWidget(m_upperStrip, 6);
    m_layout->addWidget(m_lowerStrip, 1);
    // Has to run before the connects below, since both button pointers are null until it creates
    // them.
    buildUpperStrip();

    connect(m_closeButton, &QPushButton::clicked, this, &TOP_PAGE::closeKeyClicked);
    connect(m_minButton, &QPushButton::clicked, this, &TOP_PAGE::on_btnclicked_min);
}

void TOP_PAGE::buildUpperStrip()
{
    m_logoLabel = TitleStrip::logo(m_upperStrip, QStringLiteral(":/images/4k/default/logo.png"),
                                   QSize(30, 22));
    m_titleLabel = TitleStrip::titleText(m_upperStrip);

    m_spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_minButton = TitleStrip::button(m_upperStrip, QStringLiteral(":/images/StyleSheet/min.png"));
    m_closeButton = TitleStrip::button(m_upperStrip, QStringLiteral(":/images/StyleSheet/close.png"));

    auto *row = new QHBoxLayout(m_upperStrip);
    row->setContentsMargins(0, 0, 2, 0);
    row->addWidget(m_logoLabel, 0, Qt::AlignLeft);
    row->addStretch();
    row->addWidget(m_titleLabel);
    // The layout takes ownership of the spacer, so m_spacer must not be deleted separately.
    row->addItem(m_spacer);
    row->addWidget(m_minButton);
    row->addWidget(m_closeButton);
}

void TOP_PAGE::setCloseAction(std::function<void()> action)
{
    // Replaces an earlier action; an empty function brings back the plain closing of the parent.
    m_closeAction = std::move(action);
}

void TOP_PAGE::closeKeyClicked()
{
    if (m_closeAction)
        m_closeAction();
    else
        do_btnExitClicked();
}

void TOP_PAGE::on_btnclicked_min()
{
    // The parent is taken to be the window itself. With a container in between, the container
    // would get the call instead of the window.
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
    // Does nothing unless a press came first, as ParentDrag ignores moves while no drag is on.
    m_drag.move(parentWidget(), event);
    QWidget::mouseMoveEvent(event);
}
