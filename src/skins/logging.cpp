/*
 * Defines the logging category under which skins code reports its warnings.
 */
#include "skins/logging.h"

Q_LOGGING_CATEGORY(lcSkins, "courseplayer.skins")
