// For tests that play in a child process, whose rights and limits can be taken away for good.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "platform/storage/amf.h"

namespace zandrel::play {

// Exits with 0 once `body` has returned, and with 1, after saying why, once it has thrown.
[[noreturn]] inline void exitWithOutcome(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        ::_exit(1);
    }
    ::_exit(0);
}

// What a save file's content holds, read past the storage, which would mend a broken file.
inline std::optional<Record> recordIn(const std::string& content) {
    return decodeRecord({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
}

}  // namespace zandrel::play
