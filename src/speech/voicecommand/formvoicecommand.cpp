/*
 * Lays out a small fixed-size window and wires its widgets to the hub. Clicks on the box go to the
 * hub, while the phrase, the log lines and the request to hide come back as signals. The window
 * keeps no state of its own beyond what its widgets show.
 */
#include "speech/voicecommand/formvoicecommand.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include "speech/voicecommand/facepictures.h"
#include "speech/voicecommand/voicecommandhub.h"

namespace speech {

namespace {

// 4425 x 2010 twips at 15 twips a pixel.
constexpr QSize WindowSize(295, 134);

}  // namespace

FormVoiceCommand::FormVoiceCommand(VoiceCommandHub& hub, const FacePictures& faces, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      labelPhrase_(new QLabel(this)),
      list1_(new QListWidget(this)),
      check1_(new QCheckBox(QStringLiteral("On"), this)),
      visemePicture_(new QLabel(this)) {
    setObjectName(QStringLiteral("FormVoiceCommand"));
    setWindowTitle(QStringLiteral("Voice Command"));
    setFixedSize(WindowSize);
    labelPhrase_->setObjectName(QStringLiteral("LabelPhrase"));
    labelPhrase_->setGeometry(0, 0, WindowSize.width(), 24);
    labelPhrase_->setAutoFillBackground(true);
    labelPhrase_->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
    QFont font(QStringLiteral("MS Sans Serif"), 12);
    font.setBold(true);
    labelPhrase_->setFont(font);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setGeometry(0, 26, 220, WindowSize.height() - 26);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(226, 30, 64, 20);
    // Takes over the hub's state before the signal is connected below.
    check1_->setChecked(hub.listeningChecked());
    visemePicture_->setObjectName(QStringLiteral("VisemePicture"));
    visemePicture_->setGeometry(226, 56, 64, 64);
    visemePicture_->setScaledContents(true);
    // The picture is read once, here, so the faces must be loaded before this window is built;
    // otherwise the label stays blank.
    const QImage full = faces.picture(QStringLiteral("MICFULL"));
    if (!full.isNull())
        visemePicture_->setPixmap(QPixmap::fromImage(full));

    // clicked, unlike toggled, is not emitted by setChecked, so setting the box from code leaves
    // the hub's switch alone.
    connect(check1_, &QCheckBox::clicked, &hub, &VoiceCommandHub::setListeningChecked);
    connect(&hub, &VoiceCommandHub::labelPhraseChanged, labelPhrase_, &QLabel::setText);
    // Only a selected line moves the current row, to the item just added at the end.
    connect(&hub, &VoiceCommandHub::logAdded, list1_, [this](const QString& text, bool selected) {
        list1_->addItem(text);
        if (selected)
            list1_->setCurrentRow(list1_->count() - 1);
    });
    connect(&hub, &VoiceCommandHub::hideRequested, this, &QWidget::hide);
}

}  // namespace speech
