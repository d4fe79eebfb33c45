// Raw file and network content.
#pragma once

#include <cstdint>
#include <vector>

namespace zandrel {

using Bytes = std::vector<std::uint8_t>;

}  // namespace zandrel
