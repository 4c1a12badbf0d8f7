/*
 * Defines the log category that desktop code, such as the printing loader, uses.
 */
#include "desktop/logging.h"

Q_LOGGING_CATEGORY(lcDesktop, "courseplayer.desktop")
