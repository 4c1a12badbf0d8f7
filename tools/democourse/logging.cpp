/*
 * Defines the logging category lcDemoCourse, whose messages are filtered as
 * "courseplayer.democourse".
 */
#include "democourse/logging.h"

Q_LOGGING_CATEGORY(lcDemoCourse, "courseplayer.democourse")
