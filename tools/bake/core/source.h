// Reading the art's source files, and saying where one is wrong.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "platform/geometry.h"

namespace zandrel::bake {

// Its message reads "FILE:LINE: what is wrong".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, const std::string& what);
};

// Reads source files and remembers which, so that the build knows when to bake again.
class Sources {
public:
    std::string text(const std::filesystem::path& file);
    const toml::table& table(const std::filesystem::path& file);  // lives as long as this object
    const std::set<std::filesystem::path>& filesRead() const;

private:
    std::set<std::filesystem::path> filesRead_;
    std::map<std::filesystem::path, toml::table> tables_;
};

// A view of one TOML table whose every complaint names file and line. A getter without a fallback
// fails on a missing key; all of them fail on a value of the wrong kind.
class Table {
public:
    Table();  // empty
    explicit Table(const toml::table& table);

    bool has(std::string_view key) const;
    bool holdsTable(std::string_view key) const;
    bool holdsFlag(std::string_view key) const;
    std::vector<std::string> keys() const;  // in the order written

    std::string text(std::string_view key) const;
    std::string text(std::string_view key, std::string fallback) const;
    double number(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    Point point(std::string_view key) const;                // [x, y]
    Rect rect(std::string_view key) const;                  // [x, y, width, height]
    std::vector<int> integers(std::string_view key) const;  // empty when missing, as are the next four
    std::vector<std::string> texts(std::string_view key) const;
    std::vector<Point> points(std::string_view key) const;
    Table table(std::string_view key) const;
    std::vector<Table> tables(std::string_view key) const;  // an array of tables, or a single one

    void allowOnly(std::initializer_list<std::string_view> keys) const;  // catches misspelt keys
    [[noreturn]] void fail(const std::string& what) const;
    [[noreturn]] void fail(std::string_view key, const std::string& what) const;

private:
    const toml::node& required(std::string_view key) const;
    std::vector<const toml::node*> list(std::string_view key) const;
    std::vector<double> numbers(std::string_view key, const toml::node& node, std::size_t count) const;

    const toml::table* table_ = nullptr;  // null: an empty table that stands in no file
    toml::source_region place_;
};

}  // namespace zandrel::bake
