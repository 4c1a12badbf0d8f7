#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/text/codepages.h"

// The records of the bookmark file (87 bytes each) and of the bookmark visit file (25-byte
// slots). Text fields are one byte per character, padded with spaces.
namespace coursedata {

// The text fields are in the system code page: Windows-1256, the code page of the Persian
// systems the learners' files come from, so a Persian bookmark name is kept.
constexpr platform::CodePage kBookmarkCodePage = platform::CodePage::Windows1256;

constexpr int kBookmarkRecordSize = 87;
constexpr int kBookmarkVisitSlotSize = 25;
constexpr int kBookmarkNameWidth = 50;
constexpr int kBookmarkNameOffset = 4;

struct BookmarkRecord {
    qint32 index = 0;  // written as 0
    QString name;      // 50 characters; longer names are cut
    QString pageFile;  // 12 characters: the page code, e.g. "D0U01L01"
    QString date;      // 8 characters: Persian calendar, yyyymmdd
    QString time;      // 11 characters: e.g. "10:05:31 PM"
    bool deleted = false;
};

struct BookmarkVisitRecord {
    qint32 bookmarkNumber = 0;  // the record number of the bookmark (from 1)
    QString date;               // 8 characters, as in BookmarkRecord
    QString time;               // 11 characters
};

// The record's 87 bytes.
QByteArray bookmarkRecordBytes(const BookmarkRecord& record);

// The 87 bytes that mark a record deleted: Index 0, every text byte NUL, Deleted -1.
QByteArray deletedBookmarkRecordBytes();

// The 50 bytes of a name field.
QByteArray bookmarkNameBytes(const QString& name);

// Reads one record; text fields come back as stored, padding included.
BookmarkRecord readBookmarkRecord(QByteArrayView bytes);

// The slot's 25 bytes: the 23 bytes of the record, then two zero bytes.
QByteArray bookmarkVisitBytes(const BookmarkVisitRecord& visit);

BookmarkVisitRecord readBookmarkVisit(QByteArrayView bytes);

}  // namespace coursedata
