/*
 * Encodes a Record as one AMF 3 object. The members are gathered into a root Compound, and value()
 * walks the tree depth first, appending a marker byte and a body for each value to one buffer.
 * Strings, traits and compounds have separate tables that number them by first appearance, and a
 * repeat is written as that number. The numbers hold only if entries are made in the order of the
 * bytes, so a writer serves one record.
 */
#include <bit>
#include <map>

#include "platform/storage/amf.h"
#include "platform/storage/compound.h"

namespace zandrel {

class AmfWriter {
public:
    // An empty record comes out as 0A 0B 01 01: the object marker, the traits of a dynamic object
    // without sealed members, an empty class name and the empty name that closes the members.
    Bytes record(const Record& record) && {
        Compound root{.marker = Marker::object};
        for (const auto& key : record.keys()) {
            // The empty name ends the list of members.
            if (!key.empty()) root.named.emplace_back(key, record.get(key));
        }
        // Set before the walk, since an Enclosing value that stands for the record is written
        // through root_. The root is enrolled first and so has reference index 0.
        root_ = &root;
        compound(root);
        return std::move(output_);
    }

private:
    void marker(Marker marker) { output_.push_back(static_cast<std::uint8_t>(marker)); }

    // Takes at most 29 bits, seven to a byte with the high bit set on all but the last; in the
    // four-byte form the last byte carries eight. 300 becomes 82 2C: 300 >> 7 is 2, and 44
    // remains.
    void u29(std::size_t bits) {
        const auto put = [this](std::size_t byte) { output_.push_back(static_cast<std::uint8_t>(byte)); };
        if (bits >= 1U << 21) {
            for (const int shift : {22, 15, 8}) put(bits >> shift | 0x80);
            put(bits);
            return;
        }
        for (const int shift : {14, 7}) {
            if (bits >> shift) put(bits >> shift | 0x80);
        }
        put(bits & 0x7F);
    }

    // The lowest bit tells a value that follows from a reference to an earlier one.
    void inlineHeader(std::size_t count) { u29(count << 1 | 1); }
    void referenceHeader(std::size_t index) { u29(index << 1); }

    void string(const std::string& text) {
        // The empty string never enters the table and takes no number; it is always the single
        // byte 01.
        if (!text.empty()) {
            const auto [known, isNew] = strings_.try_emplace(text, strings_.size());
            if (!isNew) return referenceHeader(known->second);
        }
        inlineHeader(text.size());
        output_.insert(output_.end(), text.begin(), text.end());
    }

    void value(const Value& value) {
        std::visit([this](const auto& held) { this->write(held); }, value.held_);
    }

    void write(Value::Undefined) { marker(Marker::undefined); }
    void write(std::nullptr_t) { marker(Marker::null); }
    void write(bool flag) { marker(flag ? Marker::yes : Marker::no); }

    void write(std::int32_t integer) {
        constexpr std::int32_t limit = 1 << 28;
        if (integer < -limit || integer >= limit) return write(static_cast<double>(integer));
        marker(Marker::integer);
        // Negative numbers keep the low 29 bits of their two's complement: -1 becomes four bytes
        // of FF.
        u29(static_cast<std::uint32_t>(integer) & 0x1FFFFFFFU);
    }

    void write(double real) {
        marker(Marker::real);
        const auto bits = std::bit_cast<std::uint64_t>(real);
        for (int shift = 56; shift >= 0; shift -= 8)
            output_.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    void write(const std::string& text) {
        marker(Marker::string);
        string(text);
    }

    void write(const Value::Shared& shared) { shared ? compound(*shared) : marker(Marker::null); }

    void write(const Value::Enclosing& enclosing) {
        enclosing.isRecord ? compound(*root_) : write(enclosing.compound.lock());
    }

    void compound(const Compound& compound) {
        if (const auto known = compounds_.find(&compound); known != compounds_.end()) {
            marker(compound.marker);
            return referenceHeader(known->second);
        }
        // Cycles entered at another point than they were read at can unroll to any depth.
        if (depth_ == maxRecordDepth) return marker(Marker::null);
        // Enrolled before its content, so that a compound met again inside itself becomes a
        // reference. The table goes by address: equal compounds at two addresses are both written
        // in full.
        compounds_.emplace(&compound, compounds_.size());
        marker(compound.marker);
        ++depth_;
        content(compound);
        --depth_;
    }

    // Named members stand before the items in an array but after them in an object. An object's
    // items must match its sealed names in number and order, as nothing else ties a value to its
    // name.
    void content(const Compound& compound) {
        const auto named = [&] {
            for (const auto& [key, member] : compound.named) {
                string(key);
                value(member);
            }
            string("");
        };
        switch (compound.marker) {
            case Marker::date:
                inlineHeader(0);
                break;
            case Marker::array:
                inlineHeader(compound.items.size());
                named();
                break;
            case Marker::object:
                traits(compound.traits);
                break;
            case Marker::intVector:
            case Marker::uintVector:
            case Marker::realVector:
                inlineHeader(compound.raw.size() / elementSize(compound.marker));
                output_.push_back(compound.flag);
                break;
            case Marker::objectVector:
                inlineHeader(compound.items.size());
                output_.push_back(compound.flag);
                string(compound.traits.className);
                break;
            case Marker::dictionary:
                inlineHeader(compound.items.size() / 2);
                output_.push_back(compound.flag);
                break;
            default:
                inlineHeader(compound.raw.size());
        }
        output_.insert(output_.end(), compound.raw.begin(), compound.raw.end());
        for (const Value& item : compound.items) value(item);
        if (compound.marker == Marker::object && compound.traits.dynamic) named();
    }

    void traits(const Traits& traits) {
        const auto [known, isNew] = traits_.try_emplace(traits, traits_.size());
        // With the bit that inlineHeader() adds, the low bits are 01 for known traits and 11 for
        // new ones. Two sealed names without dynamic members give 2 << 3 | 1 = 17, which goes out
        // as 35.
        if (!isNew) return inlineHeader(known->second << 1);
        inlineHeader(traits.sealed.size() << 3 | (traits.dynamic ? 4U : 0U) | 1);
        string(traits.className);
        for (const auto& name : traits.sealed) string(name);
    }

    Bytes output_;
    const Compound* root_ = nullptr;
    std::map<std::string, std::size_t> strings_;
    std::map<Traits, std::size_t> traits_;
    std::map<const Compound*, std::size_t> compounds_;
    int depth_ = 0;
};

Bytes encodeRecord(const Record& record) {
    return AmfWriter{}.record(record);
}

}  // namespace zandrel
