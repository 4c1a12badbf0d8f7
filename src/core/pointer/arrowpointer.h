#pragma once

namespace core {

// The arrow pointer while it lives (a message or a wait the learner should see as such), then
// the pointer that was showing before. Nothing without a GUI application.
class ArrowPointerScope {
public:
    ArrowPointerScope();
    ~ArrowPointerScope();
    ArrowPointerScope(const ArrowPointerScope&) = delete;
    ArrowPointerScope& operator=(const ArrowPointerScope&) = delete;

private:
    bool set_ = false;
};

}  // namespace core
