// Storage in a folder of the machine, where a file is replaced whole or not at all.
#pragma once

#include <filesystem>

#include "platform/storage/storage.h"

namespace zandrel {

// Beside each file lies its previous good copy, "<file>.previous". A file that holds no record is moved to
// "<file>.unreadable-<n>", under a number that no file has yet.
class FileStorage final : public Storage {
public:
    // The folder is made at the first write.
    explicit FileStorage(std::filesystem::path folder);

    using Storage::read;
    std::optional<Record> read(std::string_view file, const Usable& usable) override;
    bool write(std::string_view file, const Record& record) override;

private:
    std::filesystem::path folder_;
};

}  // namespace zandrel
