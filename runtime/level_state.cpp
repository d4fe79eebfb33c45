/*
 * Holds a level's progress as one record of named values, loaded when the object is made and
 * changed in memory. The file is written only by `saveData`, which `clean` also calls. Counters,
 * flags, the current view, the time and the item slots share the record, so emptying it resets
 * them all.
 */
#include "runtime/level_state.h"

#include <algorithm>
#include <limits>

namespace zandrel {
namespace {

std::string slotKey(std::size_t index) {
    return "inven" + std::to_string(index + 1);
}

}  // namespace

// `record_` is read through `file_`, so `file_` must stay declared before it.
LevelState::LevelState(Storage& storage, int level)
    : storage_(storage),
      file_("Tolvar" + std::to_string(level) + ".config"),
      record_(storage.read(file_).value_or(Record{})) {}

// A failed write leaves the old file whole, and the next save tries again.
void LevelState::saveData() {
    storage_.write(file_, record_);
}

void LevelState::clean() {
    record_ = {};
    saveData();
}

int LevelState::value(const Key& key) const {
    return record_.get(key.name).toInt();
}
int LevelState::next(const Key& key) const {
    // Stops at the largest int instead of overflowing: 3 gives 4, and the maximum gives itself.
    return std::min(value(key), std::numeric_limits<int>::max() - 1) + 1;
}

void LevelState::set(const Key& key, int value) {
    record_.set(key.name, value);
}
bool LevelState::flag(const Key& key) const {
    return record_.get(key.name).toBool();
}
void LevelState::setFlag(const Key& key) {
    record_.set(key.name, true);
}

bool LevelState::inProgress() const {
    // Only `recordView` sets this mark. An empty record would be no test, since `setLanguage`
    // writes to it even when no game has begun.
    return !record_.get("saved").isNull();
}
std::string LevelState::labelname() const {
    return record_.get("labelname").asString().value_or("");
}

void LevelState::recordView(const std::string& label) {
    record_.set("labelname", label);
    record_.set("saved", "saved");
}

int LevelState::timeCount() const {
    // A negative time in the file counts as zero.
    return std::max(0, record_.get("timeCount").toInt());
}

void LevelState::countSecond() {
    if (timeCount() < std::numeric_limits<int>::max()) record_.set("timeCount", timeCount() + 1);
}

void LevelState::setLanguage(const std::string& name) {
    record_.set("languge", name);
}

// A slot is stored as: held, visible, item number, item name.
std::vector<int> LevelState::items() const {
    std::vector<int> items;
    for (std::size_t i = 0; i < inventorySlots; ++i) {
        const std::vector<Value>* slot = record_.get(slotKey(i)).asList();
        // Free or malformed slots are skipped, so the items after them move up.
        if (slot && slot->size() >= 4 && (*slot)[0].toBool()) items.push_back((*slot)[2].toInt());
    }
    return items;
}

void LevelState::setItems(const std::vector<int>& items) {
    for (std::size_t i = 0; i < inventorySlots; ++i) {
        std::vector<Value> slot;
        if (i < items.size()) slot = {true, true, items[i], "i" + std::to_string(items[i])};
        // Free slots are written too, as empty lists; otherwise an item taken out would still be
        // in its old slot. With items 5 and 9, `inven1` holds true, true, 5, "i5", `inven2` holds
        // 9 likewise, and the rest are empty.
        record_.set(slotKey(i), std::move(slot));
    }
}

}  // namespace zandrel
