#pragma once

#include <QObject>

class QDialog;
class QMessageBox;

// Installed in every test program as its application object is made. The
// rule: a window that would hold the test until someone clicks, and that no
// ModalExpectation claims (ModalBoxCloser, ExpectedDialog), fails the
// running test and is closed as a user would close it, so the next test
// runs. Such a window is
//  - a message box, the moment it is shown: named by its title and text,
//    closed by its accepting button;
//  - any other dialog that runs its own event loop (QDialog::exec(),
//    application- or window-modal), once that loop runs: named by its class,
//    object name and title, rejected. The loop level tells it: the first
//    turn after exec() shows the dialog runs one level below the show.
// A modal window shown with show() or QDialog::open(), a plain QWidget
// among them, waits for no one: the test goes on and may look at it, as it
// does at the menu page, a modal widget of every control window. The guard
// leaves those alone.
class UnexpectedBoxGuard : public QObject
{
    Q_OBJECT

public:
    explicit UnexpectedBoxGuard(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refuseBox(QMessageBox *box);
    void refuseIfItWaits(QDialog *dialog);
};
