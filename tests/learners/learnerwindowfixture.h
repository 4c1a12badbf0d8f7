#pragma once
#include <QStringList>
#include <memory>

#include "core/messages/stringresources.h"
#include "learners/window/learnerwindowservices.h"
#include "learnersfixture.h"
#include "support/fakecommondialogs.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"

// The learner windows' services over the learners' fixture, with the book "Book1" (root
// element "<Book1>"), message boxes and common dialogs answered by a script.
class LearnerWindowFixture : public LearnersFixture {
protected:
    void SetUp() override {
        LearnersFixture::SetUp();
        core::appState().edition.xmlRootTag = QStringLiteral("<Book1>");
        services = std::make_unique<learners::LearnerWindowServices>(
            learners::LearnerWindowServices{*settings,
                                            *paths,
                                            boxes,
                                            [](int n) { return core::loadResString(n); },
                                            neighbours,
                                            {},
                                            &dialogs,
                                            {},
                                            nullptr,
                                            {},
                                            {}});
    }

    // The texts of the message boxes shown so far.
    QStringList messages() const {
        QStringList texts;
        for (const auto& s : boxes.shown)
            texts << s.text;
        return texts;
    }
    // Every byte complemented, as exports hold a progress file.
    static QByteArray complement(QByteArray bytes) {
        for (char& b : bytes)
            b = static_cast<char>(255 - static_cast<quint8>(b));
        return bytes;
    }

    testsupport::FakeMessageBoxes boxes;
    testsupport::FakeCommonDialogs dialogs;
    testsupport::FakeNeighbours neighbours;
    std::unique_ptr<learners::LearnerWindowServices> services;
};
