#pragma once
#include "core/corefixture.h"
#include "coursedata/bookmarks/bookmarks.h"

// The multi-pack edition's bookmark files of learner "default" under the program folder of a temp
// workspace, stamped 1 June 2024 22:05:31 (Persian 14030312).
class BookmarkFixture : public CoreFixture {
protected:
    static constexpr const char* kTagFile = "Res/default/RelvanoAll.tag";
    static constexpr const char* kVisitFile = "Res/default/RelvanoAllDates.tag";

    void SetUp() override {
        CoreFixture::SetUp();
        auto& s = core::appState();
        s.paths.programFolder = workspace.folderText();
        s.paths.dataRoot = workspace.folderText();
        bookmarks = std::make_unique<coursedata::Bookmarks>(*paths, [this] { return fileNames; }, [this] { return now; });
    }

    QByteArray tagFile() const { return workspace.readFile(QString::fromLatin1(kTagFile)); }

    // Deletes record `number` as the list deletes the bookmark chosen in it: by what the record
    // holds now.
    bool deleteRecord(qint32 number) const {
        const std::vector<coursedata::NumberedBookmark> all = bookmarks->readBookmarks();
        const coursedata::BookmarkRecord asRead =
            number >= 1 && number <= qint32(all.size()) ? all[size_t(number - 1)].record : coursedata::BookmarkRecord{};
        return bookmarks->deleteBookmark(number, asRead);
    }

    coursedata::BookmarkFileNames fileNames{QStringLiteral("RelvanoAll.tag"), QStringLiteral("RelvanoAllDates.tag")};
    QDateTime now{QDate(2024, 6, 1), QTime(22, 5, 31)};
    std::unique_ptr<coursedata::Bookmarks> bookmarks;
};
