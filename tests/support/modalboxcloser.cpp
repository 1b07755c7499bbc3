#include "modalboxcloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

ModalBoxCloser::ModalBoxCloser(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

ModalBoxCloser::~ModalBoxCloser()
{
    qApp->removeEventFilter(this);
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
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            // exec() shows the box before it starts its own event loop, so the
            // close is queued to run inside that loop.
            QPointer<QMessageBox> guarded(box);
            QTimer::singleShot(0, this, [this, guarded] {
                if (guarded && guarded->isVisible())
                    close(guarded);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalBoxCloser::close(QMessageBox *box)
{
    m_boxes.append({box->windowTitle(), box->text()});
    for (QAbstractButton *button : box->buttons()) {
        const QMessageBox::ButtonRole role = box->buttonRole(button);
        if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole) {
            button->click();
            return;
        }
    }
    box->accept();
}
