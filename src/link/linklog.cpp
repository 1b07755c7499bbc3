/*
 * Holds the one definition of the category the header declares.
 */
#include "linklog.h"

Q_LOGGING_CATEGORY(kxLink, "kx.link")
