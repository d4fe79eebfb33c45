// The timeline description as it is stored in a package.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/timeline/description.h"

namespace zandrel {

inline constexpr std::string_view descriptionEntry = "timeline.json";

std::string encodeDescription(const Description& description);

// Nothing for text that is malformed, names a symbol it lacks, or holds a clip that contains itself.
std::optional<Description> decodeDescription(std::string_view text);

}  // namespace zandrel
