/*
 * Defines the logging category that the editor's log lines go to.
 */
#include "editor/logging.h"

Q_LOGGING_CATEGORY(lcEditor, "courseplayer.editor")
