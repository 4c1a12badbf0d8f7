/*
 * Defines the log category for the learners' warnings; logging rules select it by its name.
 */
#include "learners/logging.h"

Q_LOGGING_CATEGORY(lcLearners, "courseplayer.learners")
