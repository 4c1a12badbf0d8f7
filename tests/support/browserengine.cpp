/*
 * Adjusts process-wide state, an environment variable and Qt's library paths, before web pages
 * load.
 */
#include "support/browserengine.h"

#include <QCoreApplication>

namespace testsupport {

void allowBrowserEngine() {
    // A value already set, even an empty one, is kept.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::addLibraryPath(QStringLiteral(COURSEPLAYER_PROGRAM_DIR));
}

}  // namespace testsupport
