#pragma once
#include <QString>
#include <optional>

namespace core {

// What the start-up needs of the course-disc search: the root of a course disc (a mounted
// volume) whose label begins with the given label, compared without regard to case.
class CourseDiscService {
public:
    virtual ~CourseDiscService() = default;
    virtual std::optional<QString> findDiscByLabel(const QString& label) = 0;
};

// Stands in until the search of mounted course discs is built: it finds no disc and says so
// in the log, so a start that needs the disc prompts for it and the learner can cancel.
// A hard-disk copy ("RunFromHard") and design mode need no disc.
class NoCourseDiscSearch : public CourseDiscService {
public:
    std::optional<QString> findDiscByLabel(const QString& label) override;
};

}  // namespace core
