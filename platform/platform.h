// Everything a front end lends the game. All of it outlives the game.
#pragma once

#include "platform/lifecycle/lifecycle.h"
#include "platform/links/links.h"
#include "platform/network/network.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/timeline/stage.h"

namespace zandrel {

struct Platform {
    Stage& stage;
    Sound& sound;
    Storage& storage;
    Network& network;
    Links& links;
    System& system;
};

}  // namespace zandrel
