#pragma once
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>

#include "coursedata/archives/packers.h"
#include "coursedata/dictionaryfiles/dictionaryindex.h"
#include "coursedata/persian/persianchartable.h"
#include "coursedata/persian/persianshaper.h"
#include "dictionary/window/dictionarywindowservices.h"
#include "dictionaryfixture.h"
#include "support/fakeneighbours.h"
#include "support/silentwaveaudio.h"

// A small English dictionary written by the project's writers: entry words, the search index
// and its references, an article archive of two pages whose articles refer to each other and
// to a word sound, the start page "a.htm", the short meanings with their wave names and the
// word-sound archives. The windows play on a clip player of a silent device; what it was asked
// to play is noted.
class DictionaryWindowFixture : public DictionaryFixture {
protected:
    void SetUp() override {
        DictionaryFixture::SetUp();
        testsupport::setEdition(1);
        writeWords("AHD4b.ind",
                   latin({"A", "abacus", "apple", "bank", "book", "cat", "dog", "egg", "fish", "hat", "house",
                          "jack", "lamp", "moon", "pen", "river", "sun", "tree"}));
        writeWords("ahd4.ind", latin({"APPLE", "BANK", "BANK", "BOOK"}));
        // Sort prefix, page, anchor field (its first 8 characters name the article).
        writeReferences(
            latin({"00010001apple001x", "00020001bank0002x", "00010002bank0001x", "00010002book0001x"}));
        writeArticlePages(
            {{QStringLiteral("0001"),
              QStringLiteral(
                  "<html><head><title>d</title></head><body><!--end-->"
                  "<A NAME=\"apple001\">apple</A> a fruit <!--end-->"
                  "<A NAME=\"bank0002\">bank</A> a river side, see <a href=\"0002.htm#bank0001\">bank</a> "
                  "<a href=\"bank0001.wav\">say it</a><!--end-->")},
             {QStringLiteral("0002"),
              QStringLiteral(
                  "<html><body><!--end--><A NAME=\"bank0001\">bank</A> money, see "
                  "<a href=\"0001.htm#apple001\">apple</a> <a href=\"http://words.example/bank\">web</a>"
                  "<!--end--><A NAME=\"book0001\">book</A> pages<!--end-->")}});
        writeDictionaryArchive(QStringLiteral("disc/123.tzh/D"), {{QStringLiteral("BANK0001"), "RIFF-bank"}});
        workspace.writeFile(QStringLiteral("disc/123.tzh/htm/a.htm"),
                            QByteArray("<html><body><p>Start page of the dictionary</p></body></html>"));
        writeShortMeanings({{"APPLE", "sib"}, {"BANK", "bank-meaning"}, {"CAT", "gorbeh"}});
        QObject::connect(clips.get(), &platform::ClipPlayer::clipPlayed,
                         [this](const QString& file, qint64, qint64, bool) { played << file; });
        serviceSet.emplace(dictionary::DictionaryWindowServices{*paths, shaper, *clips, neighbours, neighbours, {}});
    }

    static QStringList latin(std::initializer_list<const char*> texts) {
        QStringList list;
        for (const char* t : texts)
            list << QString::fromLatin1(t);
        return list;
    }

    // "DataIdx.Far" (sorted words) into "DataDic.Far", and "WaveIdx.far" with one 8-character
    // wave name per record ("W" + the record number).
    void writeShortMeanings(const std::vector<std::pair<const char*, const char*>>& meanings) {
        QByteArray index;
        QByteArray texts;
        QByteArray waves;
        int record = 0;
        for (const auto& [word, meaning] : meanings) {
            index += coursedata::encodeDictionaryIndexEntry(
                {QString::fromLatin1(word), static_cast<qint32>(texts.size() + 1)});
            texts += meaning;
            waves += QStringLiteral("W%1").arg(++record, 7, 10, QChar(u'0')).toLatin1();
        }
        texts += '\0';  // the last meaning ends one byte before the end of the file
        workspace.writeFile(QStringLiteral("program/Res/Far/DataIdx.Far"), index);
        workspace.writeFile(QStringLiteral("program/Res/Far/DataDic.Far"), texts);
        workspace.writeFile(QStringLiteral("program/Res/Far/WaveIdx.far"), waves);
    }

    // The pop-up dictionary's waves: the book's archive pair in "123.tzh\d\", not complemented.
    void writePopupWaves(const std::map<QString, QByteArray>& waves) {
        QStringList names;
        for (const auto& [name, bytes] : waves) {
            workspace.writeFile(QStringLiteral("popupwaves/") + name + QStringLiteral(".wav"), bytes);
            names << name + QStringLiteral(".wav");
        }
        const QString out = workspace.makeFolder(QStringLiteral("disc/123.tzh/d"));
        ASSERT_TRUE(coursedata::cmdJoin(workspace.filePath(QStringLiteral("popupwaves")), names, out).ok);
        QFile::rename(out + QStringLiteral("/Index.IDX"), out + QStringLiteral("/Index.idx"));
        QFile::rename(out + QStringLiteral("/Joined.DLX"), out + QStringLiteral("/joined.dlx"));
    }

    coursedata::PersianCharTable table;
    coursedata::PersianShaper shaper{table};
    std::unique_ptr<platform::ClipPlayer> clips = testsupport::silentClipPlayer();
    testsupport::FakeNeighbours neighbours;
    // The path resolver exists only from SetUp on, and so do the services over it.
    dictionary::DictionaryWindowServices& services() { return *serviceSet; }
    std::optional<dictionary::DictionaryWindowServices> serviceSet;
    QStringList played;  // the files the clip player was asked to play
};
