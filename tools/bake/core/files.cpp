/*
 * Reads and writes whole files and zip archives for the bake. Writers first make the folder, and
 * throw if the content cannot be written; a reader gets nullopt instead, so that a missing file
 * can be treated as an ordinary case.
 */
#include "tools/bake/core/files.h"

#include <zip.h>

#include <fstream>
#include <random>
#include <stdexcept>

#include "tools/bake/core/owned.h"

namespace zandrel::bake {
namespace {

// The path is made absolute first because a bare file name has an empty parent path.
void makeFolderOf(const std::filesystem::path& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
}

bool addEntry(zip_t* archive, const std::string& name, const Bytes& content) {
    // A DOS date holds the years since 1980, the month and the day: 0 * 512 + 1 * 32 + 1 = 0x21. A
    // fixed date keeps the time of the bake out of the archive.
    constexpr zip_uint16_t firstOfJanuary1980 = 0x21;
    // The buffer is not copied: libzip reads it when the archive is closed, so content must live
    // until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
    if (index < 0) {
        // Only a successful zip_file_add takes over the source.
        zip_source_free(source);
        return false;
    }
    // WebP is compressed already, so deflating it again would gain next to nothing.
    const zip_int32_t method = name.ends_with(".webp") ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, 6) == 0 &&
           zip_file_set_dostime(archive, index, 0, firstOfJanuary1980, 0) == 0;
}

}  // namespace

// Opening at the end lets tellg give the size. A short read gives nullopt, an empty file an empty
// Bytes.
std::optional<Bytes> readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    Bytes content(static_cast<std::size_t>(stream.tellg()));
    stream.seekg(0).read(reinterpret_cast<char*>(content.data()), std::ssize(content));
    return stream ? std::optional(std::move(content)) : std::nullopt;
}

void writeFile(const std::filesystem::path& file, const Bytes& content) {
    makeFolderOf(file);
    // Several bakes share the cache, and may write the same picture at once.
    const std::filesystem::path temporary = file.string() + "." + std::to_string(std::random_device{}());
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
    // Closing before the check also catches errors that appear only when the buffer is flushed.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(temporary, file);
}

void writeZip(const std::filesystem::path& file, const std::map<std::string, Bytes>& entries) {
    makeFolderOf(file);
    Owned<zip_t, zip_discard> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
    bool written = archive != nullptr;
    // After a failure, or without an archive, `written` stops both further entries and the close;
    // the owner then discards the archive.
    for (const auto& [name, content] : entries) written = written && addEntry(archive.get(), name, content);
    if (!written || zip_close(archive.get()) != 0) throw std::runtime_error("cannot write " + file.string());
    std::ignore = archive.release();  // closing has freed it
}

}  // namespace zandrel::bake
