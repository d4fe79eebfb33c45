/*
 * Reads the template and one catalogue per further language into a map from text id to wordings.
 * The template alone decides which ids exist; each later catalogue is checked against it and
 * appends one wording to every id, so a wording's place in its vector is its language's place in
 * `languages`. A missing, empty or outdated translation throws, so a finished object has no gaps.
 */
#include "tools/bake/interface/texts.h"

#include <span>
#include <sstream>

namespace zandrel::bake {
namespace {

struct Entry {
    std::string id;
    std::string english;
    std::string translation;
    int line = 1;
};

// Takes what lies between the first and the last quote of the line. `\n` becomes a line break, and
// any other escaped character stands for itself, so `"say \"hi\""` gives `say "hi"`.
std::string unquoted(const std::string& line, const std::filesystem::path& file, int number) {
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    // Equal positions mean either no quote at all, both being npos, or a single one.
    if (open == close) throw SourceError(file, number, "expected a text in quotes");
    std::string text;
    for (std::size_t at = open + 1; at < close; ++at) {
        const bool escaped = line[at] == '\\';
        if (escaped) ++at;
        text += escaped && line[at] == 'n' ? '\n' : line[at];
    }
    return text;
}

// Entries by their msgctxt. The header has none, and is passed over.
std::map<std::string, Entry> readCatalogue(Sources& sources, const std::filesystem::path& file) {
    // The first entry takes the header, which comes before any msgctxt; its id stays empty.
    std::vector<Entry> entries(1);
    // A line that starts with a quote continues the text before it, so it is appended to whatever
    // this points at.
    std::string* field = &entries.back().translation;
    std::istringstream lines(sources.text(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.starts_with('#') || line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (line.starts_with("msgctxt ")) {
            // Growing the vector can move its entries, so `field` is set anew in the same step.
            field = &entries.emplace_back(Entry{.line = number}).id;
        } else if (line.starts_with("msgid ")) {
            field = &entries.back().english;
        } else if (line.starts_with("msgstr ")) {
            field = &entries.back().translation;
        } else if (!line.starts_with('"')) {
            throw SourceError(file, number, "expected msgctxt, msgid or msgstr");
        }
        *field += unquoted(line, file, number);
    }
    std::map<std::string, Entry> catalogue;
    for (const Entry& entry : entries) {
        if (!entry.id.empty() && !catalogue.emplace(entry.id, entry).second)
            throw SourceError(file, entry.line, "`" + entry.id + "` is given twice");
    }
    return catalogue;
}

}  // namespace

Texts::Texts(Sources& sources, const std::filesystem::path& folder) {
    const std::filesystem::path templateFile = folder / "zandrel.pot";
    for (const auto& [id, entry] : readCatalogue(sources, templateFile))
        wordings_[id].push_back({entry.english, languages.front().tag, templateFile, entry.line});

    // English is skipped here because its wordings are the template's msgids, stored above.
    for (const Language& language : std::span(languages).subspan(1)) {
        const std::filesystem::path file = folder / (std::string(language.name) + ".po");
        const std::map<std::string, Entry> catalogue = readCatalogue(sources, file);
        for (auto& [id, wordings] : wordings_) {
            const auto found = catalogue.find(id);
            if (found == catalogue.end()) throw SourceError(file, 1, "`" + id + "` is not translated");
            const Entry& entry = found->second;
            if (entry.translation.empty())
                throw SourceError(file, entry.line, "`" + id + "` is not translated");
            // The front wording is the template's English; a translation whose msgid differs from
            // it was made for other words.
            if (entry.english != wordings.front().text)
                throw SourceError(file, entry.line, "`" + id + "` translates an older English text");
            wordings.push_back({entry.translation, language.tag, file, entry.line});
        }
    }
}

const std::vector<Wording>* Texts::find(const std::string& id) const {
    const auto found = wordings_.find(id);
    return found == wordings_.end() ? nullptr : &found->second;
}

}  // namespace zandrel::bake
