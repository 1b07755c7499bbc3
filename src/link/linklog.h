#pragma once
// The frame log's own category, so it can be quieted alone:
// QT_LOGGING_RULES="kx.link.debug=false".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(kxLink)
