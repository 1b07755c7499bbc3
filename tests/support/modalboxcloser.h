#pragma once

#include "modalexpectation.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class QMessageBox;

// The message boxes a test expects, named by their texts: while the closer
// lives, it closes each the moment it is shown, pressing its accepting
// button, and remembers title and text, so a test can run code that warns
// the user and then assert what was said. Told to leave the box open, it
// takes only the first it names and remembers it: the test closes it
// itself, as a user reading it would, and a second one would wait for a
// click no one makes. Any other box is one no test expects
// (UnexpectedBoxGuard).
class ModalBoxCloser : public QObject, public ModalExpectation
{
    Q_OBJECT

public:
    struct Box
    {
        QString title;
        QString text;
    };
    enum class Handling { Close, LeaveOpen };

    // Takes the boxes whose text begins with one of `texts`: a text that
    // quotes the system's own error is known by its start only.
    explicit ModalBoxCloser(const QStringList &texts, Handling handling = Handling::Close,
                            QObject *parent = nullptr);
    ~ModalBoxCloser() override;

    // Presses the box's accepting button; returns what it said.
    static Box closeBox(QMessageBox *box);

    QVector<Box> boxes() const { return m_boxes; }
    QStringList texts() const;
    void clear() { m_boxes.clear(); }
    // Processes events until `count` boxes in all have been closed.
    bool waitForBoxes(int count = 1, int timeoutMs = 3000);

protected:
    bool claims(QWidget *window) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList expected;
    Handling handling;
    QVector<Box> m_boxes;
    bool tookOne = false;
    QPointer<QMessageBox> leftOpen;
};
