/*
 * Samples a face while a timer repeats an action, then judges whether the samples alternate.
 */
#include "faceswhilerepeated.h"

#include <QTest>
#include <QTimer>

QStringList facesWhileRepeated(const std::function<void()> &repeat, const std::function<QString()> &face)
{
    QStringList faces{face()};
    QTimer repeater;
    QObject::connect(&repeater, &QTimer::timeout, repeat);
    repeat();
    repeater.start(repeatedBlinkMs / 10);
    (void)QTest::qWaitFor(
        [&] {
            const QString now = face();
            if (faces.last() != now)
                faces << now;
            // The starting face plus four changes make five entries.
            return faces.size() >= 5;
        },
        10000);
    return faces;
}

bool keptBlinking(const QStringList &faces)
{
    if (faces.size() < 5)
        return false;
    // Each face must equal the one two before it: A B A B A passes, A B C fails at the third.
    for (int i = 2; i < faces.size(); ++i) {
        if (faces[i] != faces[i - 2])
            return false;
    }
    return true;
}
