/*
 * Defines the logging category the player's warnings are written to.
 */
#include "player/logging.h"

Q_LOGGING_CATEGORY(lcPlayer, "courseplayer.player")
