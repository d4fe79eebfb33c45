/*
 * Bakes small TOML layouts and compares the resulting clips, or the error text, with what is
 * expected, then checks how `Typeface` wraps and measures text. The layout tests share a fixture
 * that fills a temporary folder with an English template and one translation per language. Each
 * test writes its layout there, bakes the entry `root`, and either reads the symbols left in the
 * package or matches the complaint. The typeface tests need no files.
 */
#include "tools/bake/interface/layout.h"

#include <gmock/gmock.h>

#include "tests/support/temporary_folder.h"

namespace zandrel::bake {
namespace {

std::string catalogue(const std::string& translation, const std::string& english = "Play") {
    return "# A comment\nmsgctxt \"play\"\nmsgid \"" + english + "\"\nmsgstr \"\"\n\"" + translation + "\"\n";
}

class LayoutTest : public testing::Test {
protected:
    LayoutTest() {
        std::filesystem::create_directories(art.path() / "texts");
        std::filesystem::create_directories(art.path() / "interface");
        art.write("texts/zandrel.pot", catalogue(""));
        for (const Language& language : languages)
            art.write("texts/" + std::string(language.name) + ".po", catalogue("Go"));
    }

    // Symbols land in the fixture's `package`, so a test can look them up after this returns.
    // Repeated calls within one test add to that same package.
    ClipSymbol build(const std::string& layout) {
        art.write("interface/test.toml", layout);
        Sources sources;
        return Layout(package, sources, art.path(), {"test.toml"}).build("root");
    }

    // Only a `SourceError` becomes text; another exception escapes and fails the test.
    std::string complaintAbout(const std::string& layout) {
        try {
            build(layout);
        } catch (const SourceError& error) {
            return error.what();
        }
        return "nothing";
    }

    TemporaryFolder art;
    PackageBuilder package;
};

TEST_F(LayoutTest, RepeatedEntriesInheritTheirTemplateAndGetAFaceForEachLanguage) {
    const ClipSymbol root = build(R"(
        button = { size = [90, 44], text = "play", at = [1, 1] }
        root.children = [{ use = "button", name = "l#", at = [10, 20], each = { to = 3, columns = 2, step = [100, 50] } }]
    )");
    ASSERT_EQ(root.children.size(), 3U);
    // With two columns, the second entry steps right, 10 + 100, and the third starts a new row, 20
    // + 50. The entry's own `at` replaces the template's [1, 1].
    EXPECT_EQ(root.children[1].pose, (Pose{110, 20}));
    EXPECT_EQ(root.children[2].pose, (Pose{10, 70}));
    EXPECT_EQ(root.children[2].name, "l3");

    const auto& button = std::get<ClipSymbol>(package.description().symbols.at(root.children[0].symbol));
    // The 90 by 44 area is centred on the origin, hence -45 and -22.
    EXPECT_EQ(button.area, (Rect{-45, -22, 90, 44}));
    EXPECT_EQ(button.frames, 20);
    EXPECT_EQ(button.labels.at("german"), 5);
    EXPECT_NE(button.children[0].symbol, button.children[4].symbol);
}

TEST_F(LayoutTest, ABadTranslationIsBlamedOnItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "german.po:1: `play` is not translated"},
        {catalogue(""), "german.po:2: `play` is not translated"},
        {catalogue("Los", "Begin"), "german.po:2: `play` translates an older English text"},
        {catalogue("\U0010FFF0"), "german.po:2: the fonts lack a glyph"},
        {catalogue("Donaudampfschifffahrt"), "german.po:2: \"Donaudampfschifffahrt\" does not fit"},
    };
    for (const auto& [content, complaint] : cases) {
        // Overwrites the valid catalogue that the constructor wrote, leaving the other languages
        // intact.
        art.write("texts/german.po", content);
        EXPECT_THAT(complaintAbout("root = { size = [90, 44], text = 'play' }"),
                    testing::HasSubstr(complaint));
    }
}

TEST_F(LayoutTest, ABadLayoutIsBlamedOnItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"sise = [1, 2]", "`sise` is not known"},
        {"size = [1]", "`size` needs 2 numbers"},
        {"use = 'root'", "`use` goes round"},
        {"use = 'nothing'", "`use` names no entry"},
        {"art = 'nothing'", "`art` names no file"},
        {"text = 'nothing'", "`text` names no text"},
        {"size = = 1", ""},
    };
    for (const auto& [line, complaint] : cases)
        EXPECT_THAT(complaintAbout("[root]\n" + line), testing::HasSubstr("test.toml:2: " + complaint));
}

TEST(Typeface, EastAsianTextBreaksOnlyBetweenPhrases) {
    const Typeface typeface;
    for (const auto& [language, first, second] :
         {std::array<std::string, 3>{"ja", "接続を確認して、", "お試しください。"},
          {"zh-CN", "探索房间，", "找到出口。"},
          {"ko", "퍼즐을 ", "건너뛸까요?"}}) {
        // A width of 50 is narrower than the first Japanese phrase, eight full-width characters at
        // size 20. A break inside a phrase would add lines and make the box taller than the text
        // split by hand.
        const TextStyle narrow{.size = 20, .language = language, .wrapWidth = 50};
        EXPECT_EQ(typeface.shape(first + second, narrow).box.height,
                  typeface.shape(first + "\n" + second, {.size = 20, .language = language}).box.height)
            << language;
    }
}

TEST(Typeface, ALongLineKeepsAllItsLetters) {
    const ShapedText shaped = Typeface().shape(std::string(80, 'm'), {.size = 20});
    // Letters missing from the end would leave the ink well short of the box's right edge.
    EXPECT_NEAR(shaped.ink.right(), shaped.box.right(), 2);
}

}  // namespace
}  // namespace zandrel::bake
