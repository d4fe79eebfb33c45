/*
 * Turns a TOML file into a Configuration and stops at the first thing that does not fit. parse()
 * loads the file, readConfiguration() walks its sections and joins section and key with a dot, and
 * read() finds the setting under that name and checks its form. An Entry carries file, key and
 * node along, so that an error can point to its place. Settings absent from the file keep their
 * defaults.
 */
#include "app/configuration_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace zandrel {
namespace {

// What a value must look like.
struct Form {
    const char* pattern;
    const char* description;
};

// regex_match has to cover the whole value, so the patterns carry no anchors. The leading empty
// alternative in serverAddress is what lets that value be "".
constexpr Form webAddress{R"(https?://[^/\s]\S*)", "an http or https address"};
constexpr Form serverAddress{R"(|https?://[^/\s]\S*|file:///\S*)",
                             "empty, or an http, https or file address"};
constexpr Form mailAddress{R"([^\s@?&]+@[^\s@?&]+)", "a mail address"};
constexpr Form identifier{R"(\S+)", "an identifier without spaces"};
constexpr std::size_t longestValue = 2000;
constexpr int levelCount = 35;

// One value of the file, which knows where it stands.
struct Entry {
    // References, not copies: an Entry must not outlive the parsed table or the path it was made
    // from.
    const std::filesystem::path& file;
    std::string key;
    const toml::node& node;

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(file.string() + ":" + std::to_string(node.source().begin.line) + ": " + key +
                                 " " + what);
    }

    std::string text(const Form& form) const {
        const auto value = node.value<std::string>();
        // The order counts: a missing value is ruled out before it is dereferenced, and the length
        // is checked before the regex runs, since some standard libraries match recursively and
        // can run out of stack on long text.
        if (!value || value->size() > longestValue || !std::regex_match(*value, std::regex(form.pattern))) {
            fail(std::string("must be ") + form.description + ", in quotes");
        }
        return *value;
    }
};

void readPromotions(const Entry& entry, Configuration& configuration) {
    auto& promotions = configuration.VESKpromogamelistArr;
    const toml::array* list = entry.node.as_array();
    if (!list || list->size() != promotions.size()) entry.fail("must be a list of five addresses");
    for (std::size_t i = 0; i < promotions.size(); ++i) {
        // The element's own node goes into the Entry, so in a list over several lines the error
        // names the line of the bad address.
        promotions[i] = Entry{entry.file, entry.key, (*list)[i]}.text(webAddress);
    }
}

void read(const Entry& entry, Configuration& configuration) {
    struct Setting {
        std::string_view key;
        std::string Configuration::*member;
        Form form;
    };
    constexpr std::array<Setting, 11> settings{{
        {"server.assets", &Configuration::Gameserverurl, serverAddress},
        {"server.probe", &Configuration::probeAddress, serverAddress},
        {"adverts.rewarded-video", &Configuration::rewardedVideoUnit, identifier},
        {"adverts.rewarded-interstitial", &Configuration::rewardedInterstitialUnit, identifier},
        {"links.store", &Configuration::storePage, webAddress},
        {"links.developer", &Configuration::app_devidpage, webAddress},
        {"walkthroughs.base", &Configuration::walkthroughBase, webAddress},
        {"contact.news", &Configuration::app_contacttwitterpage, webAddress},
        {"contact.community", &Configuration::app_contactfbpage, webAddress},
        {"contact.photos", &Configuration::app_contactinstagrampage, webAddress},
        {"contact.mail", &Configuration::app_contactemail, mailAddress},
    }};
    if (const auto* setting = std::ranges::find(settings, entry.key, &Setting::key);
        setting != settings.end()) {
        configuration.*setting->member = entry.text(setting->form);
        return;
    }
    if (entry.key == "links.promotions") return readPromotions(entry, configuration);
    // Compares text instead of converting to a number, so "walkthroughs.7" fits but
    // "walkthroughs.07" and "walkthroughs.36" do not.
    for (int level = 1; level <= levelCount; ++level) {
        if (entry.key != "walkthroughs." + std::to_string(level)) continue;
        configuration.app_game_walkarr[level] = entry.text(webAddress);
        return;
    }
    entry.fail("is not a setting");
}

toml::table parse(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error(file.string() + ": no such file");
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(file.string() + ":" + std::to_string(error.source().begin.line) + ": " +
                                 std::string(error.description()));
    }
}

}  // namespace

Configuration readConfiguration(const std::filesystem::path& file) {
    Configuration configuration;
    // The loop keeps the returned table alive to its end, which the node references depend on.
    for (const auto& [section, content] : parse(file)) {
        const std::string name(section.str());
        if (!content.is_table()) Entry{file, name, content}.fail("is not a setting");
        for (const auto& [key, node] : *content.as_table()) {
            read({file, name + "." + std::string(key.str()), node}, configuration);
        }
    }
    std::string& server = configuration.Gameserverurl;
    // An empty server stays empty, for Game takes that as the sign to use the local packages.
    if (!server.empty() && !server.ends_with('/')) server += '/';
    return configuration;
}

}  // namespace zandrel
