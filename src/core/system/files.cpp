/*
 * Answers file and folder questions and makes temp files for path texts that may use either
 * separator. Paths pass through platform::resolvePath before Qt touches the disk, and an empty
 * result from it counts as failure. The application-data and temp folders come from appState(), so
 * they are empty until the start-up has stored them. Both temp file routines claim a name by
 * creating the file through createNewFile and try another name when that fails.
 */
#include "core/system/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

#include "core/logging.h"
#include "core/state/appstate.h"
#include "core/system/quotedtext.h"
#include "platform/files/winpath.h"

namespace core {
namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

// An empty folder stays empty rather than becoming a lone separator, so callers can still
// recognise a missing folder.
QString withSeparator(const QString& folder) {
    return folder.isEmpty() || isSeparator(folder.back()) ? folder : folder + u'\\';
}

// Creates the file only when it does not exist yet.
bool createNewFile(const QString& nativePath, const QByteArray& contents) {
    QFile file(nativePath);
    // NewOnly makes the open fail when the file exists, so testing and claiming a name are one
    // step and two runs cannot both get it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // With empty contents 0 bytes written equals size 0, so creating the file is enough.
    return file.write(contents) == contents.size();
}

}  // namespace

bool fileExists(const QString& path) {
    QString text = stripQuotes(path);
    if (!text.isEmpty() && isSeparator(text.back()))
        text.chop(1);
    if (text.isEmpty())
        return false;
    const QString native = platform::resolvePath(text);
    if (native.isEmpty() || QFileInfo(native).isDir())
        return false;
    // Opening the file, rather than asking whether it exists, makes an unreadable file count as
    // absent.
    QFile file(native);
    return file.open(QIODevice::ReadOnly);
}

bool isFileWritable(const QString& path) {
    const QString native = platform::resolvePath(path);
    if (native.isEmpty() || QFileInfo(native).isDir())
        return false;
    // Append: opening for writing must not empty a file that is only being tested.
    QFile file(native);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool folderExists(const QString& path) {
    const QString native = platform::resolvePath(path);
    return !native.isEmpty() && QFileInfo(native).isDir();
}

bool makeFolderPath(const QString& path) {
    const QString native = platform::resolvePath(path);
    // mkpath also succeeds when the folder is already there, so repeated calls are harmless.
    if (native.isEmpty() || !QDir().mkpath(native)) {
        qCWarning(lcCore) << "Cannot make the folder" << path;
        return false;
    }
    return true;
}

QString getWindowsFolder() {
    return QStringLiteral("/usr/share/");
}

QString getSystemFolder() {
    return {};
}

QString getAppDataFolder() {
    return appState().paths.appDataFolder;
}

QString getTempFolderFromEnvironment() {
    return appState().paths.tempFolder;
}

bool getTempFileName(const QString& folder, const QString& prefix, quint32 unique, QString& name) {
    const QString base = withSeparator(folder.isEmpty() ? getTempFolderFromEnvironment() : folder);
    if (base.isEmpty())
        return false;
    const auto nameOf = [&](quint32 number) {
        // The mask keeps at most four hexadecimal digits: prefix "abcdef" with number 0x1002A
        // gives "abc2A.TMP". Only the digits are put in upper case.
        return base + prefix.left(3) + QString::number(number & 0xFFFF, 16).toUpper() +
               QStringLiteral(".TMP");
    };
    if (unique != 0) {
        name = nameOf(unique);
        return true;
    }
    // Without this test a missing folder would fail all 65535 attempts below before giving up.
    if (!folderExists(base))
        return false;
    quint32 number = QRandomGenerator::global()->bounded(1u, 0x10000u);
    for (int tries = 0; tries < 0xFFFF; ++tries) {
        const QString candidate = nameOf(number);
        if (createNewFile(platform::resolvePath(candidate), {})) {
            name = candidate;
            return true;
        }
        // Steps to the next number and wraps from 0xFFFF to 1, since 0xFFFF % 0xFFFF + 1 is 1.
        // From any starting number the loop therefore tries each of the 65535 values once.
        number = number % 0xFFFF + 1;  // 1 to 0xFFFF; 0 means "choose one"
    }
    qCWarning(lcCore) << "No free temp file name in" << base;
    return false;
}

QString createTempFile(const QString& extension) {
    const QString folder = withSeparator(getTempFolderFromEnvironment());
    if (folder.isEmpty()) {
        qCWarning(lcCore) << "No temp folder for a temp file";
        return {};
    }
    // Bounded: a folder that cannot be written must not keep the program drawing names.
    for (int tries = 0; tries < 100; ++tries) {
        // Declared inside the loop so that each attempt starts from an empty text and draws eight
        // fresh digits.
        QString digits;
        for (int i = 0; i < 8; ++i)
            digits += QChar(u'0' + QRandomGenerator::global()->bounded(10));
        const QString candidate = folder + digits + u'.' + extension;
        if (createNewFile(platform::resolvePath(candidate), QByteArrayLiteral("This is a Temp file\r\n")))
            return candidate;
    }
    qCWarning(lcCore) << "Cannot create a temp file in" << folder;
    return {};
}

std::optional<QString> getLongPath(const QString& path) {
    const QString native = platform::resolvePath(path);
    // exists is true for folders as well, so a folder path is also answered.
    if (native.isEmpty() || !QFileInfo::exists(native))
        return std::nullopt;
    return native;
}

std::optional<QString> getShortPath(const QString& path) {
    return getLongPath(path);
}

bool isPcmWaveFile(const QString& path) {
    const QString native = platform::resolvePath(path);
    if (native.isEmpty())
        return false;
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(20))
        return false;
    const QByteArray tag = file.read(2);
    // A file that ends before byte 22 yields fewer than two bytes and is refused by the size test.
    // The bytes 01 00 read as 1 and pass, while 55 00 read as 85 and do not.
    return tag.size() == 2 && qFromLittleEndian<quint16>(tag.constData()) == 1;
}

}  // namespace core
