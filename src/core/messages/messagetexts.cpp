/*
 * Looks a numbered text up in the course data first and in the built-in texts second.
 * getMessageText has to secure the disc before it builds the path, then hands the whole file to
 * findMessageText. A file that does not open, or has no line for the number, leads on to
 * loadResString.
 */
#include "core/messages/messagetexts.h"

#include <QFile>

#include "core/disc/coursedisc.h"
#include "core/messages/stringresources.h"
#include "core/paths/pathmanager.h"
#include "platform/files/winpath.h"
#include "platform/text/codepages.h"

namespace core {

MessageTexts::MessageTexts(CourseDisc& disc, PathManager& paths) : disc_(disc), paths_(paths) {
}

QString MessageTexts::getMessageText(int number) {
    if (disc_.ensureCourseDisc(CourseDisc::CancelReturns) == CourseDisc::Cancelled)
        return {};
    QFile file(platform::resolvePath(paths_.filePath(QStringLiteral("msg.bin"), {.courseData = true})));
    if (file.open(QIODevice::ReadOnly)) {
        if (const auto text = findMessageText(file.readAll(), number))
            return *text;
    }
    return loadResString(number);
}

std::optional<QString> findMessageText(const QByteArray& fileBytes, int number) {
    const QByteArray key = QByteArray::number(number);
    // The prefix test below needs a fixed width: 14 would otherwise match the line of 147.
    if (key.size() != 3)
        return std::nullopt;
    for (QByteArray line : fileBytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith(key))
            return platform::decodeText(line.mid(3), platform::CodePage::Windows1256).trimmed();
    }
    return std::nullopt;
}

}  // namespace core
