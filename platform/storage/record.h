// A record of named values, as the profile and the level saves hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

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

    // Loose conversions, for reading what another build may have stored under a known key.
    bool toBool() const;
    std::int32_t toInt() const;
    double toNumber() const;
    std::optional<std::string> asString() const;
    const std::vector<Value>* asList() const;

    friend bool operator==(const Value&, const Value&);
};

class Record {
public:
    bool has(std::string_view key) const;
    const Value& get(std::string_view key) const;  // undefined when absent
    void set(std::string_view key, Value value);
    std::vector<std::string> keys() const;
    std::size_t size() const;

    friend bool operator==(const Record&, const Record&);
};

}  // namespace zandrel
