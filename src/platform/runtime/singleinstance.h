#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

namespace platform {

// Tells whether another instance of the program runs already. The first instance holds a
// lock file in the user's runtime folder for as long as it runs; a lock left by a crashed
// run is recognised as stale and taken over.
class SingleInstance {
public:
    // `name` tells programs apart that may run side by side (one per edition).
    explicit SingleInstance(const QString& name, const QString& folder = QString());
    bool isFirst() const { return first_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

}  // namespace platform
