#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace testsupport {

// The system's temp folder (TMPDIR) is `parent` while this lives: the private temp folders made
// meanwhile go there, onto a disk the test can take away or refuse.
class TempParent {
public:
    explicit TempParent(const QString& parent)
        : had_(qEnvironmentVariableIsSet("TMPDIR")), before_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(parent));
    }
    ~TempParent() {
        if (had_)
            qputenv("TMPDIR", before_);
        else
            qunsetenv("TMPDIR");
    }
    TempParent(const TempParent&) = delete;
    TempParent& operator=(const TempParent&) = delete;

private:
    bool had_;
    QByteArray before_;
};

}  // namespace testsupport
