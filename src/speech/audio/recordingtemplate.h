#pragma once
#include <QString>

namespace core {
class PathManager;
}

namespace speech {

// The templates a recording is made into: their format is the recording's format.
constexpr const char* SentenceRecordingTemplate = "Sample44k.wav";         // 44.1 kHz
constexpr const char* WordComparisonRecordingTemplate = "sample22K8.wav";  // 22.05 kHz, 8 bits
constexpr const char* RecordObjectRecordingTemplate = "STU0L0R000.WAV";    // a Record object's recording

// Where a template lies: the course data's "123.tzh\Wav\" folder.
QString recordingTemplatePath(const core::PathManager& paths, const QString& templateName);

// Makes the recording target a copy of the template (an existing target is replaced, a read-only
// one too, and a link at its name is replaced, never followed; the copy is always writable, so
// the device can save into it). A missing template, or a copy that cannot be saved, leaves the
// target as it was and gives false: the device then cannot open it and nothing is recorded.
bool prepareRecordingTarget(const QString& templatePath, const QString& targetPath);

}  // namespace speech
