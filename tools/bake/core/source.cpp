/*
 * Reads TOML and text files and hands out typed values, turning whatever does not fit into an
 * error with file and line. Parsed documents stay in a cache, and the table views point into them
 * instead of copying, so the cache has to outlive the views. Typed getters look a key up, check
 * the kind of its node and then convert it. Complaints from the views end in one function, which
 * takes its position from the parser's record of where a node was written.
 */
#include "tools/bake/core/source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zandrel::bake {
namespace {

[[noreturn]] void failAt(const toml::source_region& place, const std::string& what) {
    throw SourceError(place.path ? *place.path : "(no file)", static_cast<int>(place.begin.line), what);
}

}  // namespace

SourceError::SourceError(const std::filesystem::path& file, int line, const std::string& what)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what) {}

// The second test turns away directories, which some systems let a stream open. A file is
// remembered once it has opened, so a failed read leaves no trace in the set.
std::string Sources::text(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !std::filesystem::is_regular_file(file)) throw SourceError(file, 1, "cannot be read");
    filesRead_.insert(file);
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

const toml::table& Sources::table(const std::filesystem::path& file) {
    // The key is the path as given, so two spellings of one path are parsed separately. Map
    // entries do not move when others are added, which keeps earlier references valid.
    if (const auto known = tables_.find(file); known != tables_.end()) return known->second;
    try {
        // The path passed along is stored with the nodes and later names the file in complaints.
        // If parsing throws, nothing is cached, though the file already counts as read.
        return tables_.emplace(file, toml::parse(text(file), file.string())).first->second;
    } catch (const toml::parse_error& error) {
        throw SourceError(file, static_cast<int>(error.source().begin.line),
                          std::string(error.description()));
    }
}

const std::set<std::filesystem::path>& Sources::filesRead() const {
    return filesRead_;
}

Table::Table() = default;

// Keeps a pointer, so the TOML table must outlive this view and those taken from it.
Table::Table(const toml::table& table) : table_(&table), place_(table.source()) {}

bool Table::has(std::string_view key) const {
    return table_ != nullptr && table_->contains(key);
}

// Asking has() first makes a missing key answer false instead of raising an error.
bool Table::holdsTable(std::string_view key) const {
    return has(key) && required(key).is_table();
}

bool Table::holdsFlag(std::string_view key) const {
    return has(key) && required(key).is_boolean();
}

std::vector<std::string> Table::keys() const {
    if (table_ == nullptr) return {};
    std::vector<const toml::key*> written;
    for (const auto& entry : *table_) written.push_back(&entry.first);
    // The parser's table is ordered by key name, so the written order is recovered from source
    // positions.
    std::ranges::stable_sort(written, [](const toml::key* a, const toml::key* b) {
        return a->source().begin < b->source().begin;
    });
    std::vector<std::string> names;
    names.reserve(written.size());
    for (const toml::key* key : written) names.emplace_back(key->str());
    return names;
}

std::string Table::text(std::string_view key) const {
    if (const auto* value = required(key).as_string()) return value->get();
    fail(key, "must be a text in quotes");
}

// The fallback covers a missing key only; a value of the wrong kind still fails.
std::string Table::text(std::string_view key, std::string fallback) const {
    return has(key) ? text(key) : std::move(fallback);
}

// Whole numbers pass too, so `3` is read as 3.0.
double Table::number(std::string_view key) const {
    if (const auto value = required(key).value<double>()) return *value;
    fail(key, "must be a number");
}

double Table::number(std::string_view key, double fallback) const {
    return has(key) ? number(key) : fallback;
}

int Table::integer(std::string_view key, int fallback) const {
    if (!has(key)) return fallback;
    // Unlike number(), this does not convert: `3.0` is refused.
    if (const auto* value = required(key).as_integer()) return static_cast<int>(value->get());
    fail(key, "must be a whole number");
}

bool Table::flag(std::string_view key, bool fallback) const {
    if (!has(key)) return fallback;
    if (const auto* value = required(key).as_boolean()) return value->get();
    fail(key, "must be true or false");
}

// numbers() has settled the count by the time the values are indexed.
Point Table::point(std::string_view key) const {
    const std::vector<double> values = numbers(key, required(key), 2);
    return {values[0], values[1]};
}

Rect Table::rect(std::string_view key) const {
    const std::vector<double> values = numbers(key, required(key), 4);
    return {values[0], values[1], values[2], values[3]};
}

std::vector<int> Table::integers(std::string_view key) const {
    std::vector<int> values;
    for (const toml::node* node : list(key)) {
        if (!node->is_integer()) fail(key, "must be a list of whole numbers");
        values.push_back(static_cast<int>(node->as_integer()->get()));
    }
    return values;
}

std::vector<std::string> Table::texts(std::string_view key) const {
    std::vector<std::string> values;
    for (const toml::node* node : list(key)) {
        if (!node->is_string()) fail(key, "must be a list of texts in quotes");
        values.push_back(node->as_string()->get());
    }
    return values;
}

std::vector<Point> Table::points(std::string_view key) const {
    std::vector<Point> values;
    for (const toml::node* node : list(key)) {
        // An element that is not a pair is blamed on the whole list, by its key.
        const std::vector<double> pair = numbers(key, *node, 2);
        values.push_back({pair[0], pair[1]});
    }
    return values;
}

Table Table::table(std::string_view key) const {
    if (!has(key)) {
        // What a missing table lacks is blamed on the table that should have held it.
        Table missing;
        // The result has no table behind it, so has() is false for any key and fallbacks apply.
        // Asking it for a required `x` reports that `x` is missing, at the parent's line.
        missing.place_ = place_;
        return missing;
    }
    if (!holdsTable(key)) fail(key, "must be a table");
    return Table(*required(key).as_table());
}

std::vector<Table> Table::tables(std::string_view key) const {
    // Must come before list(), which would refuse a single table. A missing key falls through and
    // gives an empty list.
    if (holdsTable(key)) return {table(key)};
    std::vector<Table> values;
    for (const toml::node* node : list(key)) {
        if (!node->is_table()) fail(key, "must be a list of tables");
        values.emplace_back(*node->as_table());
    }
    return values;
}

// Stops at the first unknown key in written order and does not look into nested tables. With
// `size` and `name` allowed, `sise` gives "`sise` is not known here; these are: size name".
void Table::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : this->keys()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        std::string known;
        for (const std::string_view allowed : keys) known.append(" ").append(allowed);
        fail(key, "is not known here; these are:" + known);
    }
}

void Table::fail(const std::string& what) const {
    failAt(place_, what);
}

void Table::fail(std::string_view key, const std::string& what) const {
    // Points at the value if the key exists, otherwise at the table that lacks it. The null test
    // serves views of missing tables.
    const toml::node* node = table_ != nullptr ? table_->get(key) : nullptr;
    failAt(node != nullptr ? node->source() : place_, "`" + std::string(key) + "` " + what);
}

// has() is also false without a table, so the pointer is not null when it is followed.
const toml::node& Table::required(std::string_view key) const {
    if (!has(key)) fail(key, "is missing");
    return *table_->get(key);
}

// The nodes still belong to the parsed document and are not copied.
std::vector<const toml::node*> Table::list(std::string_view key) const {
    if (!has(key)) return {};
    const toml::array* array = required(key).as_array();
    if (array == nullptr) fail(key, "must be a list");
    std::vector<const toml::node*> nodes;
    for (const toml::node& node : *array) nodes.push_back(&node);
    return nodes;
}

// The length must match exactly: for a count of 2, `[1, 2.5]` passes and `[1, 2, 3]` fails. The
// key is used for the message alone.
std::vector<double> Table::numbers(std::string_view key, const toml::node& node, std::size_t count) const {
    const toml::array* array = node.as_array();
    if (array == nullptr || array->size() != count || !std::ranges::all_of(*array, &toml::node::is_number))
        fail(key, "needs " + std::to_string(count) + " numbers in brackets");
    std::vector<double> values;
    for (const toml::node& element : *array) values.push_back(element.value_or(0.0));
    return values;
}

}  // namespace zandrel::bake
