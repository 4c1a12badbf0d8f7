/*
 * Defines the logging category that the dictionary's messages share.
 */
#include "dictionary/logging.h"

Q_LOGGING_CATEGORY(lcDictionary, "courseplayer.dictionary")
