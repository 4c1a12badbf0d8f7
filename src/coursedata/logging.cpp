/*
 * Defines the logging category that the course data code writes to.
 */
#include "coursedata/logging.h"

Q_LOGGING_CATEGORY(lcCoursedata, "courseplayer.coursedata")
