// A small stage for the timeline's tests.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/timeline/stage.h"

namespace zandrel {

class StageTest : public ::testing::Test {
protected:
    // The symbols "square" (a picture) and "button" (a clip of it) are 20 units wide, about their origin.
    Clip& show(ClipSymbol root) {
        art.root = "root";
        art.symbols["root"] = std::move(root);
        art.symbols["square"] = PictureSymbol{"square.webp", {-10, -10, 20, 20}};
        art.symbols["button"] = ClipSymbol{.children = {{.symbol = "square"}}};
        const auto clip = stage.make(Package::of(art));
        stage.root().addChild(clip);
        return *clip;
    }

    std::function<void()> note(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    Description art;
    Stage stage;
    std::vector<std::string> log;
};

}  // namespace zandrel
