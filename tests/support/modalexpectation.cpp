#include "modalexpectation.h"

#include <algorithm>

QVector<const ModalExpectation *> ModalExpectation::living;

ModalExpectation::ModalExpectation()
{
    living.append(this);
}

ModalExpectation::~ModalExpectation()
{
    living.removeOne(this);
}

bool ModalExpectation::anyClaims(const QWidget *window)
{
    return std::any_of(living.cbegin(), living.cend(),
                       [window](const ModalExpectation *expectation) { return expectation->claims(window); });
}
