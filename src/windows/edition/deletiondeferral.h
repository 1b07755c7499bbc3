#pragma once
// Holds back a window's deferred deletion while one of its readers runs.
//
// A reader can start a wait without waiting itself: the menu page's stream
// slot, set from the status, makes the hub wait 100 ms. A close handled in
// that wait (title bar, "Device offline") would delete the window, its pages
// and its hub while the reader and the page are still on the stack. The
// deletion is taken back and posted again once the outermost reader is done.

#include <QObject>

class DeletionDeferral : public QObject
{
public:
    explicit DeletionDeferral(QObject *watched);

    // One reader's span; spans nest.
    class Scope
    {
    public:
        explicit Scope(DeletionDeferral &deferral);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        DeletionDeferral &deferral;
    };

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QObject *watched;
    int depth = 0;
    bool deletionPending = false;
};
