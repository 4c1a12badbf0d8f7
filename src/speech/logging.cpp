/*
 * Defines the logging category that the speech code's warnings go to.
 */
#include "speech/logging.h"

Q_LOGGING_CATEGORY(lcSpeech, "courseplayer.speech")
