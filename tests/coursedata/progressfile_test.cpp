#include <QFile>

#include "coursedata/progress/progressdocument.h"
#include "coursedata/progress/progressimport.h"
#include "platform/text/codepages.h"
#include "progressfixture.h"

using namespace coursedata;

namespace {

using ProgressFileTest = ProgressFixture;

TEST_F(ProgressFileTest, GoodLoadRefreshesBackup) {
    workspace.writeFile(kFile, sampleBookXml());
    workspace.writeFile(kBackup, "stale");
    QDomDocument document;
    ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml")));
    EXPECT_EQ(document.documentElement().tagName(), QStringLiteral("CorVelleBook1XmlFileVer1.0"));
    EXPECT_EQ(workspace.readFile(kBackup), sampleBookXml());
}

TEST_F(ProgressFileTest, DamagedOrMissingFileIsRestoredFromBackup) {
    struct Row {
        const char* name;
        std::optional<QByteArray> file;  // nothing: no file
        std::optional<QByteArray> backup;
        bool loaded;
        std::optional<QByteArray> fileAfter;
    };
    const QByteArray good = sampleBookXml();
    const QByteArray doctype = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n<r>&e;</r>";
    const Row rows[] = {
        {"cut short", good.left(good.size() / 2), good, true, good},
        {"missing", std::nullopt, good, true, good},
        {"empty file", QByteArray(), good, true, good},
        {"with a DTD", doctype, good, true, good},
        {"damaged, no backup", good.left(40), std::nullopt, false, good.left(40)},
        {"missing, no backup", std::nullopt, std::nullopt, false, std::nullopt},
        {"DTD, no backup", doctype, std::nullopt, false, doctype},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(workspace.filePath(kFile));
        QFile::remove(workspace.filePath(kBackup));
        if (row.file)
            workspace.writeFile(kFile, *row.file);
        if (row.backup)
            workspace.writeFile(kBackup, *row.backup);
        QDomDocument document;
        const Outcome load = file->loadXMLFile(document, QStringLiteral("Book1.xml"));
        EXPECT_EQ(load.ok, row.loaded);
        EXPECT_TRUE(load.messages.isEmpty());  // the load failure is the author's message in design mode only
        EXPECT_EQ(document.documentElement().isNull(), !row.loaded);
        EXPECT_EQ(QFile::exists(workspace.filePath(kFile)), row.fileAfter.has_value());
        if (row.fileAfter) {
            EXPECT_EQ(workspace.readFile(kFile), *row.fileAfter);
        }
    }
}

// A file `depth` elements deep: the root, then `depth` - 1 nested elements, the innermost
// holding a text.
QByteArray nestedXml(int depth) {
    QByteArray xml = "<?xml version=\"1.0\"?>\n<Root>";
    for (int i = 1; i < depth; ++i)
        xml += "<a>";
    xml += "1,2,3";
    for (int i = 1; i < depth; ++i)
        xml += "</a>";
    return xml + "</Root>\n";
}

// No template nests deeper than four elements; a file nested deeper than eight is damaged: its
// backup is restored, and the author is told as of any damaged file. An exported file is
// refused the same way.
TEST_F(ProgressFileTest, NestingDeeperThanAnyTemplateIsDamage) {
    const QByteArray good = sampleBookXml();
    const struct {
        int depth;
        bool loads;
    } rows[] = {{4, true}, {8, true}, {9, false}, {3000, false}};
    modes.designMode = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.depth);
        const QByteArray nested = nestedXml(row.depth);
        workspace.writeFile(kFile, nested);
        workspace.writeFile(kBackup, good);
        QDomDocument document;
        const Outcome load = file->loadXMLFile(document, QStringLiteral("Book1.xml"));
        EXPECT_TRUE(load.ok);
        if (row.loads) {
            EXPECT_TRUE(load.messages.isEmpty());
            EXPECT_EQ(workspace.readFile(kBackup), nested);
        } else {
            EXPECT_EQ(load.messages, QStringList{QStringLiteral("error loading XML File,Please check Log file!")});
            EXPECT_EQ(workspace.readFile(kFile), good);  // the backup took its place
        }

        QByteArray exported = nested;
        for (char& b : exported)
            b = static_cast<char>(255 - static_cast<unsigned char>(b));
        EXPECT_EQ(importProgressFile(document, workspace.writeFile(QStringLiteral("sara.apc"), exported), tempFolder()),
                  row.loads);
    }
}

// Saving writes no indentation: what was loaded saves to the same bytes every time, a text
// beside an element gathers no spaces, and a file as deep as allowed saves at about its size.
// A processing instruction inside the data is dropped on loading: Qt's writer would end it
// with a line break, which the text after it would gather on every save.
TEST_F(ProgressFileTest, SavesDoNotGrow) {
    const QByteArray mixed =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n  <Unit01>\n    <L1>note<P>Intro</P>more\n"
        "      <Exercise1>1,2,3</Exercise1></L1>\n  </Unit01>\n</Root>\n";
    const QByteArray instruction =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root><Unit01><L1><?note a?>1,2,3</L1>"
        "<L2>4,<?note b?>5,6</L2></Unit01></Root>\n";
    for (const QByteArray& original : {mixed, sampleBookXml(), nestedXml(8), instruction}) {
        workspace.writeFile(kFile, original);
        QList<QByteArray> saves;
        for (int i = 0; i < 3; ++i) {
            QDomDocument document;
            platform::FileSnapshot loaded;
            ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml"), &loaded));
            ASSERT_EQ(file->saveXMLFile(document, QStringLiteral("Book1.xml"), loaded), ProgressFile::Save::Saved);
            saves.append(workspace.readFile(kFile));
        }
        EXPECT_EQ(saves[1], saves[0]);
        EXPECT_EQ(saves[2], saves[0]);
        EXPECT_LE(saves[0].size(), original.size());
    }
    QDomDocument document;
    ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml")));
    QString text;
    ASSERT_TRUE(msXmlAction(document.childNodes(), QStringLiteral("<Root><Unit01><L2>"), text,
                            progressaction::GetText));
    EXPECT_EQ(text, QStringLiteral("4,5,6"));  // the texts on either side of the instruction, joined
    workspace.writeFile(kFile, nestedXml(8));
    platform::FileSnapshot loaded;
    ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml"), &loaded));
    ASSERT_EQ(file->saveXMLFile(document, QStringLiteral("Book1.xml"), loaded), ProgressFile::Save::Saved);
    EXPECT_EQ(workspace.readFile(kFile), nestedXml(8).replace('"', '\''));
}

// Whatever the store saves loads again. Characters XML cannot hold are dropped on the way in,
// from a file as from a value; a document whose file would not load is not saved, and the file
// keeps what it held.
TEST_F(ProgressFileTest, WhateverIsSavedLoadsAgain) {
    const struct {
        const char* name;
        QByteArray file;
        QString value;     // set as the entry's text, when not null
        QString expected;  // the entry's text after a save and a load
    } rows[] = {
        {"control characters in a value", sampleBookXml(), QStringLiteral("4\x01,\x1f" "5,6\t\uFFFE\uFFFF\xd800"),
         QStringLiteral("4,5,6")},
        {"control characters in the file", QByteArray(sampleBookXml()).replace("1,2,3", QByteArray("1,\x02\0" "2,3\x1b", 7)),
         QString(), QStringLiteral("1,2,3")},
        {"a NUL in the declaration", QByteArray(sampleBookXml()).replace("1.0\"", QByteArray("1.0\"\0", 5)),
         QString(), QStringLiteral("1,2,3")},
        {"a value of markup", sampleBookXml(), QStringLiteral("<a>&amp;</a>]]>"),
         QStringLiteral("<a>&amp;</a>]]>")},
    };
    const QString entry = QString::fromLatin1(kRoot) + QStringLiteral("<Unit01><L1><Exercise1>");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        workspace.writeFile(kFile, row.file);
        QDomDocument document;
        platform::FileSnapshot loaded;
        ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml"), &loaded));
        QString value = row.value;
        if (!row.value.isNull()) {
            ASSERT_TRUE(msXmlAction(document.childNodes(), entry, value, progressaction::SetText));
        }
        ASSERT_EQ(file->saveXMLFile(document, QStringLiteral("Book1.xml"), loaded), ProgressFile::Save::Saved);
        ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml")));
        QString read;
        ASSERT_TRUE(msXmlAction(document.childNodes(), entry, read, progressaction::GetText));
        EXPECT_EQ(read, row.expected);
    }

    // A comment holding "--" is written as it stands and would not load: nothing is saved.
    workspace.writeFile(kFile, sampleBookXml());
    QDomDocument document;
    platform::FileSnapshot loaded;
    ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml"), &loaded));
    document.documentElement().appendChild(document.createComment(QStringLiteral("a -- b")));
    EXPECT_EQ(file->saveXMLFile(document, QStringLiteral("Book1.xml"), loaded), ProgressFile::Save::NotSaved);
    EXPECT_EQ(workspace.readFile(kFile), sampleBookXml());
}

// A document is saved only over the file it was loaded from: when another program saved a
// score in between, the stale copy is not written over it; the caller is told, and a load of
// the newer file saves.
TEST_F(ProgressFileTest, ASaveOverAFileChangedSinceItsLoadIsRefused) {
    workspace.writeFile(kFile, sampleBookXml());
    const QString entry = QString::fromLatin1(kRoot) + QStringLiteral("<Unit01><L2><Exercise2>");
    QDomDocument stale;
    platform::FileSnapshot loaded;
    ASSERT_TRUE(file->loadXMLFile(stale, QStringLiteral("Book1.xml"), &loaded));
    ASSERT_TRUE(recorder->saveExerciseScores({{QStringLiteral("<L1><Exercise1>"), 8, 8, 8}}).ok);  // the other
    QString value = QStringLiteral("1,1,1");
    ASSERT_TRUE(msXmlAction(stale.childNodes(), entry, value, progressaction::SetText));
    QString notSaved;
    EXPECT_EQ(file->saveXMLFile(stale, QStringLiteral("Book1.xml"), loaded, &notSaved),
              ProgressFile::Save::ChangedOnDisk);
    EXPECT_TRUE(notSaved.contains(workspace.filePath(QString::fromLatin1(kFile)))) << notSaved.toStdString();
    EXPECT_EQ(savedEntry(QStringLiteral("<Unit01><L1><Exercise1>")), QStringLiteral("8,8,8"));

    QDomDocument fresh;
    ASSERT_TRUE(file->loadXMLFile(fresh, QStringLiteral("Book1.xml"), &loaded));
    ASSERT_TRUE(msXmlAction(fresh.childNodes(), entry, value, progressaction::SetText));
    EXPECT_EQ(file->saveXMLFile(fresh, QStringLiteral("Book1.xml"), loaded), ProgressFile::Save::Saved);
    EXPECT_EQ(savedEntry(QStringLiteral("<Unit01><L1><Exercise1>")), QStringLiteral("8,8,8"));
    EXPECT_EQ(savedEntry(QStringLiteral("<Unit01><L2><Exercise2>")), QStringLiteral("1,1,1"));
}

TEST_F(ProgressFileTest, FailedLoadIsShownInDesignMode) {
    modes.designMode = true;
    QDomDocument document;
    const Outcome load = file->loadXMLFile(document, QStringLiteral("Book1.xml"));
    EXPECT_FALSE(load.ok);
    EXPECT_EQ(load.messages, QStringList{QStringLiteral("error loading XML File,Please check Log file!")});
}

TEST_F(ProgressFileTest, NoFileNameNoFile) {
    QDomDocument document;
    EXPECT_FALSE(file->loadXMLFile(document, QString()));
    EXPECT_FALSE(file->exists(QString()));
    EXPECT_EQ(ProgressFile::backupFileName(QStringLiteral("Book1.xml")), QStringLiteral("Book1_Back.xml"));
}

TEST_F(ProgressFileTest, EmptyDocumentIsNeverSaved) {
    workspace.writeFile(kFile, sampleBookXml());
    platform::FileSnapshot basis{true, sampleBookXml()};
    EXPECT_EQ(file->saveXMLFile(QDomDocument(), QStringLiteral("Book1.xml"), basis), ProgressFile::Save::NotSaved);
    EXPECT_EQ(workspace.readFile(kFile), sampleBookXml());
}

// A save writes the code page the declaration names while it holds the text; a text it cannot
// hold whole (a Persian name in a file declared windows-1252) is saved in UTF-8, declared so,
// and not with "?" for the characters the code page lacks.
TEST_F(ProgressFileTest, SaveKeepsTheDeclaredCodePageWhileItHoldsTheText) {
    const QString persian = QString::fromUtf8("سارا");
    const QString greek = QString::fromUtf8("Ωmega");
    const struct {
        const char* declared;
        QString name;
        QByteArray declaration;  // of the saved file
        QByteArray nameBytes;    // the name as saved
    } rows[] = {
        {"windows-1256", persian, "<?xml version='1.0' encoding='windows-1256'?>",
         platform::encodeText(persian, platform::CodePage::Windows1256)},
        {"windows-1252", persian, "<?xml version='1.0' encoding='UTF-8'?>", persian.toUtf8()},
        {"windows-1256", greek, "<?xml version='1.0' encoding='UTF-8'?>", greek.toUtf8()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.declared + (u' ' + row.name).toStdString());
        workspace.writeFile(kFile, QByteArray("<?xml version=\"1.0\" encoding=\"") + row.declared +
                                       "\"?>\n<Root><Info><Name/></Info></Root>\n");
        QDomDocument document;
        platform::FileSnapshot loaded;
        ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml"), &loaded));
        QString name = row.name;
        ASSERT_TRUE(msXmlActionNew(document.childNodes(), QStringLiteral("<Root><Info><Name>"), name,
                                   progressaction::SetText));
        ASSERT_EQ(file->saveXMLFile(document, QStringLiteral("Book1.xml"), loaded), ProgressFile::Save::Saved);

        const QByteArray saved = workspace.readFile(kFile);
        EXPECT_TRUE(saved.startsWith(row.declaration)) << saved.constData();
        EXPECT_TRUE(saved.contains("<Name>" + row.nameBytes + "</Name>"));
        ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml")));
        QString read;
        ASSERT_TRUE(msXmlAction(document.childNodes(), QStringLiteral("<Root><Info><Name>"), read,
                                progressaction::GetText));
        EXPECT_EQ(read, row.name);
    }
}

TEST_F(ProgressFileTest, ImportTwiceGivesTheOriginal) {
    QByteArray exported = sampleBookXml();
    for (char& b : exported)
        b = static_cast<char>(255 - static_cast<unsigned char>(b));
    const QString exportPath = workspace.writeFile(QStringLiteral("sara.apc"), exported);

    QDomDocument document;
    ASSERT_TRUE(importProgressFile(document, exportPath, tempFolder()));
    EXPECT_EQ(document.documentElement().tagName(), QStringLiteral("CorVelleBook1XmlFileVer1.0"));
    QFile imported(importedProgressFilePath(tempFolder()));
    ASSERT_TRUE(imported.open(QIODevice::ReadOnly));
    EXPECT_EQ(imported.readAll(), sampleBookXml());  // the temporary file stays
    imported.close();

    // Importing the imported file again gives back the exported bytes, which do not parse.
    const QString copy = workspace.writeFile(QStringLiteral("again.xml"), sampleBookXml());
    EXPECT_FALSE(importProgressFile(document, copy, tempFolder()));
    EXPECT_TRUE(document.documentElement().isNull());
    ASSERT_TRUE(imported.open(QIODevice::ReadOnly));
    EXPECT_EQ(imported.readAll(), exported);
    imported.close();

    // And once more: the original.
    ASSERT_TRUE(importProgressFile(document, importedProgressFilePath(tempFolder()), tempFolder()));
    ASSERT_TRUE(imported.open(QIODevice::ReadOnly));
    EXPECT_EQ(imported.readAll(), sampleBookXml());
}

TEST_F(ProgressFileTest, ImportOfAMissingFileFails) {
    QDomDocument document;
    EXPECT_FALSE(importProgressFile(document, workspace.filePath(QStringLiteral("none.apc")), tempFolder()));
}

}  // namespace
