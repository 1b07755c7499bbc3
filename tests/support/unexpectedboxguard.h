#pragma once

#include <QObject>

// Installed in every test program as its application object is made: a
// message box shown while no ModalBoxCloser lives is one no test expects. It
// is closed at once, as a user would, and the running test fails with the
// box's title and text, so a box never leaves a test waiting for a click
// until its time limit.
class UnexpectedBoxGuard : public QObject
{
    Q_OBJECT

public:
    explicit UnexpectedBoxGuard(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
