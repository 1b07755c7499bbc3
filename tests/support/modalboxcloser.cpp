/*
 * Filters every event of the application for a message box being shown and asks the living
 * expectations which of them claims it. Only the claimant acts: it either records the box at once
 * and leaves it open, or queues a close that records it.
 */
#include "modalboxcloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>

ModalBoxCloser::ModalBoxCloser(const QStringList &texts, Handling handling, QObject *parent)
    : QObject(parent), expected(texts), handling(handling)
{
    qApp->installEventFilter(this);
}

ModalBoxCloser::~ModalBoxCloser()
{
    qApp->removeEventFilter(this);
}

bool ModalBoxCloser::claims(QWidget *window)
{
    auto *box = qobject_cast<QMessageBox *>(window);
    if (!box)
        return false;
    // Once a box is taken its text no longer counts: asking again about that same box still says
    // yes, and after it is destroyed the pointer is null and matches nothing.
    if (tookOne)
        return box == leftOpen;
    const bool named = std::any_of(expected.cbegin(), expected.cend(),
                                   [box](const QString &text) { return box->text().startsWith(text); });
    if (named && handling == Handling::LeaveOpen) {
        leftOpen = box;
        tookOne = true;
    }
    return named;
}

QStringList ModalBoxCloser::texts() const
{
    QStringList result;
    for (const Box &box : m_boxes)
        result.append(box.text);
    return result;
}

bool ModalBoxCloser::waitForBoxes(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_boxes.size() >= count; }, timeoutMs);
}

bool ModalBoxCloser::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = event->type() == QEvent::Show ? qobject_cast<QMessageBox *>(watched) : nullptr;
    // Two closers naming the same text both see this event, but only the older one passes here, so
    // the box is recorded once.
    if (!box || claimant(box) != this)
        return QObject::eventFilter(watched, event);
    if (handling == Handling::LeaveOpen) {
        m_boxes.append({box->windowTitle(), box->text()});
        return QObject::eventFilter(watched, event);
    }
    // exec() shows the box before it starts its own event loop, so the
    // close is queued to run inside that loop.
    QPointer<QMessageBox> guarded(box);
    // The box may be gone or hidden by the time this runs, and if the closer dies first the call
    // is dropped.
    QTimer::singleShot(0, this, [this, guarded] {
        if (guarded && guarded->isVisible())
            m_boxes.append(closeBox(guarded));
    });
    return QObject::eventFilter(watched, event);
}

ModalBoxCloser::Box ModalBoxCloser::closeBox(QMessageBox *box)
{
    // Copied before the click, which may close and delete the box.
    const Box said{box->windowTitle(), box->text()};
    for (QAbstractButton *button : box->buttons()) {
        const QMessageBox::ButtonRole role = box->buttonRole(button);
        if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole) {
            button->click();
            return said;
        }
    }
    // Reached when no button has either role, as with a lone Close button.
    box->accept();
    return said;
}
