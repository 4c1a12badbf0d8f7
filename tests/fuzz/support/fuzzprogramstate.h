#pragma once
#include <QString>
#include <memory>

namespace core {
class PathManager;
class RegistryAccess;
class SettingsStores;
}  // namespace core
namespace platform {
class Registry;
}

namespace fuzzing {

// The program-wide state the stores read, laid out once per process inside the private
// folder as a test fixture lays it out: edition 1 with learner "default", the settings stores
// on "user.reg" and "machine.reg", the program folder "program/", the course data root
// "disc/" and the temp folder "temp/", and the path resolver over them. A harness sets the
// edition's file names it needs.
class ProgramState {
public:
    static ProgramState& instance();

    core::PathManager& paths() { return *paths_; }
    // The learner's folder of the program folder, where the stores keep their files (native).
    QString learnerFolder() const;

private:
    ProgramState();

    std::unique_ptr<platform::Registry> registry_;
    std::unique_ptr<core::RegistryAccess> access_;
    std::unique_ptr<core::SettingsStores> settings_;
    std::unique_ptr<core::PathManager> paths_;
};

}  // namespace fuzzing
