#pragma once
// Holds back a window's deferred deletion while one of its slots or readers
// runs.
//
// A slot that waits (a face held for its pulse) handles events meanwhile, and
// a close handled in that wait (title bar, "Device offline", the device list
// leaving the window) would delete the window, its pages and its hub while
// the slot is still on the stack. The deletion is taken back and carried out
// once the outermost scope is done.

#include <QObject>
#include <QPointer>

class DeletionDeferral : public QObject
{
    Q_OBJECT

public:
    explicit DeletionDeferral(QObject *watched);

    // The deferral of the nearest object up the parent chain that has one,
    // object itself first; nullptr when none has.
    static DeletionDeferral *nearest(QObject *object);

    // One slot's or reader's span; spans nest.
    class Scope
    {
    public:
        explicit Scope(DeletionDeferral &deferral);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        // Gone when the window was deleted outright (not deferred) meanwhile.
        QPointer<DeletionDeferral> deferral;
    };

    // A deletion was asked for while a scope was open and is still to come:
    // whatever the slot meant to do next is for a window on its way out.
    // One asked in the last turn of a wait, still queued, counts too.
    [[nodiscard]] bool deletionPending();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void carryOutDeletion();

    QObject *watched;
    int depth = 0;
    bool pending = false;
};
