/*
 * Defines the logging category that Qt filter rules match as "courseplayer.startpages".
 */
#include "startpages/logging.h"

Q_LOGGING_CATEGORY(lcStartpages, "courseplayer.startpages")
