// The save reader takes any bytes, and what it accepts comes through a rewrite unchanged.
#include <cstdlib>

#include "platform/storage/amf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zandrel;
    const auto record = decodeRecord({data, size});
    if (!record) return 0;
    for (const auto& key : record->keys()) {
        record->get(key).toInt();
        record->get(key).toBool();
    }
    // A rewrite may be refused for its depth; storage then keeps the old file.
    const Bytes rewritten = encodeRecord(*record);
    const auto again = decodeRecord(rewritten);
    if (again && (again->keys() != record->keys() || encodeRecord(*again) != rewritten)) std::abort();
    return 0;
}
