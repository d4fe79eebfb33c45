// A record of named values, as the profile and the level saves hold them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zandrel {

struct Compound;

// Any value of the stored encoding. The game makes only these kinds; others are carried along as read.
class Value {
public:
    Value();  // undefined
    Value(bool value);
    Value(std::int32_t value);
    Value(double value);
    Value(std::string value);
    Value(const char* value);
    Value(std::vector<Value> list);
    static Value null();

    bool isNull() const;  // null or undefined

    // Loose conversions, for reading what another build may have stored under a known key.
    bool toBool() const;
    std::int32_t toInt() const;
    double toNumber() const;
    std::optional<std::string> asString() const;
    const std::vector<Value>* asList() const;

    // Numbers are compared by value, since the encoding stores a large int as a double.
    friend bool operator==(const Value&, const Value&);

private:
    friend class AmfReader;
    friend class AmfWriter;

    using Undefined = std::monostate;
    using Shared = std::shared_ptr<const Compound>;
    // A reference to something that contains it, which must not keep that alive.
    struct Enclosing {
        std::weak_ptr<const Compound> compound;
        bool isRecord = false;
        friend bool operator==(const Enclosing& a, const Enclosing& b) { return a.isRecord == b.isRecord; }
    };

    std::variant<Undefined, std::nullptr_t, bool, std::int32_t, double, std::string, Shared, Enclosing> held_;
};

class Record {
public:
    bool has(std::string_view key) const;
    const Value& get(std::string_view key) const;  // undefined when absent
    void set(std::string_view key, Value value);
    std::vector<std::string> keys() const;
    std::size_t size() const;

    friend bool operator==(const Record&, const Record&) = default;

private:
    std::map<std::string, Value, std::less<>> members_;
};

}  // namespace zandrel
