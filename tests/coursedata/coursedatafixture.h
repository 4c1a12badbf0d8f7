#pragma once
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "core/corefixture.h"
#include "platform/files/winpath.h"

// CoreFixture's fresh state and settings stores, with the course data root, program folder and
// temp folder inside its temp workspace.
class CoursedataFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        auto& s = core::appState();
        s.edition.bookCode = QStringLiteral("D0");
        s.paths.dataRoot = workspace.folderText() + QStringLiteral("disc/");
        s.paths.programFolder = workspace.folderText() + QStringLiteral("program/");
        s.paths.tempFolder = workspace.folderText() + QStringLiteral("temp/");
        s.paths.archiveIndexName = QStringLiteral("Index.idx");
        s.paths.archiveDataName = QStringLiteral("joined.dlx");
        s.book.bookCodeLength = 2;
        s.book.unitPrefixLength = 1;
        s.book.unitDigits = 2;
        s.book.lessonLetterLength = 1;
        s.book.pageDigits = 2;
        s.book.unitCode = QStringLiteral("U01");
        workspace.makeFolder(QStringLiteral("temp"));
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
