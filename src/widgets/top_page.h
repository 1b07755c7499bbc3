#pragma once

#include "parentdrag.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

// The title bar that the frameless windows place at their top: logo, title,
// minimise and close, and dragging of the window.
class TOP_PAGE : public QWidget
{
    Q_OBJECT
public:
    explicit TOP_PAGE(QWidget *parent);

    // The close key closes the window the bar lies on, unless that window
    // leaves in a way of its own: then the key does this instead.
    void setCloseAction(std::function<void()> action);

public slots:
    void on_btnclicked_min();
    void do_btnExitClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildUpperStrip();
    void closeKeyClicked();

    ParentDrag m_drag;
    QWidget *m_upperStrip;
    QWidget *m_lowerStrip;
    QLabel *m_logoLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_minButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QSpacerItem *m_spacer = nullptr;
    QVBoxLayout *m_layout;
    std::function<void()> m_closeAction;
};
