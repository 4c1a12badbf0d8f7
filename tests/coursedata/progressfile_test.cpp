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

TEST_F(ProgressFileTest, FailedLoadIsShownInDesignMode) {
    core::appState().modes.designMode = true;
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
    EXPECT_FALSE(file->saveXMLFile(QDomDocument(), QStringLiteral("Book1.xml")));
    EXPECT_EQ(workspace.readFile(kFile), sampleBookXml());
}

TEST_F(ProgressFileTest, SaveKeepsTheDeclaredCodePage) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"windows-1256\"?>\n<Root><Info><Name/></Info></Root>\n";
    workspace.writeFile(kFile, xml);
    QDomDocument document;
    ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml")));
    QString name = QString::fromUtf8("سارا");
    ASSERT_TRUE(msXmlActionNew(document.childNodes(), QStringLiteral("<Root><Info><Name>"), name,
                               progressaction::SetText));
    ASSERT_TRUE(file->saveXMLFile(document, QStringLiteral("Book1.xml")));

    const QByteArray saved = workspace.readFile(kFile);
    EXPECT_TRUE(saved.startsWith("<?xml version='1.0' encoding='windows-1256'?>"));
    EXPECT_TRUE(saved.contains("<Name>" + platform::encodeText(name, platform::CodePage::Windows1256) + "</Name>"));
    ASSERT_TRUE(file->loadXMLFile(document, QStringLiteral("Book1.xml")));
    QString read;
    ASSERT_TRUE(msXmlAction(document.childNodes(), QStringLiteral("<Root><Info><Name>"), read,
                            progressaction::GetText));
    EXPECT_EQ(read, name);
}

TEST_F(ProgressFileTest, ImportTwiceGivesTheOriginal) {
    QByteArray exported = sampleBookXml();
    for (char& b : exported)
        b = static_cast<char>(255 - static_cast<unsigned char>(b));
    const QString exportPath = workspace.writeFile(QStringLiteral("sara.apc"), exported);

    QDomDocument document;
    ASSERT_TRUE(importProgressFile(document, exportPath));
    EXPECT_EQ(document.documentElement().tagName(), QStringLiteral("CorVelleBook1XmlFileVer1.0"));
    QFile imported(importedProgressFilePath());
    ASSERT_TRUE(imported.open(QIODevice::ReadOnly));
    EXPECT_EQ(imported.readAll(), sampleBookXml());  // the temporary file stays
    imported.close();

    // Importing the imported file again gives back the exported bytes, which do not parse.
    const QString copy = workspace.writeFile(QStringLiteral("again.xml"), sampleBookXml());
    EXPECT_FALSE(importProgressFile(document, copy));
    EXPECT_TRUE(document.documentElement().isNull());
    ASSERT_TRUE(imported.open(QIODevice::ReadOnly));
    EXPECT_EQ(imported.readAll(), exported);
    imported.close();

    // And once more: the original.
    ASSERT_TRUE(importProgressFile(document, importedProgressFilePath()));
    ASSERT_TRUE(imported.open(QIODevice::ReadOnly));
    EXPECT_EQ(imported.readAll(), sampleBookXml());
}

TEST_F(ProgressFileTest, ImportOfAMissingFileFails) {
    QDomDocument document;
    EXPECT_FALSE(importProgressFile(document, workspace.filePath(QStringLiteral("none.apc"))));
}

}  // namespace
