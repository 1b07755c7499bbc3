#pragma once

#include <QPushButton>

class QLabel;

// A push button with a hover tip in a small yellow box.
class MyButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MyButton(QWidget *parent);

    void setTipText(const QString &text);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QWidget *m_tip;
    QLabel *m_tipLabel;
};
