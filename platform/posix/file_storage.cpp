#include "platform/posix/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/storage/amf.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

// An open file or folder. The standard streams cannot sync.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void lock() const { ::flock(number_, LOCK_EX); }
    bool sync() const { return ::fsync(number_) == 0; }
    bool write(std::span<const std::uint8_t> content) const {
        while (!content.empty()) {
            const ssize_t written = ::write(number_, content.data(), content.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            content = content.subspan(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int number_;
};

bool writeAndSync(const fs::path& path, const Bytes& content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    return file.write(content) && file.sync();
}

}  // namespace

FileStorage::FileStorage(fs::path folder) : folder_(std::move(folder)) {}

std::optional<Record> FileStorage::read(std::string_view file) {
    const fs::path path = folder_ / file;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > maxRecordBytes) return std::nullopt;
    Bytes content(size);
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(content.data()), std::ssize(content))) return std::nullopt;
    return decodeRecord(content);
}

bool FileStorage::write(std::string_view file, const Record& record) {
    const Bytes content = encodeRecord(record);
    // A record that has outgrown the reader's limits would be lost at the next start.
    if (!decodeRecord(content)) return false;

    std::error_code error;
    fs::create_directories(folder_, error);
    // The draft has a fixed name, so that crashes leave no litter; the lock keeps a second copy of the
    // game from writing into it.
    const Descriptor folder(folder_, O_RDONLY | O_DIRECTORY);
    folder.lock();
    const fs::path target = folder_ / file;
    const fs::path draft = fs::path(target) += ".new";
    if (!writeAndSync(draft, content) || ::rename(draft.c_str(), target.c_str()) != 0) {
        fs::remove(draft, error);
        return false;
    }
    folder.sync();
    return true;
}

}  // namespace zandrel
