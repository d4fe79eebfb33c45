/*
 * Keeps the player's data in one record of named values and converts them on the way in and out.
 * Construction reads the file and fills in defaults if it holds no profile; after that, getters
 * and setters work on the record in memory. The language is also held as a checked copy, which
 * setLanguage() keeps in step with the record.
 */
#include "shell/profile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/languages.h"

namespace zandrel {
namespace {

constexpr std::string_view languageKey = "main_languge";
// The default is whichever language stands first in the array, so reordering the array can change
// it.
constexpr std::string_view defaultLanguage = main_LanguageArray.front();
constexpr int firstLevel = 1;

}  // namespace

PlayerProfile::PlayerProfile(Storage& storage)
    : storage_(storage),
      shareobjmain_(
          storage.read(profileFile, [](const Record& record) { return !record.get(tcoin.name).isNull(); })
              .value_or(Record{})),
      language_(defaultLanguage) {
    initmainshare();
}

void PlayerProfile::initmainshare() {
    // The constructor falls back to an empty record, so a missing balance here means that there
    // was no profile to read.
    if (stored(tcoin.name) == nullptr) {
        reststoreviewdata();
        saveMainData();
    }
    const auto language = shareobjmain_.get(languageKey).asString();
    // An unknown or missing name leaves language_ at the default that the constructor gave it.
    if (language && std::ranges::count(main_LanguageArray, *language) > 0) language_ = *language;
}

bool PlayerProfile::get(Key<bool> key) const {
    const Value* value = stored(key.name);
    return value != nullptr ? value->toBool() : key.fallback;
}

int PlayerProfile::get(Key<int> key) const {
    const Value* value = stored(key.name);
    return value != nullptr ? value->toInt() : key.fallback;
}

// Beyond 32 bits a number is stored as a double, so that the timestamps outlast 2038.
std::int64_t PlayerProfile::get(Key<std::int64_t> key) const {
    // Up to 2^53 a double holds every whole number exactly. Anything beyond, and NaN, for which
    // the comparison is false, reads as 0, so the cast never overflows.
    constexpr double largestExact = 0x1p53;
    const Value* value = stored(key.name);
    if (value == nullptr) return key.fallback;
    const double number = value->toNumber();
    return std::abs(number) <= largestExact ? static_cast<std::int64_t>(number) : 0;
}

void PlayerProfile::set(Key<std::int64_t> key, std::int64_t value) {
    // 2147483647 is still stored as an integer, 2147483648 as a double.
    shareobjmain_.set(key.name, std::in_range<std::int32_t>(value) ? Value(static_cast<std::int32_t>(value))
                                                                   : Value(static_cast<double>(value)));
}

bool PlayerProfile::unlocked(int level) const {
    // Level 1 counts as open even if its key is missing. The key holds just a view of the
    // temporary name, which lives until get() has returned.
    return get(Key<bool>{nameOf(level, unlock.suffix), level == firstLevel});
}

void PlayerProfile::setLanguage(std::string_view language) {
    language_ = language;
    shareobjmain_.set(languageKey, language_);
    shareobjmain_.set("langvar", language_);
}

std::string PlayerProfile::nameOf(int level, std::string_view suffix) {
    // Level 7 with the suffix "unlock" gives "Level7unlock". These names are in saved files, so
    // changing the pattern would orphan old progress.
    return "Level" + std::to_string(level) + std::string(suffix);
}

const Value* PlayerProfile::stored(std::string_view name) const {
    const Value& value = shareobjmain_.get(name);
    // A null value counts as missing, which makes the getters use their fallback.
    return value.isNull() ? nullptr : &value;
}

void PlayerProfile::reststoreviewdata() {
    setLanguage(defaultLanguage);
    for (const auto key : {tcoin, tmpmain_languge, moregamespromo1, moregamespromo2}) set(key, key.fallback);
    for (const auto key : {main_bgsoundon, main_effctsound, giftcollectbol}) set(key, key.fallback);
    set(lastdatetimestamp, lastdatetimestamp.fallback);
    // Part of the file, though nothing reads them.
    for (const auto* name : {"earndatetimestamp", "moregamespromo3", "moregamespromo4"})
        shareobjmain_.set(name, 0);
    // Only the first level starts unlocked. Saving is left to the caller.
    for (int level = firstLevel; level <= profiledLevels; ++level) {
        set(unlock, level, level == firstLevel);
        set(entrybol, level, false);
        set(completeddonebol, level, false);
        set(completedstardata, level, 0);
    }
}

}  // namespace zandrel
