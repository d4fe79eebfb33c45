/*
 * A palette holds only the colours that were set on it, and falls back to the house colours for
 * the rest. Both forms of with() change a copy, so palettes can be layered, later settings
 * winning, while the one they start from stays as it was. The house list also fixes which names a
 * palette table may use.
 */
#include "tools/bake/kit/palette.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

namespace zandrel::bake {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> houseColours{{
    {"wall", "#2c5a5c"},
    {"wood", "#7a4526"},
    {"dark", "#4a2818"},
    {"floor", "#8a5a34"},
    {"cloth", "#8e2635"},
    {"metal", "#c99a3e"},
    {"steel", "#46525e"},
    {"stone", "#8a8578"},
    {"paper", "#efe2c2"},
    {"accent", "#2f8a78"},
    {"ink", "#33241a"},
}};

// An empty result means that the name is unknown, which the check in with() relies on.
std::string_view houseColour(std::string_view name) {
    for (const auto& [known, colour] : houseColours)
        if (known == name) return colour;
    return {};
}

// Digits may be of either case. They are taken as unsigned char because std::isxdigit is undefined
// for negative values.
bool isColour(const std::string& text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

Palette Palette::with(const Table& owner) const {
    Palette result = *this;
    const Table entries = owner.table("palette");
    for (const std::string& name : entries.keys()) {
        if (houseColour(name).empty()) entries.fail(name, "no palette has a colour \"" + name + "\"");
        if (!isColour(entries.text(name))) entries.fail(name, "a colour is written \"#rrggbb\"");
        result.colours_[name] = entries.text(name);
    }
    return result;
}

// Neither name nor colour is checked here, so names outside the house list can be added too.
Palette Palette::with(const std::string& name, std::string colour) const {
    Palette result = *this;
    result.colours_[name] = std::move(colour);
    return result;
}

const std::string* Palette::find(const std::string& name) const {
    const auto found = colours_.find(name);
    return found == colours_.end() ? nullptr : &found->second;
}

// A name that neither the palette nor the house list has gives an empty string.
std::string Palette::colour(const std::string& name) const {
    const std::string* own = find(name);
    return own ? *own : std::string(houseColour(name));
}

// Moves each channel by `percent` of its way to white, or to black if negative. "#204060" gives
// "#90a0b0" at 50 and "#102030" at -50. The colour must be written "#rrggbb", as the channels are
// read at fixed places.
std::string tinted(const std::string& colour, double percent) {
    const auto channel = [&](std::size_t at) {
        const double value = std::stoi(colour.substr(at, 2), nullptr, 16);
        const double mixed = value + ((percent > 0 ? 255 : 0) - value) * std::abs(percent) / 100;
        return static_cast<unsigned char>(std::clamp(std::lround(mixed), 0L, 255L));
    };
    return hexColour(channel(1), channel(3), channel(5));
}

std::string hexColour(int red, int green, int blue) {
    // Seven characters and the closing zero fit exactly, provided that each channel lies within 0
    // to 255 and so takes two digits.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", red, green, blue);
    return text.data();
}

}  // namespace zandrel::bake
