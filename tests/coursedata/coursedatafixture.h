#pragma once
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "core/corefixture.h"
#include "platform/files/winpath.h"
#include "support/bookstate.h"

// CoreFixture's fresh state and settings stores, with the course data root, program folder and
// temp folder inside its temp workspace, and the page codes of book "D0" in unit "U01".
class CoursedataFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        auto& s = core::appState();
        testsupport::setBookFolders(workspace);
        testsupport::setPageCodeLayout(s.book);
        s.edition.bookCode = QStringLiteral("D0");
        s.book.unitCode = QStringLiteral("U01");
    }

    static QByteArray readAll(const QString& nativePath) {
        QFile file(nativePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool exists(const QString& nativePath) { return QFileInfo::exists(nativePath); }

    // A small picture that loads.
    static QByteArray jpegBytes() {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return bytes;
    }

    // Bytes that differ from position to position, so a wrong split or offset shows.
    static QByteArray pattern(int size, int seed = 0) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 31 + seed * 7 + i / 251) & 0xFF);
        return bytes;
    }
};
