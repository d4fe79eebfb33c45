// The main package's timeline on the stage, and the manners that all its buttons and dialogs share: the
// input lock, the click sound and the language faces.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/platform.h"
#include "shell/profile.h"

namespace zandrel {

class ShellView {
public:
    using Action = std::function<void()>;

    ShellView(Platform& platform, std::shared_ptr<const Package> package, const PlayerProfile& profile);
    ~ShellView();
    ShellView(const ShellView&) = delete;
    ShellView& operator=(const ShellView&) = delete;

    Clip& root() const { return *root_; }
    Clip& child(std::string_view path) const { return root_->child(path); }
    const std::shared_ptr<const Package>& package() const { return package_; }

    // Input off and on, for the whole shell and the level inside it.
    void enablefalse() { setInput(false); }
    void enabletrue() { setInput(true); }
    // The click, when effects are on and the title screen has made it; the start screen is silent.
    void app_clickplay_sound();
    void makeClickSound() { app_ui_clksound_ = true; }
    // What nearly every button does: input off, the click, its work, input on.
    void withClick(const Action& work);

    // Makes a button of a clip. Binding it again adds nothing.
    static void bind(Clip& button, Action action, Pointer kind = Pointer::click);
    // The same, with the action run through withClick.
    void bindWithClick(Clip& button, Action action);
    // A button of a dialog that only hides it.
    void bindClose(Clip& dialog, std::string_view button = "close_btn");

    // Turns every text in the clip to the player's language; a level's are left to the level.
    void translate(Clip& clip) const;
    // Shows a dialog in the player's language.
    Clip& open(std::string_view dialog) const;
    // These three pass over what the present screen or face does not have.
    void hide(std::string_view dialog) const;
    bool shows(std::string_view dialog) const;
    void write(std::string_view path, std::string text) const;

private:
    void setInput(bool enabled);

    Platform& platform_;
    std::shared_ptr<const Package> package_;
    const PlayerProfile& profile_;
    std::shared_ptr<Clip> root_;
    bool app_ui_clksound_ = false;  // the click exists
};

}  // namespace zandrel
