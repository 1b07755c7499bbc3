#pragma once
// Timeline entries as the edition click tests write them in their tables.

#include <initializer_list>

#include "windowfixture.h"

inline QString face(const char *object, const char *image)
{
    return WindowFixture::faceEntry(QLatin1String(object), QString::fromUtf8(image));
}

inline QString frame(quint8 code, std::initializer_list<quint8> params = {})
{
    return WindowFixture::frameEntry(code, params);
}
