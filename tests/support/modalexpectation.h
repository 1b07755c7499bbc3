#pragma once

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

    // Whether a living expectation claims the window.
    static bool anyClaims(const QWidget *window);

protected:
    ModalExpectation();
    virtual ~ModalExpectation();

    virtual bool claims(const QWidget *window) const = 0;

private:
    static QVector<const ModalExpectation *> living;
};
