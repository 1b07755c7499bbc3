#pragma once

#include <QString>
#include <QVector>

class QWidget;

// A modal window a test says it expects. While an expectation lives, the
// windows it claims are the test's own: UnexpectedBoxGuard leaves them to it
// and takes every other one for a window no test expects.
class ModalExpectation
{
public:
    ModalExpectation(const ModalExpectation &) = delete;
    ModalExpectation &operator=(const ModalExpectation &) = delete;

    // The living expectation that claims the window, the oldest asked
    // first, or null. One that takes a single window takes it here, the
    // first time it is asked, so a second of the kind goes to the next.
    static ModalExpectation *claimant(QWidget *window);
    static bool anyClaims(QWidget *window) { return claimant(window); }

    // How a failure names a window: class, object name and title, for a
    // dialog may carry no title at all.
    static QString nameOf(const QWidget *window);

protected:
    ModalExpectation();
    virtual ~ModalExpectation();

    virtual bool claims(QWidget *window) = 0;

private:
    static QVector<ModalExpectation *> living;
};
