/*
 * Opens a zip from memory or disk, reads its timeline description at once and other entries when
 * asked. Each way of opening wraps the zip in an Archive and passes it to from, which returns null
 * unless the description can be read and decoded. A package can also be made from a bare
 * description, and then it has no entries. digestOf stands apart and hashes bytes to text.
 */
#include "platform/packages/package.h"

#include <openssl/sha.h>
#include <zip.h>

#include <array>
#include <stdexcept>

#include "platform/packages/description_json.h"

namespace zandrel {

// A zip that is read from memory, or from a file as its entries are needed.
class Package::Archive {
public:
    // A file that cannot be opened leaves zip_ null, which read reports as a missing entry.
    explicit Archive(const std::filesystem::path& file)
        : zip_(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {}
    explicit Archive(Bytes content) : content_(std::move(content)) {
        // The 0 tells libzip not to free the buffer, which stays the property of content_.
        zip_source_t* source = zip_source_buffer_create(content_.data(), content_.size(), 0, nullptr);
        if (source == nullptr) return;
        zip_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        // The zip owns the source only once it has been opened; after a failure it has to be freed
        // here.
        if (!zip_) zip_source_free(source);
    }

    std::optional<Bytes> read(const std::string& entry) const {
        zip_stat_t stat;
        if (!zip_ || zip_stat(zip_.get(), entry.c_str(), 0, &stat) != 0) return std::nullopt;
        // Tested before the buffer is allocated, so an entry that declares a huge size costs no
        // memory.
        if (stat.size > largestEntry) return std::nullopt;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(zip_.get(), stat.index, 0), zip_fclose);
        if (!file) return std::nullopt;

        // Asking for a byte more reaches the entry's end, which is where its checksum is compared.
        Bytes content(stat.size + 1);
        // For an entry of 10 bytes the buffer has 11: the first read must return 10 and the second
        // 0, as a failed checksum gives -1. An empty entry passes and yields empty content, not
        // nullopt.
        if (zip_fread(file.get(), content.data(), content.size()) != static_cast<zip_int64_t>(stat.size) ||
            zip_fread(file.get(), &content.back(), 1) != 0) {
            return std::nullopt;
        }
        content.pop_back();
        return content;
    }

private:
    static constexpr zip_uint64_t largestEntry = zip_uint64_t{32} << 20U;

    // Declared before zip_ so that it is destroyed after it, since the open zip reads from these
    // bytes.
    Bytes content_;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
};

Package::Package(std::unique_ptr<Archive> archive, Description description)
    : archive_(std::move(archive)), description_(std::move(description)) {}

// Defined here because destroying archive_ needs the complete Archive, which only this file has.
Package::~Package() = default;

std::shared_ptr<const Package> Package::open(Bytes archive) {
    return from(std::make_unique<Archive>(std::move(archive)));
}

std::shared_ptr<const Package> Package::openFile(const std::filesystem::path& file) {
    return from(std::make_unique<Archive>(file));
}

std::shared_ptr<const Package> Package::from(std::unique_ptr<Archive> zip) {
    // No other entry is touched, so a damaged picture does not keep the package from opening.
    const auto text = zip->read(std::string(descriptionEntry));
    if (!text) return nullptr;
    auto description = decodeDescription({reinterpret_cast<const char*>(text->data()), text->size()});
    if (!description) return nullptr;
    return std::shared_ptr<const Package>(new Package(std::move(zip), std::move(*description)));
}

std::shared_ptr<const Package> Package::of(Description description) {
    return std::shared_ptr<const Package>(new Package(nullptr, std::move(description)));
}

std::optional<Bytes> Package::read(std::string_view entry) const {
    return archive_ ? archive_->read(std::string(entry)) : std::nullopt;
}

// OpenSSL uses the processor's SHA instructions, which matters at every entry into a level.
std::string digestOf(std::span<const std::uint8_t> content) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (SHA256(content.data(), content.size(), digest.data()) == nullptr)
        throw std::runtime_error("SHA-256 is not available");
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // Two lower-case digits for each byte, the high half first: 63 gives "3f", and the 32 bytes
    // make 64 characters.
    for (const unsigned byte : digest) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

}  // namespace zandrel
