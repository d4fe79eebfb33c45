// The names of the languages: the frame labels of every text's faces, in the order of the picker's buttons.
#pragma once

#include <array>
#include <string_view>

namespace zandrel {

inline constexpr std::array<std::string_view, 20> main_LanguageArray = {
    "english",  "arabic",  "danish",     "french",   "german",     "greek",   "italian",
    "japanese", "korean",  "malay",      "polish",   "portuguese", "russian", "spanish",
    "swedish",  "turkish", "vietnamese", "chineses", "chineseT",   "dutch",
};

}  // namespace zandrel
