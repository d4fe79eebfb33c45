// The one full-screen sheet that the house adverts lay over the game: a library clip of the main package.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/timeline/stage.h"

namespace zandrel {

class Overlay {
public:
    Overlay(Stage& stage, std::shared_ptr<const Package> library);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    void setLanguage(std::string language) { language_ = std::move(language); }
    bool knowsLanguage() const { return !language_.empty(); }

    // Replaces what was showing. `onBackKey` may be empty: the key then does nothing.
    Clip& show(std::string_view symbol, std::function<void()> onBackKey = {});
    void onTap(std::string_view button, std::function<void()> action);
    void close();
    Clip* showing() const { return sheet_.get(); }
    // Whether a sheet was there to take the key.
    bool takeBackKey();

private:
    Stage& stage_;
    std::shared_ptr<const Package> library_;
    std::string language_;
    std::shared_ptr<Clip> sheet_;
    std::function<void()> onBackKey_;
};

}  // namespace zandrel
