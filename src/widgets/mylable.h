#pragma once

#include "parentdrag.h"

#include <QLabel>
#include <QString>

class QPushButton;

// The title strip of a settings page: shows the title, optionally with a
// small close button, and drags the page.
class myLable : public QLabel
{
    Q_OBJECT
public:
    myLable(QString text, QWidget *parent, bool withClose);

public slots:
    void closeWidget();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString m_text;
    bool m_withClose;
    ParentDrag m_drag;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
};
