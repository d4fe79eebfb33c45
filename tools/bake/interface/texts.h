// The game's texts in all its languages, read from the gettext files in art/texts.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/core/source.h"

namespace zandrel::bake {

struct Language {
    std::string_view name;  // of its .po file, and the label of its frame in every language-faced clip
    std::string_view tag;
};

// In the order of the picker's buttons. English comes from the template.
inline constexpr std::array<Language, 20> languages{{
    {"english", "en"}, {"arabic", "ar"},     {"danish", "da"},      {"french", "fr"},      {"german", "de"},
    {"greek", "el"},   {"italian", "it"},    {"japanese", "ja"},    {"korean", "ko"},      {"malay", "ms"},
    {"polish", "pl"},  {"portuguese", "pt"}, {"russian", "ru"},     {"spanish", "es"},     {"swedish", "sv"},
    {"turkish", "tr"}, {"vietnamese", "vi"}, {"chineses", "zh-CN"}, {"chineseT", "zh-TW"}, {"dutch", "nl"},
}};

struct Wording {
    std::string text;
    std::string_view languageTag = "en";
    std::filesystem::path file;  // where it is written, for complaints
    int line = 1;
};

class Texts {
public:
    // Fails unless every language has an up-to-date translation of every text of the template.
    Texts(Sources& sources, const std::filesystem::path& folder);

    // One wording for each of `languages`; null for an id that the template lacks.
    const std::vector<Wording>* find(const std::string& id) const;

private:
    std::map<std::string, std::vector<Wording>> wordings_;
};

}  // namespace zandrel::bake
