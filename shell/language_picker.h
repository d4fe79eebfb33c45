// The dialog in which the player chooses one of the twenty languages.
#pragma once

#include <functional>
#include <string_view>

#include "shell/profile.h"
#include "shell/shell_view.h"

namespace zandrel {

class LanguagePicker {
public:
    // The rest of the game follows the choice only in `onClosed`.
    LanguagePicker(ShellView& view, PlayerProfile& profile, std::function<void()> onClosed)
        : view_(view), profile_(profile), onClosed_(std::move(onClosed)) {}

    void open();

private:
    void choose(std::string_view language);
    void close();

    ShellView& view_;
    PlayerProfile& profile_;
    std::function<void()> onClosed_;
};

}  // namespace zandrel
