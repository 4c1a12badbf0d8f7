#pragma once
#include <QString>
#include <QTemporaryDir>

namespace platform {

// A temp folder of this run alone (mode 0700 under the system's temp folder), removed with
// everything in it when the run ends. The fixed temp file names the program uses live in
// it, so two users or two runs never meet in a shared folder.
class PrivateTempFolder {
public:
    PrivateTempFolder();
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }  // without a trailing separator
    void remove() { dir_.remove(); }

private:
    QTemporaryDir dir_;
};

}  // namespace platform
