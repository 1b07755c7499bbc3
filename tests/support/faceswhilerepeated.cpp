#include "faceswhilerepeated.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

QStringList facesWhileRepeated(const std::function<void()> &repeat, const std::function<QString()> &face,
                               int ms, int repeatMs)
{
    QStringList faces{face()};
    QTimer repeater;
    QObject::connect(&repeater, &QTimer::timeout, repeat);
    repeat();
    repeater.start(repeatMs);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QTest::qWait(10);
        const QString now = face();
        if (faces.last() != now)
            faces << now;
    }
    return faces;
}

bool keptBlinking(const QStringList &faces)
{
    if (faces.size() < 5)
        return false;
    for (int i = 2; i < faces.size(); ++i) {
        if (faces[i] != faces[i - 2])
            return false;
    }
    return true;
}
