// The values that AMF 3 passes by reference, held with all that is needed to write them back.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes.h"
#include "platform/storage/record.h"

namespace zandrel {

// The byte that opens each encoded value.
enum class Marker : std::uint8_t {
    undefined,
    null,
    no,
    yes,
    integer,
    real,
    string,
    xmlDocument,
    date,
    array,
    object,
    xml,
    byteArray,
    intVector,
    uintVector,
    realVector,
    objectVector,
    dictionary
};

// The shape of an object.
struct Traits {
    std::string className;
    std::vector<std::string> sealed;
    bool dynamic = true;

    friend auto operator<=>(const Traits&, const Traits&) = default;
};

struct Compound {
    Marker marker = Marker::array;
    Traits traits;             // an object's; an object vector keeps its type in `className`
    std::uint8_t flag = 0;     // a vector's "fixed length", a dictionary's "weak keys"
    Bytes raw;                 // dates, XML, byte arrays and vectors of numbers
    std::vector<Value> items;  // ordered elements, sealed members, or keys and values by turns
    std::vector<std::pair<std::string, Value>> named;

    friend bool operator==(const Compound&, const Compound&) = default;
};

// Bytes to an element of a vector of numbers.
constexpr std::size_t elementSize(Marker vector) {
    return vector == Marker::realVector ? 8 : 4;
}

}  // namespace zandrel
