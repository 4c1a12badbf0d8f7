/*
 * Defines the logging category under which the launcher's messages are filtered.
 */
#include "launcher/logging.h"

Q_LOGGING_CATEGORY(lcLauncher, "courseplayer.launcher")
