// The stored form of a record: one anonymous dynamic object in the AMF 3 encoding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/bytes.h"
#include "platform/storage/record.h"

namespace zandrel {

// A full profile takes 9 kB and nests two deep; the limits are there for damaged and hostile files.
inline constexpr std::size_t maxRecordBytes = std::size_t{1} << 20;
inline constexpr int maxRecordDepth = 64;

Bytes encodeRecord(const Record& record);

// Nothing for input that is truncated, beyond the limits, or does not start with an object.
std::optional<Record> decodeRecord(std::span<const std::uint8_t> encoded);

}  // namespace zandrel
