#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/components/components.h"
#include "platform/speech/speechdecoder.h"

namespace testsupport {

// The real decoder on the model of this machine (scripts/setup installs it): a test whose
// machine lacks it fails with the reason.
inline void createRealDecoder(std::unique_ptr<platform::SpeechDecoder>& decoder) {
    const QString problem = platform::speechRecognizerProblem();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    QString error;
    decoder = platform::SpeechDecoder::create(platform::defaultSpeechModelFolder(), &error);
    ASSERT_TRUE(decoder) << error.toStdString();
}

}  // namespace testsupport
