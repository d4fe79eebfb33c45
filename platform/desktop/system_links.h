// Opens links in the user's browser or mail program.
#pragma once

#include <string_view>

#include "platform/links/links.h"

namespace zandrel {

class SystemLinks final : public Links {
public:
    // Only web and mail addresses: the system would as readily run a file, or take "-x" for an option.
    static bool accepts(std::string_view address);

    void open(const std::string& address) override;
};

}  // namespace zandrel
