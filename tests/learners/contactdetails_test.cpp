/*
 * Checks the rules for a learner's contact details and how those details are kept in the progress
 * XML. The plain tests call the free check and filter functions directly. The fixture tests write
 * a Book1.xml, go through load, save or exportBytes of a ContactDetails built over a ProgressFile,
 * and then read the same file back, so they judge the stored bytes as well as the returned values.
 * load is itself a writing step: it completes the Info element before anything is saved.
 */
#include "learners/details/contactdetails.h"

#include <gtest/gtest.h>

#include "coursedata/progress/progressfile.h"
#include "learnersfixture.h"
#include "support/folderlockholder.h"
#include "support/logcapture.h"

using learners::ContactDetails;
using learners::ContactFields;

namespace {

// An address without an at sign passes, as "a.b" shows, but once there is one the part after it
// needs a dot: "sara@mailir" fails, and in "sara.ir@" the dot before the sign does not count. A
// leading dot, a second at sign, a space and an empty text are refused too.
TEST(ContactDetailsRules, EmailFormat) {
    const std::pair<const char*, bool> cases[] = {
        {"a.b", true},
        {"sara@mail.ir", true},
        {"no-at.sign_here+1", true},
        {".sara@mail.ir", false},
        {"sara@", false},
        {"sara.ir@", false},
        {"@mail.ir", false},
        {"a@b@c.ir", false},
        {"sara@mailir", false},
        {"sara mail@x.ir", false},
        {"", false},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(learners::checkEmailFormat(address), valid) << address;
}

// The order of the checks is the point: the first row is wrong in name, family and email, yet only
// Name is reported. A text of blanks counts as unfilled.
TEST(ContactDetailsRules, CheckInfoNamesTheFirstFaultyField) {
    using learners::ContactField;
    using learners::InfoProblem;
    // The texts stand in the order name, family, telephone, mobile, email. The last row has no
    // telephone and no mobile and still passes, so those two are optional.
    const std::pair<ContactFields, std::optional<InfoProblem>> cases[] = {
        {{" ", "", "", "", "bad"}, InfoProblem{"Please Fill 'Name' Box", ContactField::Name}},
        {{"Sara", "  ", "", "", "bad"}, InfoProblem{"Please Fill 'Family' Box", ContactField::Family}},
        {{"Sara", "Amini", "", "", ".s@x.ir"}, InfoProblem{"Invalid email format", ContactField::Email}},
        {{"Sara", "Amini", "", "", "s@x.ir"}, std::nullopt},
    };
    for (const auto& [fields, problem] : cases)
        EXPECT_EQ(learners::checkInfo(fields), problem) << fields.name.toStdString();
}

TEST(ContactDetailsRules, KeyFilters) {
    EXPECT_TRUE(learners::filterLetter(u'a'));
    EXPECT_TRUE(learners::filterLetter(u'@'));
    EXPECT_TRUE(learners::filterLetter(QChar(8)));        // Backspace
    EXPECT_FALSE(learners::filterLetter(QChar(0x0633)));  // a Persian letter
    // An accented Latin letter is a letter to Qt as well, so a filter built on QChar::isLetter
    // would let it through and fail here.
    EXPECT_FALSE(learners::filterLetter(QChar(0x00E9)));
    EXPECT_TRUE(learners::filterPhoneKey(u'0'));
    EXPECT_TRUE(learners::filterPhoneKey(u'9'));
    EXPECT_TRUE(learners::filterPhoneKey(QChar(8)));  // Backspace removes a wrong digit
    EXPECT_FALSE(learners::filterPhoneKey(u'+'));
    EXPECT_FALSE(learners::filterPhoneKey(u'a'));
    // QChar::isDigit is true for this character, so the filter has to compare with '0' to '9'
    // itself.
    EXPECT_FALSE(learners::filterPhoneKey(QChar(0x06F1)));  // a Persian digit
}

class ContactDetailsTest : public LearnersFixture {
protected:
    // The base SetUp runs first because the paths used here come from it.
    void SetUp() override {
        LearnersFixture::SetUp();
        core::appState().edition.xmlRootTag = QStringLiteral("<Book1>");
        file = std::make_unique<coursedata::ProgressFile>(*paths, core::appState().modes);
        details = std::make_unique<ContactDetails>(*file);
    }
    void writeProgress(const QByteArray& xml) const {
        workspace.writeFile("prog/Res/default/Book1.xml", xml);
    }
    QByteArray progress() const { return workspace.readFile("prog/Res/default/Book1.xml"); }

    // Declared before details, so it is destroyed after the object that was built on it.
    std::unique_ptr<coursedata::ProgressFile> file;
    std::unique_ptr<ContactDetails> details;
};

TEST_F(ContactDetailsTest, TheFirstOpeningCreatesInfoWithTheLearnersName) {
    writeProgress("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Book1><Unit01/></Book1>\n");
    const ContactDetails::Loaded loaded = details->load("default");
    EXPECT_EQ(loaded.userName, "default");
    EXPECT_EQ(loaded.fields, ContactFields());
    const QString xml = QString::fromUtf8(progress());
    EXPECT_TRUE(xml.contains(
        "<Info><UserName>default</UserName><Name/><Family/><Telephone/><Mobile/><email/></Info>"))
        << xml.toStdString();
    // A second opening finds them all and changes nothing.
    const QByteArray before = progress();
    details->load("default");
    EXPECT_EQ(progress(), before);
}

// The element is found although it is written "info" in lower case. Missing children are appended
// behind the stored ones, which is why email comes before Name here.
TEST_F(ContactDetailsTest, MissingChildrenAreCompletedAndStoredTextsKept) {
    writeProgress(
        "<?xml version=\"1.0\"?><Book1><info><UserName>sara</UserName><email>s@x.ir</email></info></Book1>");
    const ContactDetails::Loaded loaded = details->load("default");
    EXPECT_EQ(loaded.userName, "sara");
    EXPECT_EQ(loaded.fields.email, "s@x.ir");
    EXPECT_EQ(loaded.fields.name, "");
    EXPECT_TRUE(
        QString::fromUtf8(progress()).contains("<email>s@x.ir</email><Name/><Family/><Telephone/><Mobile/>"));
}

// A book's progress template holds every child of "Info" without a text: the learner's name
// stands in the empty "UserName", shown and stored, while a stored name is kept.
TEST_F(ContactDetailsTest, AnEmptyUserNameFromTheTemplateNamesTheLearner) {
    writeProgress(
        "<?xml version=\"1.0\"?><Book1><Info><UserName></UserName><Name></Name><Family/>"
        "<Telephone/><Mobile/><email/></Info></Book1>");
    EXPECT_EQ(details->load("sara").userName, "sara");
    EXPECT_TRUE(progress().contains("<UserName>sara</UserName>")) << progress().toStdString();
    // The name passed to load is only a fallback: the first call stored "sara" in the empty
    // element, so "default" is not used now.
    EXPECT_EQ(details->load("default").userName, "sara");
}

TEST_F(ContactDetailsTest, SaveStoresTheTrimmedTexts) {
    writeProgress("<?xml version=\"1.0\"?><Book1/>");
    // The book has no Info yet; this load creates it before the save fills it.
    details->load("default");
    ASSERT_TRUE(details->save("default", {" Sara ", "Amini", "021", "0912", "s@x.ir "}));
    EXPECT_EQ(details->load("default").fields, (ContactFields{"Sara", "Amini", "021", "0912", "s@x.ir"}));
}

// Where another program holds the progress file's folder, the contact details are read and
// changed without the folder's lock and the log says so; "not saved" is said of the save that
// failed, never of taking the lock, which saves nothing. The save says it failed.
TEST_F(ContactDetailsTest, AFolderHeldByAnotherProgramIsLoggedAsWhatHappened) {
    writeProgress("<?xml version=\"1.0\"?><Book1/>");
    testsupport::FolderLockHolder holder(workspace.filePath(QStringLiteral("prog/Res/default")), false);
    // Without the lock really held, the save would succeed and the checks below would say nothing
    // about a held folder.
    ASSERT_TRUE(holder.holds());
    testsupport::LogCapture log;
    EXPECT_FALSE(details->save("default", {"Sara", "Amini", "021", "0912", "s@x.ir"}));
    // The file must be untouched to the byte, without even an empty Info added.
    EXPECT_EQ(progress(), QByteArray("<?xml version=\"1.0\"?><Book1/>"));
    const QStringList held = log.lines().filter(QStringLiteral("is held by another program"));
    ASSERT_FALSE(held.isEmpty());
    EXPECT_TRUE(held.first().contains(QStringLiteral("going on without the folder's write lock")))
        << held.join(u'\n').toStdString();
    EXPECT_LE(held.filter(QStringLiteral("not saved:")).size(), 1) << held.join(u'\n').toStdString();
}

// The export is the progress file with every byte complemented: complementing it gives the
// file back byte for byte, and two exports are alike.
TEST_F(ContactDetailsTest, TheExportIsTheComplementOfTheProgressFile) {
    // The text holds single-byte Persian letters and CRLF line ends, so an export that decoded the
    // XML or converted its line ends would differ.
    QByteArray xml(
        "<?xml version=\"1.0\" encoding=\"windows-1256\"?>\r\n<Book1><P>\xe3\xd1\xcf</P></Book1>\r\n");
    // Both ends of the byte range are added one by one, since a zero inside the literal would end
    // the text there. They export as 255 and 0.
    xml.append('\0').append('\xff');
    writeProgress(xml);
    const std::optional<QByteArray> exported = details->exportBytes();
    ASSERT_TRUE(exported);
    ASSERT_EQ(exported->size(), xml.size());
    // The casts keep the bytes from 0 to 255 whatever the sign of char; '<' is 60 and must export
    // as 195.
    for (qsizetype i = 0; i < xml.size(); ++i)
        ASSERT_EQ(static_cast<quint8>(exported->at(i)), 255 - static_cast<quint8>(xml.at(i))) << i;

    const QString target = workspace.filePath("out/Pack.apc");
    ASSERT_TRUE(ContactDetails::writeExport(target, *exported));
    const QByteArray first = workspace.readFile("out/Pack.apc");
    // The target exists by now, so equal contents also show that the old export is replaced, not
    // appended to.
    ASSERT_TRUE(ContactDetails::writeExport(target, *details->exportBytes()));
    EXPECT_EQ(workspace.readFile("out/Pack.apc"), first);
}

TEST_F(ContactDetailsTest, NoProgressFileGivesNoExport) {
    EXPECT_FALSE(details->exportBytes());
}

}  // namespace
