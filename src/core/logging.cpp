/*
 * Defines the logging category under which the core writes its messages.
 */
#include "core/logging.h"

Q_LOGGING_CATEGORY(lcCore, "courseplayer.core")
