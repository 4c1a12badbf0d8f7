#include "startpages/skinengine.h"

#include <algorithm>

#include "core/editions/makerwebsite.h"
#include "core/messages/stringresources.h"
#include "core/state/appstate.h"
#include "skins/button/button.h"
#include "skins/pictures/resourcepicture.h"

namespace startpages {
namespace {

// Numbered tool tips are read with this offset; the program has one language.
constexpr int kLanguageOffset = 0;

QString toolTipText(const ToolTip& tip) {
    switch (tip.kind) {
        case ToolTip::Kind::None: return {};
        case ToolTip::Kind::Text: return tip.text;
        case ToolTip::Kind::WebSite: return core::webSite(tip.site);
        case ToolTip::Kind::StringNumber: return core::loadResString(tip.number + kLanguageOffset);
    }
    return {};
}

// When a picture of a button is decoded: the at-rest one at once (the button takes its size,
// and the hover strip's frame count, from it), those of the states it shows later when they are
// first shown.
enum class Decode { Now, OnFirstUse };

// Sets one picture property when the table names it; an empty ending sets no picture.
template <typename Setter>
void setPicture(const platform::ResourceLibrary* library, const QString& stem,
                const std::optional<QString>& suffix, Decode decode, Setter set) {
    if (!suffix)
        return;
    if (suffix->isEmpty())
        set(skins::SkinPicture());
    else if (decode == Decode::Now)
        set(skins::loadResourcePicture(library, stem + *suffix));
    else
        set(skins::resourcePictureOnUse(library, stem + *suffix));
}

void setPictures(skins::Button& button, const SkinElement& element,
                 const platform::ResourceLibrary* library) {
    if (element.stem.isEmpty())
        return;
    const Suffixes& s = element.suffixes;
    using Picture = skins::SkinPicture;
    // The at-rest picture first: the hover strip's frame count is measured against it.
    setPicture(library, element.stem, s.picture, Decode::Now, [&](const Picture& p) { button.setPicture(p); });
    if (element.pictureMoveName.isEmpty())
        setPicture(library, element.stem, s.pictureMove, Decode::OnFirstUse,
                   [&](const Picture& p) { button.setPictureMove(p); });
    else
        button.setPictureMove(skins::resourcePictureOnUse(library, element.pictureMoveName));
    setPicture(library, element.stem, s.pictureDown, Decode::OnFirstUse,
               [&](const Picture& p) { button.setPictureDown(p); });
    setPicture(library, element.stem, s.pictureDisable, Decode::OnFirstUse,
               [&](const Picture& p) { button.setPictureDisable(p); });
}

void setToolTipAndVoice(skins::Button& button, const SkinElement& element) {
    if (element.toolTip.kind != ToolTip::Kind::None)
        button.setToolTip(toolTipText(element.toolTip));
    if (!element.voiceCommand.isEmpty())
        button.setVoiceCommand(element.voiceCommand);
}

class Dresser {
public:
    Dresser(const StartPageSkin& skin, StartPageSurface& surface, const SkinContext& context)
        : skin_(skin), surface_(surface), context_(context) {}

    void run() {
        if (skin_.dressesOnlyWhen &&
            packValue(skin_.dressesOnlyWhen->variable) != skin_.dressesOnlyWhen->value)
            return;
        const QImage background = picture(backgroundName());
        if (context_.optionBlackBack && !skin_.backgroundOnPictureBackground)
            surface_.setWindowPicture(background);
        else
            surface_.setBackgroundPicture(background);
        if (skin_.windowSize)
            surface_.resizeWindow(*skin_.windowSize);
        else
            surface_.sizeWindowToPicture();

        for (const SkinElement& element : skin_.elements) {
            skins::Button& button = surface_.loadElement(element.index);
            dressInTable(button, element);
            dressed_.push_back(element.index);
            moveWaitingFor(element.index);
            applyRules(RuleStep::WhileDressing, element.index);
        }
        // An element whose k is not in the table takes k as it stands.
        for (const auto& [element, button] : waiting_)
            button->move(relativePosition(*element));
        waiting_.clear();
        if (skin_.settingsButton && skin_.settingsButtonPicturesOnly)
            setPictures(surface_.settingsButton(), *skin_.settingsButton, context_.library);
        else if (skin_.settingsButton)
            dressElement(surface_.settingsButton(), *skin_.settingsButton, context_.library);

        for (skins::Button* button : surface_.elements()) {
            if (skin_.pixelScaleBeforeShow)
                button->setScaleMode(3);
            button->setVisible(true);
        }
        applyRules(RuleStep::AfterVisible, std::nullopt);
        if (skin_.workbook)
            surface_.setWorkbook(*skin_.workbook);
        if (skin_.logoTimerOff)
            surface_.switchOffLogoTimer();
    }

private:
    QImage picture(const QString& name) const { return skins::loadResourcePicture(context_.library, name); }

    // Pictures, place (unless the element keeps its own) and tool tip.
    void dressInTable(skins::Button& button, const SkinElement& element) {
        setPictures(button, element, context_.library);
        if (!element.keepsPlace)
            place(button, element);
        setToolTipAndVoice(button, element);
    }

    // An element placed relative to one not dressed yet waits for it, one placed relative to an
    // element already dressed takes its place from it at once.
    void place(skins::Button& button, const SkinElement& element) {
        if (!element.relativePlace)
            button.move(element.position);
        else if (std::ranges::find(dressed_, element.relativePlace->element) != dressed_.end())
            button.move(relativePosition(element));
        else
            waiting_.push_back({&element, &button});
    }

    // The elements placed relative to the one just dressed move now.
    void moveWaitingFor(int index) {
        for (const auto& [element, button] : waiting_) {
            if (element->relativePlace->element == index)
                button->move(relativePosition(*element));
        }
        std::erase_if(waiting_,
                      [index](const auto& waiting) { return waiting.first->relativePlace->element == index; });
    }

    // The place read from element k as it stands now.
    QPoint relativePosition(const SkinElement& element) const {
        const RelativePlace& place = *element.relativePlace;
        const skins::Button* k = findElement(place.element);
        if (k == nullptr)
            return element.position;
        switch (place.form) {
            case RelativePlace::Form::WidthPlusOffset:
                return {k->width() + place.offset, element.position.y()};
            case RelativePlace::Form::AfterElement: return {k->x() + k->width(), k->y()};
            case RelativePlace::Form::BelowPreviousByHeightOf: {
                const skins::Button* previous = findElement(element.index - 1);
                const int top = previous != nullptr ? previous->y() : 0;
                return {element.position.x(), top + k->height() + place.offset};
            }
        }
        return element.position;
    }

    skins::Button* findElement(int index) const {
        for (skins::Button* button : surface_.elements()) {
            if (button->arrayIndex() == index)
                return button;
        }
        return nullptr;
    }

    static bool holds(const PackRule& rule) {
        if (rule.pack && packValue(rule.pack->variable) != rule.pack->value)
            return false;
        const bool design = core::appState().modes.designMode;
        switch (rule.design) {
            case DesignCondition::Any: return true;
            case DesignCondition::On: return design;
            case DesignCondition::Off: return !design;
        }
        return true;
    }

    // The rules of the step, in the order listed, for one element or (none) for all.
    void applyRules(RuleStep step, std::optional<int> index) {
        for (const PackRule& rule : skin_.rules) {
            if (rule.step != step || (index && rule.index != *index) || !holds(rule))
                continue;
            if (rule.action == RuleAction::EndMember)
                return;
            skins::Button* button = findElement(rule.index);
            if (button == nullptr)
                continue;
            switch (rule.action) {
                case RuleAction::Disable: button->setEnabled(false); break;
                case RuleAction::Enable: button->setEnabled(true); break;
                case RuleAction::Hide: button->setVisible(false); break;
                case RuleAction::Show: button->setVisible(true); break;
                case RuleAction::Move: button->move(rule.position); break;
                case RuleAction::EndMember: break;
            }
        }
    }

    // The background's bitmap name: the skin's own, or the one its pack code chooses.
    QString backgroundName() const {
        if (!skin_.backgroundByPack)
            return skin_.background;
        const qint32 code = packValue(skin_.backgroundByPack->variable);
        for (const auto& [value, name] : skin_.backgroundByPack->names) {
            if (value == code)
                return name;
        }
        return {};
    }

    const StartPageSkin& skin_;
    StartPageSurface& surface_;
    const SkinContext& context_;
    std::vector<int> dressed_;                             // indices dressed so far
    // Elements placed relative to an element k not dressed yet, with their buttons.
    std::vector<std::pair<const SkinElement*, skins::Button*>> waiting_;
};

}  // namespace

qint32 packValue(PackVariable variable) {
    const core::EditionSetup& e = core::appState().edition;
    switch (variable) {
        case PackVariable::PackNumber: return e.packNumber;
        case PackVariable::PackSorbenne: return e.packSorbenne;
        case PackVariable::PackDresk: return e.packDresk;
        case PackVariable::PackNimbrel: return e.packNimbrel;
        case PackVariable::PackSablewick: return e.packSablewick;
        case PackVariable::PackZephiran: return e.packZephiran;
        case PackVariable::PackMirelund: return e.packMirelund;
    }
    return 0;
}

void dressStartPage(const StartPageSkin& skin, StartPageSurface& surface, const SkinContext& context) {
    Dresser(skin, surface, context).run();
}

void dressElement(skins::Button& button, const SkinElement& element,
                  const platform::ResourceLibrary* library) {
    setPictures(button, element, library);
    button.move(element.position);
    setToolTipAndVoice(button, element);
}

}  // namespace startpages
