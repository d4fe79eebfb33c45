/*
 * Has readConfiguration read TOML files and compares the whole result with a Configuration built
 * in place, so that an unwanted change to any compared setting shows. The shipped file must equal
 * the built-in defaults. Bad files, written to a temporary folder, must end in a
 * std::runtime_error.
 */
#include "app/configuration_file.h"

#include <gmock/gmock.h>

#include "tests/support/temporary_folder.h"

namespace zandrel {
namespace {

TEST(ConfigurationFile, TheShippedFileShowsTheDefaults) {
    EXPECT_EQ(readConfiguration(ZANDREL_PACKAGES_DIR "/zandrel.toml"), Configuration{});
}

TEST(ConfigurationFile, ChangesOnlyWhatItNames) {
    const TemporaryFolder folder;
    const auto file = folder.write("own.toml", R"(
        server.assets = "https://art.example.com/v2"
        walkthroughs.35 = "https://video.example.com/last")");
    // The address is written without a slash at its end and comes back with one, and the key 35
    // becomes a number.
    const Configuration expected{.Gameserverurl = "https://art.example.com/v2/",
                                 .app_game_walkarr = {{35, "https://video.example.com/last"}}};
    EXPECT_EQ(readConfiguration(file), expected);
}

TEST(ConfigurationFile, AMistakeIsReportedWithFileLineAndKey) {
    // An empty key, as for the unclosed table, asks just for the file and line in the message.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"server.assets = 7", "server.assets"},
        {"server.assets = 'art.example.com'", "server.assets"},
        {"server.asset = ''", "server.asset"},
        {"assets = ''", "assets"},
        {"links.store = 'file:///bin/sh'", "links.store"},
        {"links.promotions = ['https://example.com']", "links.promotions"},
        {"walkthroughs.36 = 'https://example.com'", "walkthroughs.36"},
        {"contact.mail = 'a@example.com?bcc=b'", "contact.mail"},
        {"[server", ""},
    };
    const TemporaryFolder folder;
    for (const auto& [line, key] : cases) {
        const auto file = folder.write("own.toml", "# mine\n" + line);
        EXPECT_THAT([&] { readConfiguration(file); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("own.toml:2: " + key)))
            << line;
    }
    EXPECT_THROW(readConfiguration(folder.path() / "missing.toml"), std::runtime_error);
}

}  // namespace
}  // namespace zandrel
