/*
 * Converts and compares loosely typed values, and keeps them by name in a sorted map. Apart from
 * text and compounds, which toBool() settles itself, toBool() and toInt() go through toNumber();
 * what is no number arrives there as NaN, which they turn into false and 0. Lists sit in a
 * constant Compound that copies of a Value share.
 */
#include "platform/storage/record.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/storage/compound.h"

namespace zandrel {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The whole text must be a number: "12px", " 12" and the empty text give NaN, as does a number too
// large for a double.
double parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? number : notANumber;
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : held_(value) {}
Value::Value(std::int32_t value) : held_(value) {}
Value::Value(double value) : held_(value) {}
Value::Value(std::string value) : held_(std::move(value)) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Value::Value(const char* value) : held_(std::string(value)) {}
Value::Value(std::vector<Value> list)
    : held_(std::make_shared<const Compound>(Compound{.items = std::move(list)})) {}

Value Value::null() {
    Value value;
    value.held_ = nullptr;
    return value;
}

bool Value::isNull() const {
    return std::holds_alternative<Undefined>(held_) || std::holds_alternative<std::nullptr_t>(held_);
}

bool Value::toBool() const {
    // Any text but the empty one is true, even "0" and "false".
    if (const auto* text = std::get_if<std::string>(&held_)) return !text->empty();
    if (std::holds_alternative<Shared>(held_) || std::holds_alternative<Enclosing>(held_)) return true;
    const double number = toNumber();
    return number != 0 && !std::isnan(number);
}

// NaN and the infinities give 0. fmod comes before the cast because a double beyond the range of
// int64 has no defined conversion. 3000000000 becomes -1294967296, and -2.7 becomes -2.
std::int32_t Value::toInt() const {
    const double number = toNumber();
    if (!std::isfinite(number)) return 0;
    // What does not fit wraps around.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

double Value::toNumber() const {
    if (const auto* flag = std::get_if<bool>(&held_)) return *flag ? 1 : 0;
    if (const auto* integer = std::get_if<std::int32_t>(&held_)) return *integer;
    if (const auto* real = std::get_if<double>(&held_)) return *real;
    if (const auto* text = std::get_if<std::string>(&held_)) return parseNumber(*text);
    return notANumber;
}

std::optional<std::string> Value::asString() const {
    if (const auto* text = std::get_if<std::string>(&held_)) return *text;
    return std::nullopt;
}

// The pointer leads into the shared Compound and holds only while something keeps that alive.
const std::vector<Value>* Value::asList() const {
    const auto* compound = std::get_if<Shared>(&held_);
    return compound && (*compound)->marker == Marker::array ? &(*compound)->items : nullptr;
}

bool operator==(const Value& a, const Value& b) {
    const auto isNumber = [](const Value& value) {
        return std::holds_alternative<std::int32_t>(value.held_) ||
               std::holds_alternative<double>(value.held_);
    };
    // Int 5 equals double 5.0, but true does not equal 1, since a bool is no number here.
    if (isNumber(a) && isNumber(b)) return a.toNumber() == b.toNumber();
    const auto* first = std::get_if<Value::Shared>(&a.held_);
    const auto* second = std::get_if<Value::Shared>(&b.held_);
    // A Compound equals itself at once, even with a NaN inside; two different ones are compared by
    // content.
    if (first && second) return *first == *second || **first == **second;
    return a.held_ == b.held_;
}

bool Record::has(std::string_view key) const {
    return members_.contains(key);
}

const Value& Record::get(std::string_view key) const {
    static const Value undefined;
    const auto found = members_.find(key);
    return found == members_.end() ? undefined : found->second;
}

void Record::set(std::string_view key, Value value) {
    members_.insert_or_assign(std::string(key), std::move(value));
}

// In the map's sorted order, which is also the order in which AmfWriter writes the members.
std::vector<std::string> Record::keys() const {
    std::vector<std::string> names;
    names.reserve(members_.size());
    for (const auto& member : members_) names.push_back(member.first);
    return names;
}

std::size_t Record::size() const {
    return members_.size();
}

}  // namespace zandrel
