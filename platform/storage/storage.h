// The app's private folder: one record to a file.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/storage/record.h"

namespace zandrel {

class Storage {
public:
    using Usable = std::function<bool(const Record&)>;
    static bool anyRecord(const Record& /*record*/) { return true; }

    virtual ~Storage() = default;

    // Nothing for a file that is missing. One that is there but holds no record, or none that `usable`
    // accepts, is never lost: it is kept under a name of its own, and its previous good copy is read in its
    // stead and put back in its place; nothing when there is none.
    virtual std::optional<Record> read(std::string_view file, const Usable& usable) = 0;
    std::optional<Record> read(std::string_view file) { return read(file, anyRecord); }
    // All or nothing: after a failure the old file is whole. The file that it replaces becomes the previous
    // good copy.
    virtual bool write(std::string_view file, const Record& record) = 0;
};

}  // namespace zandrel
