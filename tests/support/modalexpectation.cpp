/*
 * Keeps a list of the expectations now alive, which enter on construction and leave on
 * destruction, and searches it for the one claiming a window.
 */
#include "modalexpectation.h"

#include <QWidget>

#include <algorithm>

QVector<ModalExpectation *> ModalExpectation::living;

ModalExpectation::ModalExpectation()
{
    living.append(this);
}

ModalExpectation::~ModalExpectation()
{
    living.removeOne(this);
}

ModalExpectation *ModalExpectation::claimant(QWidget *window)
{
    // Stops at the first claim, so later expectations don't use up their single take.
    const auto found = std::find_if(living.cbegin(), living.cend(),
                                    [window](ModalExpectation *expectation) { return expectation->claims(window); });
    return found == living.cend() ? nullptr : *found;
}

QString ModalExpectation::nameOf(const QWidget *window)
{
    return QStringLiteral("%1 named \"%2\" titled \"%3\"")
        .arg(QLatin1String(window->metaObject()->className()), window->objectName(), window->windowTitle());
}
