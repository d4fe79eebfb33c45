// The app's private folder: one record to a file.
#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/record.h"

namespace zandrel {

class Storage {
public:
    virtual ~Storage() = default;

    // Nothing for a file that is missing, damaged or holds no record.
    virtual std::optional<Record> read(std::string_view file) = 0;
    // All or nothing: after a failure the old file is whole.
    virtual bool write(std::string_view file, const Record& record) = 0;
};

}  // namespace zandrel
