/*
 * Defines the log category under which the workbench tools write warnings.
 */
#include "workbench/logging.h"

Q_LOGGING_CATEGORY(lcWorkbench, "courseplayer.workbench")
