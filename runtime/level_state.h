// A level's progress, and the file "Tolvar<N>.config" that keeps it. Changes reach the file only at
// `saveData` and `clear`.
#pragma once

#include <string>
#include <vector>

#include "platform/storage/storage.h"
#include "runtime/rules.h"

namespace zandrel {

inline constexpr int inventorySlots = 34;

class LevelState {
public:
    LevelState(Storage& storage, int level);  // reads the file; one that is unreadable counts as empty

    void saveData();
    void clean();  // empties the record and writes it
    const Record& record() const { return record_; }

    int value(const Key& key) const;  // 0 when never set
    int next(const Key& key) const;   // one more than that
    void set(const Key& key, int value);
    bool flag(const Key& key) const;
    void setFlag(const Key& key);

    bool inProgress() const;
    std::string labelname() const;  // the view to resume in
    void recordView(const std::string& label);

    int timeCount() const;  // seconds played
    void countSecond();
    void setLanguage(const std::string& name);

    std::vector<int> items() const;  // as the slots name them, unchecked
    void setItems(const std::vector<int>& items);

private:
    Storage& storage_;
    std::string file_;
    Record record_;
};

}  // namespace zandrel
