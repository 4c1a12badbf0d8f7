/*
 * Picks the learner's recordings that belong to a menu choice by matching their file names, and
 * copies the picked files into another folder. The names passed from the first step to the second
 * carry no folder, so both must work on the same source folder.
 */
#include "player/audio/saverecordings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

#include "core/files/drives.h"
#include "core/messages/messageboxes.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "player/audio/dialoguelines.h"
#include "player/logging.h"

namespace player {

namespace {

// The largest recording copied (they are read whole).
constexpr qint64 MaxRecordingBytes = qint64(512) << 20;

// Anchoring makes the pattern cover the whole name; a mere part of a longer name does not match.
QRegularExpression namePattern(const QString& pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

QStringList recordingsToSave(const QStringList& folderNames, const QString& soundFile, qint32 audioFrom,
                             SaveVoiceItem item) {
    // For "B1U02P03.mp3" at 1500 ms the stem is "B1U02P03" and the base "B1U02P03_1500".
    const QString stem = withoutExtension(soundFile);
    const QString base = stem + u'_' + QString::number(audioFrom);
    QRegularExpression pattern;
    switch (item) {
        case SaveVoiceItem::OnlyThisItem:
            pattern = namePattern(QRegularExpression::escape(base + QStringLiteral(".wav")));
            break;
        case SaveVoiceItem::AllThisPart:
            // The stem is escaped so that a dot or bracket in it stands for itself. Only digits
            // may follow the "_", so for the stem "a" the name "a_b_1500.wav" is left out.
            pattern = namePattern(QRegularExpression::escape(stem + u'_') + QStringLiteral("\\d+\\.wav"));
            break;
        case SaveVoiceItem::AllUnit:
            // The first six characters decide: "B1U02P03_1500" takes every ".wav" name beginning
            // with "B1U02P".
            pattern = namePattern(QRegularExpression::escape(base.left(6)) + QStringLiteral(".*\\.wav"));
            break;
    }
    QStringList names;
    for (const QString& name : folderNames) {
        if (pattern.match(name).hasMatch())
            names.append(name);
    }
    return names;
}

int saveRecordings(const QString& sourceFolder, const QStringList& names, const QString& chosenFolder,
                   core::MessageBoxes& messages) {
    const QDir source(sourceFolder);
    qint64 bytes = 0;
    for (const QString& name : names) {
        // A name whose file has gone adds nothing to the sum.
        const QFileInfo file(source.filePath(name));
        if (file.isFile())
            bytes += file.size();
    }
    const qint64 megabytes = std::llround(static_cast<double>(bytes) / (1024.0 * 1024.0));
    // The sum is rounded first, so 1.4 MB counts as 1; equal to the free space is already too
    // much.
    if (megabytes >= core::getFreeDiskSpaceMB(chosenFolder)) {
        messages.msgBox(QStringLiteral("Not Enogh Free Disk Space to save files"));
        return 0;
    }
    const QDir target(platform::resolvePath(chosenFolder));
    int copied = 0;
    for (const QString& name : names) {
        QFile file(source.filePath(name));
        // An oversized or unreadable file is passed over before the learner is asked about
        // replacing anything.
        if (file.size() > MaxRecordingBytes || !file.open(QIODevice::ReadOnly))
            continue;
        const QString targetPath = target.filePath(name);
        if (QFileInfo::exists(targetPath) &&
            messages.msgBox(QStringLiteral("\"%1\" is already in the folder. Replace it?").arg(name),
                            core::msgbox::YesNo | core::msgbox::Question) != core::msgbox::Yes)
            continue;
        QString error;
        if (platform::saveFileAtomically(targetPath, file.readAll(), platform::FileAccess::Shared, &error))
            ++copied;
        else
            qCWarning(lcPlayer).noquote() << "Recording not saved:" << targetPath << error;
    }
    return copied;
}

}  // namespace player
