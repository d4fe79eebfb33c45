/*
 * Takes sample art from a description to painted pixels: descriptions and lossless WebP pictures
 * are zipped, opened as a Package, put on a Stage and drawn by a Painter. sampleArt feeds both the
 * storage tests and the Drawing fixture, so moving a box or pose there shifts the pixel
 * coordinates asserted further down. The cache test builds an archive of its own, because it needs
 * many large pictures.
 */
#include <gmock/gmock.h>
#include <webp/encode.h>
#include <zip.h>

#include <set>

#include "platform/drawing/painter.h"
#include "platform/drawing/picture_cache.h"
#include "platform/packages/description_json.h"
#include "tests/support/temporary_folder.h"

namespace zandrel {
namespace {

constexpr std::uint32_t black = 0xFF000000;
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t red = 0xFFFF0000;

std::string webpOf(const Image& image) {
    std::uint8_t* data = nullptr;
    // Pixels are 32-bit words of the form 0xAARRGGBB, which lie in little-endian memory as B, G,
    // R, A; hence the BGRA encoder and a stride of four bytes per pixel. The encoder allocates the
    // output, so it is copied and then released with WebPFree.
    const std::size_t size =
        WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(image.pixels.data()), image.width,
                               image.height, image.width * 4, &data);
    std::string file(data, data + size);
    WebPFree(data);
    return file;
}

Bytes zipOf(const std::map<std::string, std::string>& entries) {
    const TemporaryFolder folder;
    zip_t* zip = zip_open((folder.path() / "test.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : entries) {
        // The 0 tells libzip not to take over the buffer, and it does not copy it either: the
        // contents are read in zip_close, so the strings in entries must stay alive and unchanged
        // until then.
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
    }
    zip_close(zip);
    const std::string file = folder.read("test.zip");
    return {file.begin(), file.end()};
}

Description sampleArt() {
    Description art{.root = "root", .sounds = {{"click", "click.ogg"}}};
    // An 80 by 80 picture shown in a 40 by 40 box centred on the symbol's origin. Posed at (100,
    // 100) by the root clip, it covers pixels 80 to 119 both ways.
    art.symbols["square"] = PictureSymbol{"white.webp", {-20, -20, 40, 40}};
    art.symbols["broken"] = PictureSymbol{"broken.webp", stageBounds};
    art.symbols["label"] = TextSymbol{"plain", 20, 0xFF0000, Align::right, {300, 0, 100, 40}, "é"};
    art.symbols["root"] = ClipSymbol{
        .frames = 2,
        .labels = {{"end", 2}},
        .children = {{.symbol = "broken"},
                     {.name = "square", .symbol = "square", .pose = {100, 100}},
                     {.keys = {{2, {.y = 9}, Ease::backOut, 30, 40}}, .members = {{"label", "label"}}}}};
    // The font's one glyph is a solid white square, an em wide. At size 20 a single "é", aligned
    // right in the box from 300 to 400, fills columns 380 to 399.
    art.fonts["plain"] = {"white.webp", 1, {{U'é', {{0, 0, 40, 40}, {0, -1, 1, 1}, 1}}}};
    return art;
}

Bytes sampleArchive() {
    return zipOf({{"timeline.json", encodeDescription(sampleArt())},
                  {"white.webp", webpOf(Image(80, 80, white))},
                  {"broken.webp", "RIFF"}});
}

TEST(Package, ADescriptionSurvivesStorage) {
    const std::string text = encodeDescription(sampleArt());
    const auto package = Package::open(sampleArchive());
    ASSERT_TRUE(package);
    EXPECT_EQ(encodeDescription(package->description()), text);
    // Equal texts would not reveal a field that the encoder leaves out, so the keyframe is also
    // compared with the literals in sampleArt.
    const Keyframe& key =
        std::get<ClipSymbol>(package->description().symbols.at("root")).children[2].keys.at(0);
    EXPECT_EQ(std::tuple(key.frame, key.pose.y, key.ease, key.glideMs, key.delayMs),
              std::tuple(2, 9.0, Ease::backOut, 30, 40));
    EXPECT_FALSE(package->read("missing"));
}

TEST(Package, AMalformedDescriptionIsRefused) {
    const auto with = [](const std::string& symbols) {
        return R"({"version":1,"root":"a","symbols":{)" + symbols + "}}";
    };
    // Shows that the wrapper itself is accepted, so that a refusal below comes from the symbols
    // put into it.
    ASSERT_TRUE(decodeDescription(with(R"("a":{})")));

    // Each of the symbols 0 to 39 holds the next one twice. The text has only 42 symbols and no
    // cycle, but building it out would take 2^40 copies of symbol 40.
    std::string doubling = R"("a":{"children":[{"symbol":"0"}]},"40":{})";
    for (int depth = 0; depth < 40; ++depth) {
        const std::string next = R"({"symbol":")" + std::to_string(depth + 1) + "\"}";
        doubling += ",\"" + std::to_string(depth) + R"(":{"children":[)" + next + "," + next + "]}";
    }
    for (const std::string& text :
         {std::string(), std::string(100'000, '['), std::string(R"({"version":2})"), with(R"("b":{})"),
          with(R"("a":{"frames":0})"), with(R"("a":{"frames":1e99})"), with(R"("a":{"children":7})"),
          with(R"("a":{"children":[{"symbol":"gone"}]})"),
          with(R"("a":{"children":[{"members":[{"symbol":"a"}]}]})"), with(doubling)}) {
        EXPECT_FALSE(decodeDescription(text)) << text.substr(0, 80);
    }
}

TEST(Package, ADamagedArchiveIsRefusedOrReadsTrue) {
    const Bytes whole = sampleArchive();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Tries each proper prefix, from no bytes up to all but the last.
        EXPECT_FALSE(Package::open({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(at)}));
        Bytes damaged = whole;
        // The XOR flips four bits, so the byte is sure to change: 0x50 becomes 0x05. Damage
        // outside the description may still let the archive open, but then the description must
        // read exactly as it was stored.
        damaged[at] ^= 0x55U;
        if (const auto package = Package::open(damaged)) {
            EXPECT_EQ(encodeDescription(package->description()), encodeDescription(sampleArt()));
        }
    }
}

TEST(Package, TheDigestIsSha256) {
    EXPECT_EQ(digestOf(Bytes{'a', 'b', 'c'}),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Members are built in the order they are declared: root needs the stage, and square refers to an
// element inside root. The constructor's body puts root on the stage once all of them exist.
class Drawing : public ::testing::Test {
protected:
    Drawing() { stage.root().addChild(root); }
    PixelBox paint() { return painter.paint(stage, 800, 480); }
    std::uint32_t pixel(int x, int y) { return painter.image().at(x, y); }

    Stage stage;
    Painter painter;
    std::shared_ptr<Clip> root = stage.make(Package::open(sampleArchive()));
    Element& square = *root->findElement("square");
};

TEST_F(Drawing, PicturesFadeTurnSmoothlyAndGlow) {
    paint();
    EXPECT_THAT((std::array{pixel(79, 100), pixel(80, 100), pixel(119, 100), pixel(120, 100)}),
                ::testing::ElementsAre(black, white, white, black));

    square.setGlow(Glow{.colour = 0xFF0000});
    paint();
    EXPECT_EQ(pixel(100, 100), white);
    // Alpha and red are the top bytes, so comparing whole words compares red here: more than 0x60
    // of it, while the next line rules out green and blue.
    EXPECT_GT(pixel(122, 100), 0xFF600000);
    EXPECT_EQ(pixel(122, 100) & 0xFFFFU, 0);
    EXPECT_EQ(pixel(135, 100), black);

    square.setGlow(Glow{.colour = 0xFF0000, .inner = true});
    paint();
    EXPECT_EQ(pixel(100, 100), white);
    EXPECT_LT(pixel(117, 100), 0xFFFF6000);
    EXPECT_GE(pixel(117, 100), 0xFFF00000);
    EXPECT_EQ(pixel(123, 100), black);

    square.setGlow(std::nullopt);
    square.setPose({.x = 100, .y = 100, .rotation = 30, .alpha = 0.5});
    paint();
    EXPECT_NEAR(pixel(100, 100) & 0xFFU, 127, 1);
    // Starts at row 60, below the label's box, so only the turned square counts. Hard edges would
    // give two shades, black and half white; more than ten means that the edges are blended.
    const std::set<std::uint32_t> shades(painter.image().pixels.begin() + 800 * 60,
                                         painter.image().pixels.end());
    EXPECT_GT(shades.size(), 10);
}

TEST_F(Drawing, TextIsAlignedTintedAndNarrowedToFit) {
    paint();
    EXPECT_EQ(pixel(390, 20), red);
    EXPECT_EQ(pixel(370, 20), black);

    // Ten glyphs of 20 pixels need 200, twice the width of the box, and "?" is not in the font.
    // Without narrowing, the text would run left past 300 and colour column 295.
    root->text("label").setText("ééééé?ééééé");
    paint();
    EXPECT_EQ(pixel(305, 20), red);
    EXPECT_EQ(pixel(295, 20), black);
}

TEST_F(Drawing, OnlyWhatChangedIsPaintedAgainAndToTheSameResult) {
    paint();
    EXPECT_FALSE(stage.needsDrawing());
    EXPECT_TRUE(paint().empty());

    square.setGlow(Glow{});
    for (int step = 1; step <= 8; ++step) {
        // The square moves, narrows to an eighth and turns at every second step: step / 2 is an
        // integer division, giving 0, 45, 45, 90 and so on up to 180.
        square.setPose({100 + 7.3 * step, 100, 1.0 / step, 1, 45.0 * (step / 2)});
        EXPECT_TRUE(stage.needsDrawing());
        EXPECT_LT(paint().width, 200);
        // A new painter has no earlier image to build on, so it shows what a full painting gives.
        // A trace left at the square's old place would make the two images differ.
        Painter fresh;
        fresh.paint(stage, 800, 480);
        EXPECT_TRUE(fresh.image() == painter.image()) << step;
    }
}

TEST_F(Drawing, AStillShowsWhatWasDrawnWhenItWasMadeWhereverItStands) {
    paint();
    const Image before = painter.image();
    const auto still = std::make_shared<Still>(stage, *root);
    // Hidden only after the still was made, so the still has to show the square from its own
    // record and not from the live clip.
    square.setVisible(false);
    stage.run([&] {
        stage.root().removeChild(*root);
        stage.root().addChild(still);
    });
    paint();
    EXPECT_TRUE(painter.image() == before);

    still->setPose({.x = 200, .alpha = 0.5});
    paint();
    EXPECT_EQ(pixel(100, 100), black);
    EXPECT_NEAR(pixel(300, 100) & 0xFFU, 127, 1);
}

TEST(PictureCache, DropsWhatIsOverItsBudgetOrOutlivesItsPackage) {
    std::map<std::string, std::string> entries{{"timeline.json", encodeDescription({})}};
    const std::string backdrop = webpOf(Image(1600, 960, red));
    // At four bytes a pixel one backdrop takes 6,144,000 bytes, so all sixteen at full size would
    // come to about 98 million, well over the limit asserted below.
    for (char name = 'a'; name <= 'p'; ++name) entries[{name}] = backdrop;
    auto package = Package::open(zipOf(entries));

    PictureCache cache;
    for (const auto& [name, content] : entries) {
        cache.request({.package = package, .file = name, .bounds = stageBounds});
        cache.decodeRequested();
        cache.trim();
    }
    EXPECT_GT(cache.bytes(), 0);
    EXPECT_LT(cache.bytes(), 60'000'000);
    package.reset();
    // The cache must not keep the package alive itself: once the test lets go of it, a trim has to
    // empty the cache.
    cache.trim();
    EXPECT_EQ(cache.bytes(), 0);
}

}  // namespace
}  // namespace zandrel
