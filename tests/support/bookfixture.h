#pragma once
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <map>
#include <memory>
#include <ostream>

#include "coursedata/archives/packers.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "platform/files/winpath.h"
#include "support/bookstate.h"
#include "support/programstatefixture.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A small book "D0" of edition 1, made at test time with the workbench's packers: the unit page
// and three units, lesson parts Start (q), Lesson (L), Activities (A) and Grammar (G, HTML
// pages), page pictures as JPEGs, page object files in the content archive and an update pair.
// The launcher's book button has run: the layout is set, `CurrentLessonPart` and `CurrentPage`
// are 1 and the unit is the unit page.
class BookFixture : public testsupport::ProgramStateFixture {
protected:
    // Colours of the pages: a page's picture is filled with its colour (the large page with a
    // pattern), so a pixel tells which page the window shows.
    static QColor colourOf(const QString& page) {
        const uint hash = qHash(page);
        return QColor::fromRgb(40 + hash % 200, 40 + (hash / 200) % 200, 40 + (hash / 40000) % 200);
    }
    static constexpr QSize SmallPicture{300, 200};
    static constexpr QSize LargePicture{900, 600};

    void SetUp() override {
        ProgramStateFixture::SetUp();
        using testsupport::lessonPart;
        core::AppState& s = core::appState();
        testsupport::setEdition(1);
        testsupport::setBookFolders(workspace);
        testsupport::setPageCodeLayout(s.book);
        s.edition.bookCode = QStringLiteral("D0");
        s.edition.translateButtonPos = {300, 10};
        s.currentUser = QStringLiteral("default");
        s.book.unitCount = 3;
        s.book.firstUnit = QStringLiteral("01");
        s.book.startUnitCode = QStringLiteral("UAA");
        s.book.unitCode = QStringLiteral("UAA");
        s.book.currentLessonPart = 1;
        s.book.currentPage = 1;
        s.book.lessonParts = {lessonPart("Start", "q", "Start"), lessonPart("Lesson", "L", "Lesson"),
                              lessonPart("Activities", "A", "Activities"),
                              lessonPart("Grammar", "G", "Grammar", 1)};
        settings->setProgramFlag(QStringLiteral("Transition"), true);
        settings->setProgramFlag(QStringLiteral("OptionBlackBack"), true);
    }

    static QByteArray jpeg(const QImage& picture) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG", 95);
        return bytes;
    }
    static QImage plainPicture(const QString& page, QSize size = SmallPicture) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colourOf(page));
        return picture;
    }
    // Wide blocks of colour, each 100 pixels square, so a scrolled view shows which block.
    static QImage blockPicture(QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixelColor(x, y, blockColour(x / 100, y / 100));
        return picture;
    }
    static QColor blockColour(int column, int row) { return QColor(column * 25, row * 35, 200); }

    static QByteArray htmlPage(const QString& title, const QStringList& links) {
        QByteArray page =
            "<html>\r\n<head><title>" + title.toLatin1() + "</title></head>\r\n<body bgcolor=white>\r\n";
        page += "<p>" + title.toLatin1() + "</p>\r\n";
        for (const QString& link : links)
            page += "<p><a href=\"" + link.toLatin1() + "\">" + link.toLatin1() + "</a></p>\r\n";
        page += "</body>\r\n</html>\r\n";
        return page;
    }

    static coursedata::PageObject shape(int left, int top, int right, int bottom, qint32 fill) {
        coursedata::PageObject object;
        object.fileType = 1;
        object.type = static_cast<quint8>(coursedata::PageObjectType::Shape);
        object.left = left;
        object.top = top;
        object.right = right;
        object.bottom = bottom;
        object.solid = -1;
        object.color = 0;
        object.backColor = fill;
        object.font.fontSize = 8;
        return object;
    }

    // Packs the book: pictures and HTML pages into the book's picture archive and (those named
    // here) into its update pair, object files into the content archive.
    void buildBook(const std::map<QString, QByteArray>& pages,
                   const std::map<QString, QByteArray>& updatePages = {},
                   const std::map<QString, coursedata::PageObjectList>& objectFiles = {}) {
        pack(QStringLiteral("source/book"), pages, workspace.makeFolder(QStringLiteral("disc/123.tzh/D0")));
        if (!updatePages.empty()) {
            const QString out = workspace.makeFolder(QStringLiteral("update"));
            pack(QStringLiteral("source/update"), updatePages, out);
            // The update pair: the archive's names with "u" appended, in the book's folder
            // under the program folder.
            workspace.makeFolder(QStringLiteral("program/123.tzh/D0"));
            const QString index = workspace.filePath(QStringLiteral("program/123.tzh/D0/Index.idxu"));
            const QString data = workspace.filePath(QStringLiteral("program/123.tzh/D0/joined.dlxu"));
            ASSERT_TRUE(QFile::rename(out + QStringLiteral("/Index.IDX"), index));
            ASSERT_TRUE(QFile::rename(out + QStringLiteral("/Joined.DLX"), data));
        }
        if (!objectFiles.empty()) {
            const QString folder = workspace.makeFolder(QStringLiteral("source/uni"));
            QStringList names;
            for (const auto& [name, objects] : objectFiles) {
                ASSERT_TRUE(
                    coursedata::writePageObjectFile(folder + u'/' + name, objects, objects.front().fileType));
                names.append(name);
            }
            ASSERT_TRUE(
                coursedata::cmdJoin2(folder, names, workspace.makeFolder(QStringLiteral("program/Res/UNI")))
                    .ok);
        }
        workspace.writeFile(QStringLiteral("disc/123.tzh/BMP/file.jpg"),
                            jpeg(plainPicture(QStringLiteral("file"))));
    }

    // The usual book.
    void buildStandardBook() {
        std::map<QString, QByteArray> pages;
        for (const char* name :
             {"D0UAAq01", "D0U01L02", "D0U01L03", "D0U01A01", "D0U02L01", "D0U02L02", "D0U03L01"})
            pages[QString::fromLatin1(name) + QStringLiteral(".jpg")] =
                jpeg(plainPicture(QString::fromLatin1(name)));
        pages[QStringLiteral("D0U01L01.jpg")] = jpeg(blockPicture(LargePicture));
        pages[QStringLiteral("D0U01G01.htm")] = htmlPage(
            QStringLiteral("Grammar one"), {QStringLiteral("D0U02L02_GO"), QStringLiteral("Page_Back")});
        std::map<QString, QByteArray> update;
        update[QStringLiteral("D0U01G02.htm")] = htmlPage(QStringLiteral("Grammar two"), {});
        update[QStringLiteral("D0U03L02.jpg")] = jpeg(plainPicture(QStringLiteral("D0U03L02")));
        std::map<QString, coursedata::PageObjectList> objects;
        objects[QStringLiteral("D0U01L02.Con")] = {shape(20, 30, 120, 90, 0x0000FF)};
        coursedata::PageObject answer = shape(0, 0, 10, 10, 0);
        answer.fileType = 3;
        objects[QStringLiteral("D0U01L03.Can")] = {answer};
        buildBook(pages, update, objects);
    }

private:
    void pack(const QString& sourceFolder, const std::map<QString, QByteArray>& files, const QString& out) {
        QStringList names;
        for (const auto& [name, bytes] : files) {
            workspace.writeFile(sourceFolder + u'/' + name, bytes);
            names.append(name);
        }
        ASSERT_TRUE(coursedata::cmdJoin(workspace.filePath(sourceFolder), names, out).ok);
    }
};
