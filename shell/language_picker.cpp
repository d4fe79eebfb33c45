/*
 * Shows a button for each language, redraws itself after a choice, and calls onClosed_ last, once
 * the choice is saved.
 */
#include "shell/language_picker.h"

#include "shell/languages.h"

namespace zandrel {

void LanguagePicker::open() {
    const Clip& picker = view_.open("mcLang");
    view_.bindWithClick(picker.child("close_btn"), [this] { close(); });
    int number = 0;
    for (const std::string_view language : main_LanguageArray) {
        Clip& button = picker.child("l" + std::to_string(++number));
        // Frame 2 marks the language in use. choose() reopens the dialog so that this loop moves
        // the mark.
        button.gotoAndStop(language == profile_.main_languge() ? 2 : 1);
        view_.bindWithClick(button, [this, language] { choose(language); });
    }
}

void LanguagePicker::choose(std::string_view language) {
    profile_.setLanguage(language);
    profile_.saveMainData();
    open();
}

void LanguagePicker::close() {
    view_.hide("mcLang");
    profile_.set(PlayerProfile::tmpmain_languge, 1);
    profile_.saveMainData();
    onClosed_();
}

}  // namespace zandrel
