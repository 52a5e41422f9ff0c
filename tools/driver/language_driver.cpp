/*
 * Taps through the title's language bubble and picker, calling fail when an expected node or
 * change is missing. Opening and closing each wait for the picker to appear or vanish, so the
 * steps can be chained. Nodes are looked up afresh at each step, since a pick rebuilds the title
 * and older pointers may no longer hold.
 */
#include "tools/driver/language_driver.h"

#include <string>

#include "shell/core/language_manager.h"
#include "shell/core/ui_layer.h"

namespace drive {

LanguageView* LanguageDriver::picker() {
    for (eng::Node* n : UiLayer::getInstance()->getChildren())
        if (auto* v = dynamic_cast<LanguageView*>(n)) return v;
    return nullptr;
}

eng::Node* LanguageDriver::choiceFor(int language) {
    LanguageView* p = picker();
    eng::Node* ui = p ? p->getUINode() : nullptr;
    if (!ui) return nullptr;
    for (eng::Node* n : ui->getChildren())
        if (n->getName() == "language" && n->getTag() == language) return n;
    return nullptr;
}

eng::Node* LanguageDriver::bubble() const {
    eng::Node* paopao = find("paopao");
    if (!paopao) return nullptr;
    for (eng::Node* n : paopao->getChildren())
        if (n->isVisible()) return n;
    return nullptr;
}

void LanguageDriver::openPicker() {
    eng::Node* b = bubble();
    if (!b) fail("no language bubble on the title");
    say("language: bubble tapped");
    tap(b);
    if (!waitFor([] { return picker() != nullptr; }, 1.0)) fail("the bubble did not open the picker");
    seconds(0.3);
}

void LanguageDriver::closePicker() {
    LanguageView* p = picker();
    eng::Node* x = p && p->getUINode() ? p->getUINode()->getChildByName("close") : nullptr;
    if (!x) fail("no close button on the picker");
    tap(x);
    if (!waitFor([] { return picker() == nullptr; }, 1.0)) fail("the picker did not close");
    say("language: picker closed");
}

void LanguageDriver::playPicker() {
    openPicker();
    shot("title_language_picker");
    closePicker();
}

void LanguageDriver::playEveryLanguage() {
    for (int language = 1; language <= 13; ++language) {
        openPicker();
        eng::Node* choice = choiceFor(language);
        if (!choice) fail("no choice for language " + std::to_string(language));
        say("language: pick " + std::to_string(language));
        tap(choice);
        const std::string picked = " after picking language " + std::to_string(language);
        // The overlay must be seen before the next wait: until it shows, the old title could
        // already meet that wait's conditions once the picker has gone.
        if (!waitFor([] { return !overlayGone(); }, 1.0)) fail("no loading overlay" + picked);
        if (!waitFor([] { return showing<HomeView>() && overlayGone() && !picker(); }, 6.0))
            fail("the title was not rebuilt" + picked);
        // A rebuilt title alone does not prove the pick worked, so the manager's language is
        // compared too.
        if (LanguageManager::getInstance()->getCurrentLanguage() != language)
            fail("the pick did not set language " + std::to_string(language));
        seconds(0.5);
        openPicker();
        shot("language_" + LanguageManager::getLanguageStem(language));
        // The next round needs the picker gone, or openPicker would take this one for its own.
        closePicker();
    }
}

}  // namespace drive
