/*
 * Builds a file address from the absolute path, percent-escaping each byte outside the plain set:
 * a space becomes %20.
 */
#include "platform/network/file_address.h"

#include <string_view>

namespace zandrel {

std::string fileAddress(const std::filesystem::path& path) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/-._~";
    constexpr std::string_view hexadecimal = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char character : std::filesystem::absolute(path).generic_string()) {
        // A plain char may be negative, which would give wrong indices below for bytes from 128
        // up.
        const auto byte = static_cast<unsigned char>(character);
        if (plain.find(character) != std::string_view::npos) {
            address += character;
        } else {
            address += {'%', hexadecimal[byte / 16], hexadecimal[byte % 16]};
        }
    }
    return address;
}

}  // namespace zandrel
