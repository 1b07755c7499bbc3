/*
 * Links the lever machine to a slider and a command link. A value change passes through move,
 * which sends whatever commands the step holds; runAuto instead lets the machine drive the slider
 * until it reports arrival.
 */
#include "tbarlever.h"

#include "estrin_workdata.h"
#include "guardedwait.h"

#include <QDebug>
#include <QSlider>

TbarLever::TbarLever(LeverStroke::Kind kind, bool *sharedAtEnd)
    : lever(kind, sharedAtEnd)
{
}

LeverStroke::Step TbarLever::move(Estrin_workdata *link, int value, int minimum, int maximum)
{
    const LeverStroke::Step step = lever.move(value, minimum, maximum);
    for (const LeverStroke::Command &command : step.commands)
        link->sendTbar(command.direction, command.position);
    if (step.commands.empty())
        return step;
    if (step.downStroke)
        qDebug() << "向下推 value:" << value << "value_down:" << maximum - value;
    else
        qDebug() << "value_up:" << value;
    return step;
}

void TbarLever::runAuto(QSlider *tbar, int rateIndex)
{
    // Stays set until the slider is back on its normal range, so running() covers the value
    // changes the run itself causes.
    lever.setRunning(true);
    const int top = LeverStroke::runTop(rateIndex);
    tbar->setRange(0, top);
    // The range is set first, as the slider would cut a larger value. A lever at 0 starts there;
    // any other starts from the stretched top.
    if (tbar->value() != 0)
        tbar->setValue(top);
    int position = tbar->value();
    for (bool arrived = false; !arrived;) {
        GuardedWait::waitMsec(1);
        // Read before the step, so the log names the direction it began with.
        const bool goingDown = lever.downMode();
        arrived = lever.runStep(position, top);
        tbar->setValue(position);
        qDebug() << (goingDown ? "temp_val 下:" : "temp_val 上:") << position;
    }
    tbar->setRange(0, LeverStroke::travelTop);
    // Any value but 0 becomes the normal top, whichever run top was used.
    if (tbar->value() != 0)
        tbar->setValue(LeverStroke::travelTop);
    lever.setRunning(false);
}
