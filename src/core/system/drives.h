#pragma once
#include <QString>

// Drives and the kind of system the program runs on. On Linux a "drive" is a mount point
// and there are no drive letters; the program behaves as on the Windows NT family.
namespace core {

class MessageBoxes;

// Drive types of the Windows drive query; only "no such root" occurs here.
namespace drivetype {
constexpr int NoRootDir = 1;
}

// The free space, in whole megabytes, of the file system that holds the path (the nearest
// existing folder of the path when it does not exist yet); 0 when it cannot be read.
qint64 getFreeDiskSpaceMB(const QString& drivePath);

// No drive letters here: drivetype::NoRootDir for every letter and number.
int getDriveTypeOfLetter(const QString& driveLetter);
int getDriveTypeOfNumber(int driveNumber);

bool isWindows9x();  // false
bool isWindowsNT();  // true
bool isWin32();  // true: one of the two
bool isVersion4WithoutServicePack2();  // false: not the 9x family

// Shows the system's service-pack text (empty here) in the plain message box, then answers
// as isVersion4WithoutServicePack2.
bool showServicePackText(MessageBoxes& boxes);

}  // namespace core
