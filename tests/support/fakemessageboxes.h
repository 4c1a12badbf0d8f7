#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "core/messages/messageboxes.h"

namespace testsupport {

// Answers message boxes from a script and records what was shown. With the script empty,
// every box is answered with its first button (1).
class FakeMessageBoxes : public core::MessageBoxes {
public:
    struct Shown {
        bool plain = false;  // the plain system box, else the program's box
        QString text;
        int buttonsOrStyle = 0;
        QString title;
        int fontSize = 0;  // of the program's box; 0 the default
    };

    int msgBox(const QString& text, int buttons, const QString& title) override {
        shown.push_back({true, text, buttons, title, 0});
        return next();
    }
    int showMessageForm(const core::MessageFormRequest& request) override {
        shown.push_back({false, request.text, request.style, QString(), request.fontSize});
        return next();
    }

    // Runs while each box is up, after it was recorded and before it is answered: what the
    // learner does meanwhile (a drive connected, a file put back).
    std::function<void(const Shown&)> whileShown;

    int count(const QString& text) const {
        int n = 0;
        for (const Shown& s : shown)
            n += s.text == text ? 1 : 0;
        return n;
    }

    std::deque<int> answers;
    std::vector<Shown> shown;

private:
    int next() {
        if (whileShown)
            whileShown(shown.back());
        if (answers.empty())
            return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace testsupport
