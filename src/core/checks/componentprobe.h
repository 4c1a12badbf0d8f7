#pragma once
#include <QString>

namespace core {

// Whether an outside component is there, and what to install when it is not.
struct ComponentStatus {
    bool installed = false;
    QString problem;        // why it cannot be used; empty when installed
    QString whatToInstall;  // the packages that bring it
};

// Asks this machine about the components the program depends on. Tests pass their own.
class ComponentProbe {
public:
    virtual ~ComponentProbe() = default;
    virtual ComponentStatus speechRecognizer() const = 0;  // the recogniser and its English model
};

// The probe of this machine: PocketSphinx with its US English model.
class SystemComponentProbe : public ComponentProbe {
public:
    ComponentStatus speechRecognizer() const override;
};

}  // namespace core
