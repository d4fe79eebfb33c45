/*
 * Decodes one AMF 3 object into a Record, recursively: value reads a marker, and for a compound
 * goes through compound and fill back to value. Strings, traits and compounds are entered in three
 * tables as they are met, and later references are indexes into these, so the order of reading
 * must follow the encoding exactly. Nesting depth and the memory spent are limited along the way.
 * A broken rule throws from require, and decodeRecord turns that into an empty result.
 */
#include <algorithm>
#include <bit>
#include <exception>

#include "platform/storage/amf.h"
#include "platform/storage/compound.h"

namespace zandrel {
namespace {

struct Malformed : std::exception {};

void require(bool condition) {
    if (!condition) throw Malformed{};
}

}  // namespace

class AmfReader {
public:
    explicit AmfReader(std::span<const std::uint8_t> input) : input_(input) {}

    // Bytes after the object are ignored. The root cannot be a reference, as nothing has been seen
    // yet, so value yields a Shared compound here.
    Record record() {
        require(!input_.empty() && Marker{input_.front()} == Marker::object);
        const Value root = value();
        const Compound& object = *std::get<Value::Shared>(root.held_);
        Record result;
        for (std::size_t i = 0; i < object.items.size(); ++i) {
            // Item i belongs to sealed name i. An empty name is skipped; among the named members
            // it cannot occur, since there it ends the list.
            if (!object.traits.sealed[i].empty()) result.set(object.traits.sealed[i], object.items[i]);
        }
        for (const auto& [key, member] : object.named) result.set(key, member);
        return result;
    }

private:
    struct Seen {
        Value::Shared compound;
        int height = 0;  // levels of nesting in it; 0 while it is still being read
    };

    // Input is consumed only through here, so this one test keeps every read within bounds.
    std::span<const std::uint8_t> take(std::size_t count) {
        require(count <= input_.size());
        const auto taken = input_.first(count);
        input_ = input_.subspan(count);
        return taken;
    }

    std::uint8_t byte() { return take(1).front(); }

    // One to four bytes that hold 29 bits.
    std::uint32_t u29() {
        // The high bit says that another byte follows: 0x81 0x00 gives 1 << 7 | 0 = 128.
        std::uint32_t bits = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t next = byte();
            bits = bits << 7 | (next & 0x7FU);
            if (next < 0x80) return bits;
        }
        // A fourth byte has no such flag and gives all its bits: 3 * 7 + 8 = 29.
        return bits << 8 | byte();
    }

    double real() {
        std::uint64_t bits = 0;
        for (const std::uint8_t next : take(8)) bits = bits << 8 | next;
        return std::bit_cast<double>(bits);
    }

    // References let a small file stand for a huge value, so memory is counted as it is used.
    void spend(std::size_t bytes) {
        // The allowance is 4,194,304 bytes, so a string of 1,000,000 bytes can be used four times,
        // first reading included, and the fifth fails. Testing before subtracting keeps the
        // unsigned count from wrapping.
        require(bytes <= allowance_);
        allowance_ -= bytes;
    }

    std::string string() {
        const std::uint32_t header = u29();
        std::span<const std::uint8_t> text;
        // The low bit tells text from reference: header 7 means that 3 bytes follow, header 2
        // means strings_[1].
        if (header & 1) {
            text = take(header >> 1);
            // An empty string gets no number in AMF 3; entering it would shift the later
            // references.
            if (!text.empty()) strings_.push_back(text);
        } else {
            require(header >> 1 < strings_.size());
            text = strings_[header >> 1];
        }
        spend(sizeof(std::string) + text.size());
        return {text.begin(), text.end()};
    }

    Value value() {
        spend(sizeof(Value));
        switch (const Marker marker{byte()}) {
            case Marker::undefined:
                return {};
            case Marker::null:
                return Value::null();
            case Marker::no:
                return false;
            case Marker::yes:
                return true;
            case Marker::integer:
                // Spreads the sign from bit 28: 0x1FFFFFFF becomes 0xFFFFFFF8, which is -8, and
                // then -1.
                return static_cast<std::int32_t>(u29() << 3) >> 3;
            case Marker::real:
                return real();
            case Marker::string:
                return string();
            default:
                require(marker <= Marker::dictionary);
                const std::uint32_t header = u29();
                return header & 1 ? compound(marker, header >> 1) : reference(header >> 1);
        }
    }

    void reach(int depth) {
        require(depth <= maxRecordDepth);
        deepest_ = std::max(deepest_, depth);
    }

    Value reference(std::size_t index) {
        require(index < seen_.size());
        const Seen& seen = seen_[index];
        // A shared compound counts with its full height wherever it is used: at depth 60, one of
        // height 5 would reach 65 and is refused.
        reach(depth_ + seen.height);
        Value result;
        // A finished compound has a height of at least 1. With 0 the reference points back to a
        // compound that encloses it, which is held as Enclosing, with a flag for the root.
        if (seen.height > 0) {
            result.held_ = seen.compound;
        } else {
            result.held_ = Value::Enclosing{seen.compound, index == 0};
        }
        return result;
    }

    Value compound(Marker marker, std::uint32_t header) {
        spend(sizeof(Compound));
        const auto made = std::make_shared<Compound>(Compound{.marker = marker});
        const std::size_t index = seen_.size();
        // Entered before its contents are read, since these may refer to it and take the numbers
        // after it.
        seen_.push_back({made});

        // deepest_ starts afresh, to measure this compound alone.
        const int deepestOutside = std::exchange(deepest_, 0);
        reach(++depth_);
        fill(*made, header);
        // At depth 3 with contents down to 5, the height is 5 - 2 = 3. Indexed anew, because seen_
        // may have moved while growing.
        seen_[index].height = deepest_ - --depth_;
        // Brings back the depth found earlier, so that the enclosing compound sees the greater of
        // the two.
        reach(deepestOutside);

        Value result;
        result.held_ = made;
        return result;
    }

    void fill(Compound& made, std::size_t header) {
        // Needs no spend: take checks the length before the copy, which therefore cannot exceed
        // the input.
        const auto raw = [&](std::size_t count) {
            const auto content = take(count);
            made.raw.assign(content.begin(), content.end());
        };
        // Nothing is reserved for the claimed count. Each value uses up at least a byte, so a
        // false count runs out of input.
        const auto items = [&](std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) made.items.push_back(value());
        };
        const auto named = [&] {
            for (auto key = string(); !key.empty(); key = string()) made.named.emplace_back(key, value());
        };
        switch (made.marker) {
            case Marker::date:
                raw(8);
                break;
            case Marker::array:
                named();
                items(header);
                break;
            case Marker::object:
                made.traits = traits(header);
                items(made.traits.sealed.size());
                if (made.traits.dynamic) named();
                break;
            case Marker::intVector:
            case Marker::uintVector:
            case Marker::realVector:
                made.flag = byte();
                raw(header * elementSize(made.marker));
                break;
            case Marker::objectVector:
                made.flag = byte();
                made.traits.className = string();
                items(header);
                break;
            case Marker::dictionary:
                made.flag = byte();
                // Keys and values alternate, so 3 entries are 6 items.
                items(header * 2);
                break;
            default:
                raw(header);
        }
    }

    // The reference returned is into traits_, which nested objects may enlarge, so fill copies it
    // before reading on.
    const Traits& traits(std::size_t header) {
        if (!(header & 1)) {
            require(header >> 1 < traits_.size());
            const Traits& known = traits_[header >> 1];
            // Charged again at each use, for the copy that the caller makes.
            spend(known.className.size());
            for (const auto& name : known.sealed) spend(sizeof(std::string) + name.size());
            return known;
        }
        // A class that writes itself leaves no length, so nothing after it can be found.
        require(!(header & 2));
        // Header 21, binary 10101, is a new dynamic class with 21 >> 3 = 2 sealed names.
        Traits made{.className = string(), .dynamic = (header & 4) != 0};
        for (std::size_t i = 0; i < header >> 3; ++i) made.sealed.push_back(string());
        return traits_.emplace_back(std::move(made));
    }

    std::span<const std::uint8_t> input_;
    // Views into the input, which must outlive the reader.
    std::vector<std::span<const std::uint8_t>> strings_;
    std::vector<Traits> traits_;
    std::vector<Seen> seen_;
    std::size_t allowance_ = 4 * maxRecordBytes;
    int depth_ = 0;
    int deepest_ = 0;
};

// Each call uses a new reader, as its tables and allowance belong to one input. Exceptions other
// than Malformed pass through.
std::optional<Record> decodeRecord(std::span<const std::uint8_t> encoded) {
    if (encoded.size() > maxRecordBytes) return std::nullopt;
    try {
        return AmfReader(encoded).record();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace zandrel
