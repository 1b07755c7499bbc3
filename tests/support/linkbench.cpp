#include "linkbench.h"

#include "estrin_workdata.h"

LinkBench::~LinkBench()
{
    closeLink();
}

bool LinkBench::openLink()
{
    const bool bound = openSwitcher();
    link = new Estrin_workdata;
    link->setMainTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    return bound;
}

bool LinkBench::openSwitcher()
{
    closeLink();
    switcher = new TestSwitcher;
    return switcher->isBound();
}

QString LinkBench::linkError() const
{
    return switcher ? switcher->errorString() : QString();
}

void LinkBench::closeLink()
{
    delete link;
    link = nullptr;
    delete switcher;
    switcher = nullptr;
}

QStringList LinkBench::received(const TestSwitcher &switcher)
{
    QStringList frames;
    for (const ReceivedFrame &frame : switcher.frames())
        frames << QString::fromLatin1(frame.bytes.mid(16, frame.bytes.size() - 19).toHex(' ').toUpper());
    return frames;
}
