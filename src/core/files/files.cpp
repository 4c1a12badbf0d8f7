/*
 * Answers questions about the program's path texts by resolving each to a native path first; one
 * that resolves to nothing counts as absent.
 */
#include "core/files/files.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "core/text/quotedtext.h"
#include "platform/files/winpath.h"

namespace core {
namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

}  // namespace

bool fileExists(const QString& path) {
    QString text = stripQuotes(path);
    if (!text.isEmpty() && isSeparator(text.back()))
        text.chop(1);
    // A lone separator is empty by now and answers false.
    if (text.isEmpty())
        return false;
    const QString native = platform::resolvePath(text);
    if (native.isEmpty() || QFileInfo(native).isDir())
        return false;
    // Opening it is the test, so an existing but unreadable file answers false.
    QFile file(native);
    return file.open(QIODevice::ReadOnly);
}

bool folderExists(const QString& path) {
    const QString native = platform::resolvePath(path);
    return !native.isEmpty() && QFileInfo(native).isDir();
}

QString getWindowsFolder() {
    return QStringLiteral("/usr/share/");
}

bool isPcmWaveFile(const QString& path) {
    const QString native = platform::resolvePath(path);
    if (native.isEmpty())
        return false;
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(20))
        return false;
    // A file shorter than 22 bytes yields fewer than two here and must not be decoded; bytes 01 00
    // give 1.
    const QByteArray tag = file.read(2);
    return tag.size() == 2 && qFromLittleEndian<quint16>(tag.constData()) == 1;
}

}  // namespace core
