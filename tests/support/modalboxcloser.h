#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class QMessageBox;

// While it lives, closes every message box the moment it is shown, pressing
// its accepting button, and remembers title and text, so a test can run code
// that warns the user and then assert what was said. Told to leave the boxes
// open, it only remembers them: the test closes them itself, as a user
// reading one would.
class ModalBoxCloser : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QString title;
        QString text;
    };
    enum class Handling { Close, LeaveOpen };

    explicit ModalBoxCloser(Handling handling = Handling::Close, QObject *parent = nullptr);
    ~ModalBoxCloser() override;

    // Whether a closer lives: while one does, boxes are expected.
    static bool anyAlive() { return living > 0; }
    // Presses the box's accepting button; returns what it said.
    static Box closeBox(QMessageBox *box);

    QVector<Box> boxes() const { return m_boxes; }
    QStringList texts() const;
    void clear() { m_boxes.clear(); }
    // Processes events until `count` boxes in all have been closed.
    bool waitForBoxes(int count = 1, int timeoutMs = 3000);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static int living;
    Handling handling;
    QVector<Box> m_boxes;
};
