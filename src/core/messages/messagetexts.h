#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace core {

class CourseDisc;
class PathManager;

// The numbered interface texts a course disc can override: the course data's "bin\msg.bin"
// (Windows-1256, one text a line, its first three characters the text's number) before the
// program's own string resources. Read anew on every call.
class MessageTexts {
public:
    MessageTexts(CourseDisc& disc, PathManager& paths);

    // The text of that number. Makes sure of the course disc first (which may prompt for
    // it); empty when the learner cancels that prompt.
    QString getMessageText(int number);

private:
    CourseDisc& disc_;
    PathManager& paths_;
};

// The text of that number in the text of a "msg.bin" file: the rest, trimmed, of the first
// line whose first three characters are the number; none when no line has it. Numbers whose
// decimal text is not three characters long never match.
std::optional<QString> findMessageText(const QByteArray& fileBytes, int number);

}  // namespace core
