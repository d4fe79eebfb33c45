// Storage in a folder of the machine, where a file is replaced whole or not at all.
#pragma once

#include <filesystem>

#include "platform/storage/storage.h"

namespace zandrel {

class FileStorage final : public Storage {
public:
    // The folder is made at the first write.
    explicit FileStorage(std::filesystem::path folder);

    std::optional<Record> read(std::string_view file) override;
    bool write(std::string_view file, const Record& record) override;

private:
    std::filesystem::path folder_;
};

}  // namespace zandrel
