#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class QMessageBox;

// While it lives, closes every message box the moment it is shown, pressing
// its accepting button, and remembers title and text, so a test can run code
// that warns the user and then assert what was said.
class ModalBoxCloser : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QString title;
        QString text;
    };

    explicit ModalBoxCloser(QObject *parent = nullptr);
    ~ModalBoxCloser() override;

    QVector<Box> boxes() const { return m_boxes; }
    QStringList texts() const;
    void clear() { m_boxes.clear(); }
    // Processes events until `count` boxes in all have been closed.
    bool waitForBoxes(int count = 1, int timeoutMs = 3000);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void close(QMessageBox *box);

    QVector<Box> m_boxes;
};
