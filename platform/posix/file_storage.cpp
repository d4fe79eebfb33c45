#include "platform/posix/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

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

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
    return fs::path(path) += suffix;
}

// The names that a file's saves pass through. The drafts have fixed names, so that crashes leave no litter.
struct Names {
    explicit Names(fs::path file)
        : target(std::move(file)),
          draft(withSuffix(target, ".new")),
          previous(withSuffix(target, ".previous")),
          previousDraft(withSuffix(previous, ".new")) {}

    fs::path target;
    fs::path draft;
    fs::path previous;
    fs::path previousDraft;
};

// What lies under a name.
struct Found {
    bool present = false;  // something is there, whether or not it can be read
    Bytes content;
    std::optional<Record> record;  // only one that the caller can use
};

Found look(const fs::path& path, const Storage::Usable& usable) {
    std::error_code error;
    if (fs::status(path, error).type() == fs::file_type::not_found) return {};
    Found found{.present = true};
    const auto size = fs::file_size(path, error);
    if (error || size > maxRecordBytes) return found;
    found.content.resize(size);
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(found.content.data()), std::ssize(found.content))) return found;
    auto record = decodeRecord(found.content);
    if (record && usable(*record)) found.record = std::move(record);
    return found;
}

// Fails, with errno, rather than replace anything.
bool moveToFreeName(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Some network file systems cannot rename so, but can link without replacing.
    if (errno != EINVAL) return false;
    return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
}

// Moves a file that holds no record out of the way, with its owner, rights and bytes as they are, under the
// first number that no file has.
bool setAside(const fs::path& path) {
    constexpr int mostKept = 10'000;
    for (int number = 1; number <= mostKept; ++number) {
        if (moveToFreeName(path, withSuffix(path, ".unreadable-" + std::to_string(number)))) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

// A hard link costs neither room nor time; where none can be made (a file of another owner, a file system
// without them), the bytes are copied.
bool duplicate(const fs::path& from, const Bytes& content, const fs::path& to) {
    std::error_code ignored;
    fs::remove(to, ignored);
    return ::link(from.c_str(), to.c_str()) == 0 || writeAndSync(to, content);
}

}  // namespace

FileStorage::FileStorage(fs::path folder) : folder_(std::move(folder)) {}

std::optional<Record> FileStorage::read(std::string_view file, const Usable& usable) {
    // The lock keeps a second copy of the game from writing while a file is moved and put back.
    const Descriptor folder(folder_, O_RDONLY | O_DIRECTORY);
    folder.lock();
    const Names names(folder_ / file);
    Found found = look(names.target, usable);
    if (found.record || !found.present) return std::move(found.record);

    const bool moved = setAside(names.target);
    Found previous = look(names.previous, usable);
    if (!previous.record) {
        if (previous.present) setAside(names.previous);
        folder.sync();
        return std::nullopt;
    }
    // A copy of its own, so that no damage can strike both; on a full disk a second name of the same file.
    if (moved && !(writeAndSync(names.draft, previous.content) && moveToFreeName(names.draft, names.target)))
        ::link(names.previous.c_str(), names.target.c_str());
    std::error_code error;
    fs::remove(names.draft, error);
    folder.sync();
    return std::move(previous.record);
}

bool FileStorage::write(std::string_view file, const Record& record) {
    const Bytes content = encodeRecord(record);
    // A record that has outgrown the reader's limits would be lost at the next start.
    if (!decodeRecord(content)) return false;

    std::error_code error;
    fs::create_directories(folder_, error);
    // The lock keeps a second copy of the game from writing into the drafts.
    const Descriptor folder(folder_, O_RDONLY | O_DIRECTORY);
    folder.lock();
    const Names names(folder_ / file);
    // Nothing that holds no record is ever written over: it is moved aside, or the write fails.
    const Found current = look(names.target, Storage::anyRecord);
    if (current.present && !current.record && !setAside(names.target)) return false;
    const bool kept = !current.record || (duplicate(names.target, current.content, names.previousDraft) &&
                                          ::rename(names.previousDraft.c_str(), names.previous.c_str()) == 0);
    // Renaming one name of a file onto another of the same file leaves both.
    fs::remove(names.previousDraft, error);
    if (!kept || !writeAndSync(names.draft, content) ||
        ::rename(names.draft.c_str(), names.target.c_str()) != 0) {
        fs::remove(names.draft, error);
        return false;
    }
    folder.sync();
    return true;
}

}  // namespace zandrel
