/*
 * Builds the workbench window in code and keeps it in step with its controller. Clicks and edits
 * go straight to the controller; when its changed signal comes, refresh() copies the state back
 * into the lists, the output options and the export path. Most buttons come from tables that pair
 * an object name and a caption with what a click does, so a new tool needs a table row and a
 * controller method. The builders must all have run before the first refresh(), since it writes to
 * the widgets they create.
 */
#include "workbench/workbenchwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/editions/editionlookups.h"

namespace workbench {
namespace {

using Action = void (WorkbenchController::*)();

// The name becomes the button's object name, by which it can be found. The action must be a
// controller method without arguments or result. Rows that leave out the last value are visible.
struct ButtonRow {
    const char* name;
    const char* caption;
    Action action;
    bool visible = true;
};

// The packers, the export, the index and the question count.
const ButtonRow kPackerButtons[] = {
    {"CmdJoin", "Join Jpg Files and waves", &WorkbenchController::cmdJoin},
    {"JoineLargeSize", "Join Jpg Files and waves (Large size)", &WorkbenchController::joineLargeSize},
    {"CmdJoinRelvano", "Join Jpg Files and waves (Relvano)", &WorkbenchController::cmdJoinRelvano},
    {"CmdJoin2", "Join CON files and CAN", &WorkbenchController::cmdJoin2},
    {"CpackGrammar", "Corvelle Grammar Pack", &WorkbenchController::cpackGrammar},
    {"CmdExport", "Export from Packed Data", &WorkbenchController::cmdExport},
    {"CmdIndex", "Read Index", &WorkbenchController::cmdIndex},
    // The Windows workbench left this button without an action; it starts the question count.
    {"CmdCheckCanFiles", "Check Can Files And Calculate Total Question",
     &WorkbenchController::countExerciseQuestions},
};

// The content tools; the two Hobarth tools stay hidden, as they were.
const ButtonRow kToolButtons[] = {
    {"CmdChangeFileName", "Change File Name", &WorkbenchController::cmdChangeFileName},
    {"CmdChangeWaveFileName", "Change Wave File Name In UNI", &WorkbenchController::cmdChangeWaveFileName},
    {"CmdChangeProperties", "Change Properties", &WorkbenchController::cmdChangeProperties},
    {"CmdChangeProperties680To908", "Change Properties 680 to 908",
     &WorkbenchController::cmdChangeProperties680To908},
    {"Command1", "Command1", &WorkbenchController::command1},
    {"CmdReadFileProperties", "Get Corvelle Sound Scripts", &WorkbenchController::cmdReadFileProperties},
    {"CmdCalcSoundScripts", "Calc Sound Scripts", &WorkbenchController::cmdCalcSoundScripts},
    {"CheckConFilesAndCalculateTotaWavetime", "Check Con Files And Calculate Total Wave time",
     &WorkbenchController::checkConFilesAndCalculateTotaWavetime},
    {"CheckWaveFilePCM", "Check Wave File PCM", &WorkbenchController::checkWaveFilePCM},
    {"CmdCreateIndexLikeAmericanHeritage", "Create Index Like American Heritage",
     &WorkbenchController::cmdCreateIndexLikeAmericanHeritage},
    {"CmdConvertMovieScriptDic", "Convert Movie Script Dictionary",
     &WorkbenchController::cmdConvertMovieScriptDic},
    {"CmdRenameHobarth", "Rename Hobarth", &WorkbenchController::cmdRenameHobarth, false},
    {"CHobarthLinkSound", "Hobarth Link Sound", &WorkbenchController::cHobarthLinkSound, false},
};

// These rows have a type of their own because their click passes a value to one shared method,
// where a ButtonRow names a method for each button.
struct FixedRow {
    const char* name;
    const char* caption;
    FixedPatternButton button;
};

const FixedRow kFixedButtons[] = {
    {"CmdBookName_6", "Corvelle3 Book 1", FixedPatternButton::BookName6},
    {"Command2", "All", FixedPatternButton::All},
    {"CommandSorbenne2", "R2", FixedPatternButton::Sorbenne2},
    {"CmdCorvlele3dKelvaro", "Corvelle3 Kelvaro", FixedPatternButton::Corvelle3Kelvaro},
    {"CorvellePannix", "Corvelle Pannix", FixedPatternButton::CorvellePannix},
};

// List indexes run from 0 to 28. At six buttons a row this fills four rows and puts five buttons
// in the fifth.
constexpr int SelectProgramButtons = 29;

// The parent owns the button and deletes it, so callers need not keep the pointer.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// refresh() writes this text into the folder list and openFolderItem() compares with it, so both
// must use the same one.
QString parentMarker() {
    return QStringLiteral("..");
}

}  // namespace

// The services hold references, so moving them here moves no ownership of the objects behind them.
WorkbenchWindow::WorkbenchWindow(WorkbenchServices services, QWidget* parent)
    : QWidget(parent), controller_(std::move(services)) {
    setObjectName(QStringLiteral("w"));
    auto* layout = new QGridLayout(this);
    // The lists take the left column and the operations the right one, each over two rows;
    // selection and output share the middle, and the print area runs below all three columns.
    layout->addWidget(buildLists(), 0, 0, 2, 1);
    layout->addWidget(buildSelection(), 0, 1);
    layout->addWidget(buildOutput(), 1, 1);
    layout->addWidget(buildOperations(), 0, 2, 2, 1);
    printArea_ = new QPlainTextEdit(this);
    printArea_->setObjectName(QStringLiteral("PrintArea"));
    printArea_->setReadOnly(true);
    printArea_->setMaximumHeight(120);
    layout->addWidget(printArea_, 2, 0, 1, 3);

    connect(&controller_, &WorkbenchController::changed, this, &WorkbenchWindow::refresh);
    // The caption has a signal of its own, so a progress text can change the title without the
    // lists being filled again.
    connect(&controller_, &WorkbenchController::captionChanged, this, &QWidget::setWindowTitle);
    // Whatever the controller set up in its constructor came before these connections, so the
    // first state is fetched by hand.
    refresh();
}

QWidget* WorkbenchWindow::buildLists() {
    auto* box = new QGroupBox(this);
    auto* layout = new QVBoxLayout(box);
    drive1_ = new QComboBox(box);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    // The drives are filled in once; refresh() does not touch this box.
    drive1_->addItems(controller_.drives());
    // This signal comes only when the user picks an entry, even the current one, and not when code
    // changes the selection.
    connect(drive1_, &QComboBox::activated, this,
            [this](int index) { controller_.setDrive(drive1_->itemText(index)); });
    folderLabel_ = new QLabel(box);
    folderLabel_->setObjectName(QStringLiteral("Dir1Path"));
    folderLabel_->setTextFormat(Qt::PlainText);  // folder names are never markup
    folderLabel_->setWordWrap(true);
    dir1_ = new QListWidget(box);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    connect(dir1_, &QListWidget::itemActivated, this, &WorkbenchWindow::openFolderItem);
    patternLabel_ = new QLabel(box);
    patternLabel_->setObjectName(QStringLiteral("File1Pattern"));
    patternLabel_->setTextFormat(Qt::PlainText);
    patternLabel_->setWordWrap(true);
    file1_ = new QListWidget(box);
    file1_->setObjectName(QStringLiteral("File1"));
    layout->addWidget(drive1_);
    layout->addWidget(folderLabel_);
    // The stretch factors give the file list twice the folder list's share of the spare height.
    layout->addWidget(dir1_, 1);
    layout->addWidget(patternLabel_);
    layout->addWidget(file1_, 2);
    return box;
}

QWidget* WorkbenchWindow::buildSelection() {
    auto* box = new QGroupBox(this);
    auto* layout = new QVBoxLayout(box);

    auto* programs = new QGridLayout;
    for (int i = 0; i < SelectProgramButtons; ++i) {
        // The index is looked up as an edition only for the caption; a click passes the index
        // itself to the controller.
        const qint32 edition = core::getEditionIdByListIndex(static_cast<qint16>(i));
        QString caption = editionButtonName(edition);
        // The caption falls back in two steps: an edition 12 without a name shows "12", and an
        // edition of zero or less shows "-". The button is made in either case, so the numbers in
        // the object names have no gaps.
        if (caption.isEmpty())
            caption = edition > 0 ? QString::number(edition) : QStringLiteral("-");
        auto* button = makeButton(box, QStringLiteral("CmdSelectProgram_%1").arg(i), caption);
        // The index is captured by value; a reference would refer to the loop variable after it is
        // gone.
        connect(button, &QPushButton::clicked, this, [this, i] { controller_.selectProgram(i); });
        // Index 13 lands in row 2, column 1, both counted from 0.
        programs->addWidget(button, i / 6, i % 6);
    }
    layout->addLayout(programs);

    // Makes one titled row of radio buttons and returns their group. The frame owns the group, and
    // only one option in a group can be on at a time.
    auto addOptions = [box, layout](const QString& title, const QString& name, const QStringList& captions) {
        auto* frame = new QGroupBox(title, box);
        auto* row = new QHBoxLayout(frame);
        auto* group = new QButtonGroup(frame);
        for (int i = 0; i < captions.size(); ++i) {
            auto* option = new QRadioButton(captions[i], frame);
            option->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
            // The position serves as the button's id, and idClicked hands it on as the option
            // number: "Book 3" sends 2. Reordering the captions therefore changes what the
            // controller receives.
            group->addButton(option, i);
            row->addWidget(option);
        }
        layout->addWidget(frame);
        return group;
    };
    dresk_ = addOptions(QStringLiteral("Dresk"), QStringLiteral("OptionDresk"),
                        {QStringLiteral("Book 1"), QStringLiteral("Book 2"), QStringLiteral("Book 3"),
                         QStringLiteral("Book 4"), QStringLiteral("Grammar Update")});
    // This signal comes from clicks only, so checking an option from code would not reach the
    // controller.
    connect(dresk_, &QButtonGroup::idClicked, &controller_, &WorkbenchController::setDreskOption);
    farsi_ = addOptions(QStringLiteral("Lunderra"), QStringLiteral("OptionFarsi"),
                        {QStringLiteral("Book 1"), QStringLiteral("Book 2"), QStringLiteral("Book 3"),
                         QStringLiteral("Book 4")});
    connect(farsi_, &QButtonGroup::idClicked, &controller_, &WorkbenchController::setFarsiOption);

    auto* fixed = new QHBoxLayout;
    for (const FixedRow& row : kFixedButtons) {
        auto* button = makeButton(box, QLatin1String(row.name), QLatin1String(row.caption));
        // The value is copied out of the row so that the click handler does not depend on the
        // loop's reference.
        const FixedPatternButton which = row.button;
        connect(button, &QPushButton::clicked, this,
                [this, which] { controller_.selectFixedPattern(which); });
        fixed->addWidget(button);
    }
    layout->addLayout(fixed);
    layout->addWidget(buildBook());
    return box;
}

// Connects nothing itself. The callers use textEdited, which reports typing but not setText(), so
// text written by the program does not come back as an edit.
QLineEdit* WorkbenchWindow::addLine(QWidget* parent, const QString& name, const QString& text) {
    auto* line = new QLineEdit(text, parent);
    line->setObjectName(name);
    return line;
}

QWidget* WorkbenchWindow::buildBook() {
    // The book values the question count and the wave times read; the start routine or a book
    // button set them when the workbench is opened from the program.
    auto* box = new QGroupBox(QStringLiteral("Book"), this);
    auto* form = new QFormLayout(box);
    // The three fields take the controller's values once, while the window is built; refresh()
    // does not rewrite them.
    QLineEdit* book = addLine(box, QStringLiteral("TextBookCode"), controller_.bookCode());
    QLineEdit* file = addLine(box, QStringLiteral("TextXMLFileName"), controller_.xmlFileName());
    QLineEdit* root = addLine(box, QStringLiteral("TextXMLRootTag"), controller_.xmlRootTag());
    connect(book, &QLineEdit::textEdited, &controller_, &WorkbenchController::setBookCode);
    connect(file, &QLineEdit::textEdited, &controller_, &WorkbenchController::setXmlFileName);
    connect(root, &QLineEdit::textEdited, &controller_, &WorkbenchController::setXmlRootTag);
    form->addRow(QStringLiteral("Book Code"), book);
    form->addRow(QStringLiteral("XML File"), file);
    form->addRow(QStringLiteral("XML Root Tag"), root);
    return box;
}

QWidget* WorkbenchWindow::buildOutput() {
    auto* box = new QGroupBox(this);
    auto* layout = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    local_ = new QRadioButton(QStringLiteral("Local"), box);
    local_->setObjectName(QStringLiteral("OptionPath_0"));
    global_ = new QRadioButton(QStringLiteral("Global"), box);
    global_->setObjectName(QStringLiteral("OptionPath_1"));
    // One connection covers both choices: the two radio buttons exclude each other, so picking
    // Local switches Global off and sends false.
    connect(global_, &QRadioButton::toggled, &controller_, &WorkbenchController::setGlobal);
    row->addWidget(local_);
    row->addWidget(global_);
    check1_ = new QCheckBox(QStringLiteral("Check Pictures"), box);
    check1_->setObjectName(QStringLiteral("Check1"));
    // This signal also comes when code changes the box, which is why refresh() blocks it.
    connect(check1_, &QCheckBox::toggled, &controller_, &WorkbenchController::setCheckPictures);
    row->addWidget(check1_);
    layout->addLayout(row);

    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(new QLabel(QStringLiteral("Export Path"), box));
    exportPath_ = addLine(box, QStringLiteral("TextExportPath"), controller_.exportPath());
    connect(exportPath_, &QLineEdit::textEdited, &controller_, &WorkbenchController::setExportPath);
    exportRow->addWidget(exportPath_);
    layout->addLayout(exportRow);

    listError_ = new QListWidget(box);
    listError_->setObjectName(QStringLiteral("ListError"));
    layout->addWidget(listError_);
    return box;
}

QWidget* WorkbenchWindow::buildOperations() {
    auto* box = new QGroupBox(this);
    auto* layout = new QVBoxLayout(box);
    // The parameter is generic because the two tables differ in length, and taking it by reference
    // keeps it an array that the loop can walk.
    auto addButtons = [this, box, layout](const auto& rows) {
        for (const ButtonRow& row : rows) {
            auto* button = makeButton(box, QLatin1String(row.name), QLatin1String(row.caption));
            // A button hidden explicitly stays hidden when the window is shown, while the others
            // appear together with it. Hidden buttons still exist and are connected.
            button->setVisible(row.visible);
            const Action action = row.action;
            // The method pointer is copied into the handler. The inner parentheses are required,
            // because a call binds more tightly than the member pointer operator.
            connect(button, &QPushButton::clicked, this, [this, action] { (controller_.*action)(); });
            layout->addWidget(button);
        }
    };
    addButtons(kPackerButtons);
    layout->addSpacing(12);
    addButtons(kToolButtons);
    layout->addStretch(1);
    return box;
}

void WorkbenchWindow::openFolderItem(QListWidgetItem* item) {
    if (!item)
        return;
    const QDir folder(controller_.folder());
    // The parent is found by cleaning the path text: "/data/books/.." becomes "/data". The item's
    // text is read before setFolder() is entered; this matters because a refresh() that follows
    // clears the list and deletes the item.
    controller_.setFolder(item->text() == parentMarker()
                              ? QDir::cleanPath(folder.filePath(QStringLiteral("..")))
                              : folder.filePath(item->text()));
}

// Rewrites the shown state as a whole instead of tracking what changed. It can run in the middle
// of a user's click or edit, so the steps below avoid sending the controller its own values back.
void WorkbenchWindow::refresh() {
    setWindowTitle(controller_.caption());
    folderLabel_->setText(controller_.folder());
    {
        // The blocker works until the closing brace, so clearing and refilling the list sends no
        // signals of its own.
        const QSignalBlocker block(dir1_);
        dir1_->clear();
        // A root folder has no parent, so the marker is left out there.
        if (!QDir(controller_.folder()).isRoot())
            dir1_->addItem(parentMarker());
        dir1_->addItems(controller_.subfolders());
    }
    patternLabel_->setText(controller_.pattern());
    file1_->clear();
    // The names are asked for again at each refresh, so the list follows both the folder and the
    // pattern.
    file1_->addItems(controller_.listedFiles());
    {
        // Without the blockers, setting the buttons would call setGlobal() from here, and a change
        // reported by it could start another refresh inside this one.
        const QSignalBlocker blockLocal(local_);
        const QSignalBlocker blockGlobal(global_);
        local_->setChecked(!controller_.global());
        // Both calls are needed: the checked button of an exclusive pair cannot be unchecked
        // directly, so Local goes off only when Global is checked.
        global_->setChecked(controller_.global());
    }
    {
        // Blocked for the same reason as the radio buttons, since toggled is also sent for changes
        // made by code.
        const QSignalBlocker block(check1_);
        check1_->setChecked(controller_.checkPictures());
    }
    // Setting the text moves the cursor to the end, so the field is left alone while it already
    // matches; otherwise typing in the middle of a path would lose its place.
    if (exportPath_->text() != controller_.exportPath())
        exportPath_->setText(controller_.exportPath());
    listError_->clear();
    listError_->addItems(controller_.errorList());
    // The whole text is replaced, with one printed entry on each line.
    printArea_->setPlainText(controller_.printed().join(u'\n'));
}

}  // namespace workbench
