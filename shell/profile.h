// Everything the app remembers between runs outside the levels, and the file that holds it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/storage.h"

namespace zandrel {

// The dash before "ver" is an en dash.
inline constexpr std::string_view profileFile = "Zandrel-VESK\xE2\x80\x93ver1.0.config";

// The profile has keys for more levels than the game has.
inline constexpr int profiledLevels = 100;

// The record is the only copy of each value. A key that it lacks reads as its default, and members that
// the game does not know are written back as they came. No change reaches the file before saveMainData.
class PlayerProfile {
public:
    template <class T>
    struct Key {
        std::string_view name;
        T fallback;
    };
    // One key to each level: "Level", its number, and this suffix.
    template <class T>
    struct LevelKey {
        std::string_view suffix;
    };

    static constexpr Key<int> tcoin{"tcoin", 100};                        // the coin balance
    static constexpr Key<int> tmpmain_languge{"tmpmain_languge", 0};      // 1 once the picker has been closed
    static constexpr Key<bool> main_bgsoundon{"main_bgsoundon", true};    // music is on
    static constexpr Key<bool> main_effctsound{"main_effctsound", true};  // effects are on
    static constexpr Key<bool> giftcollectbol{"giftcollectbol", false};   // the daily gift is ready
    // When the wait for the gift began, in seconds of Unix time; 0: no wait has begun.
    static constexpr Key<std::int64_t> lastdatetimestamp{"lastdatetimestamp", 0};
    static constexpr Key<int> moregamespromo1{"moregamespromo1", 0};  // the rotation of the levels' banner
    static constexpr Key<int> moregamespromo2{"moregamespromo2", 0};  // that of the title's banner and face

    static constexpr LevelKey<bool> unlock{"unlock"};                       // the level may be played
    static constexpr LevelKey<bool> entrybol{"entrybol"};                   // it has been entered
    static constexpr LevelKey<bool> completeddonebol{"completeddonebol"};   // it has been completed
    static constexpr LevelKey<int> completedstardata{"completedstardata"};  // the last completion's stars

    // Reads the file, or its previous good copy where the file holds no profile; where neither does, writes a
    // fresh one. A record without a balance is no profile.
    explicit PlayerProfile(Storage& storage);

    bool get(Key<bool> key) const;
    int get(Key<int> key) const;
    std::int64_t get(Key<std::int64_t> key) const;
    void set(Key<bool> key, bool value) { shareobjmain_.set(key.name, value); }
    void set(Key<int> key, int value) { shareobjmain_.set(key.name, value); }
    void set(Key<std::int64_t> key, std::int64_t value);

    bool unlocked(int level) const;
    template <class T>
    void set(LevelKey<T> key, int level, T value) {
        shareobjmain_.set(nameOf(level, key.suffix), value);
    }

    // Always one of main_LanguageArray: a stored name that is not gives English.
    const std::string& main_languge() const { return language_; }
    void setLanguage(std::string_view language);

    // A failed write is absorbed: the game goes on with the record in memory. True once the file holds it.
    bool saveMainData() { return storage_.write(profileFile, shareobjmain_); }

private:
    static std::string nameOf(int level, std::string_view suffix);
    const Value* stored(std::string_view name) const;
    void initmainshare();      // takes up what the file held, or starts a fresh profile
    void reststoreviewdata();  // gives every key its default

    Storage& storage_;
    Record shareobjmain_;  // the record
    std::string language_;
};

}  // namespace zandrel
