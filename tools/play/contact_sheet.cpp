/*
 * Keeps pictures of the views a level passes through and lays them out as captioned tiles on PNG
 * pages. While the Hand waits for the game to settle, it calls look, which files the screen in
 * views_ under the timeline's label. Reward and hint are pictured only at rest. Writing then sorts
 * the views, leaves out reward and last pictures that match the first one, and cuts the run of
 * tiles into pages. Tiles only point at captions' pictures in views_, so views_ must not change
 * until the pages are painted.
 */
#include "tools/play/contact_sheet.h"

#include <algorithm>
#include <span>

#include "tools/bake/stage_plan.h"
#include "tools/play/moves.h"
#include "tools/play/player.h"

namespace zandrel::play {
namespace {

// Scale and tile size belong together: showSameScene and pageOf take each screen to be 400 by 240
// pixels, so a new scale needs new tile sizes.
constexpr double scale = 0.5;
constexpr int tileWidth = 400;
constexpr int tileHeight = 240;
constexpr int captionHeight = 24;
constexpr int gap = 4;
constexpr std::size_t columns = 5;
constexpr std::uint32_t paper = 0xFF000000;

struct Tile {
    std::string caption;
    const Image* picture = nullptr;
};

// The clock, the inventory and the hint button change whatever a view does, and a flame or a wave moves
// only a few pixels.
bool showSameScene(const Image& one, const Image& other) {
    constexpr int fewPixels = 12;
    int differing = 0;
    for (int y = 0; y < tileHeight; ++y) {
        for (int x = 0; x < tileWidth; ++x) {
            // Pixels are scaled back to stage coordinates before the areas are tested: pixel (100,
            // 60) at half scale stands for stage point (200, 120).
            const Point at{x / scale, y / scale};
            const bool counts = bake::plan::scene.contains(at) && !bake::plan::topBar.contains(at) &&
                                !bake::plan::hintButton.grown(16).contains(at);
            if (counts && one.at(x, y) != other.at(x, y)) ++differing;
        }
    }
    return differing <= fewPixels;
}

// Relies on promisingMoves naming an offered item as "obj" and its number, as in "tap obj7", so a
// search of the text is enough.
bool offersReward(const Device& device) {
    return std::ranges::any_of(promisingMoves(device),
                               [](const std::string& move) { return move.find("obj") != std::string::npos; });
}

// Copies row by row without clipping, so the picture must fit on the page at this position.
void paste(const Image& picture, Image& page, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.at(0, y), picture.width, &page.at(left, top + y));
    }
}

// Written with the game's own lettering.
Image captionOf(const std::string& text, const std::shared_ptr<const Package>& package) {
    const auto& fonts = package->description().fonts;
    // The font with the most glyphs has the best chance of covering a caption's letters. A package
    // without fonts gives an empty Image.
    const auto fullest =
        std::ranges::max_element(fonts, {}, [](const auto& font) { return font.second.glyphs.size(); });
    if (fullest == fonts.end()) return {};
    const TextSymbol symbol{.font = fullest->first,
                            .size = 18,
                            .align = Align::left,
                            .box = {4, 0, tileWidth - 8, captionHeight},
                            .text = text};
    Stage stage;
    stage.root().addChild(std::make_shared<TextField>(stage, package, symbol));
    Painter painter;
    painter.paint(stage, static_cast<int>(stageBounds.width), static_cast<int>(stageBounds.height));
    return cropped(painter.image(), {0, 0, tileWidth, captionHeight});
}

Image pageOf(std::span<const Tile> tiles, const std::shared_ptr<const Package>& package) {
    constexpr int across = tileWidth + gap;
    constexpr int down = captionHeight + tileHeight + gap;
    // Rounds up: 7 tiles in 5 columns give (7 + 4) / 5 = 2 rows. Tile index 6 then lies in column
    // 1 of row 1, 404 pixels across and 268 down.
    const auto rows = static_cast<int>((tiles.size() + columns - 1) / columns);
    Image page(static_cast<int>(columns) * across - gap, rows * down, paper);
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const int left = static_cast<int>(index % columns) * across;
        const int top = static_cast<int>(index / columns) * down;
        paste(captionOf(tiles[index].caption, package), page, left, top);
        paste(*tiles[index].picture, page, left, top + captionHeight);
    }
    return page;
}

}  // namespace

// The watcher captures this, so the Hand must outlive the sheet and the destructor has to take the
// watcher off again. A Hand holds one watcher at a time, so a second sheet on it would displace
// the first.
ContactSheet::ContactSheet(Hand& hand) : hand_(hand), device_(hand.device()) {
    hand_.watch([this](bool atRest) { look(atRest); });
}

ContactSheet::~ContactSheet() {
    hand_.watch({});
}

void ContactSheet::look(bool atRest) {
    const std::string label = device_.view();
    // Outside a level there is no label to file under, and a dialog would end up in the picture of
    // the view beneath it.
    if (label.empty() || dismissButton(device_.game()) != nullptr) return;
    const Image& screen = device_.frontEnd().screen(scale);
    auto view = std::ranges::find(views_, label, &View::label);
    if (view == views_.end()) view = views_.insert(view, {.label = label, .first = screen});
    view->last = screen;
    if (!atRest) return;
    if (view->reward.pixels.empty() && offersReward(device_)) view->reward = screen;
    // Tried again at each rest until there is a picture. The taps in hintPicture are not followed
    // by a rest, so the watcher is not entered a second time from here.
    if (view->hint.pixels.empty()) view->hint = hintPicture();
}

// Opens the hint and shuts it again, which leaves the game as it was. Empty where none is offered.
Image ContactSheet::hintPicture() {
    const std::string button = "hint_btn.clsbtn";
    const Clip* hint = device_.timeline().find("hint_btn");
    // Frame 1 counts as shut. A hint that is already open is left alone, and one still on frame 1
    // after the tap did not open, so there is nothing to shut.
    if (device_.view().starts_with("main") || !hand_.reaches(button) || hint->currentFrame() != 1) return {};
    hand_.tap(button);
    if (hint->currentFrame() == 1) return {};
    Image picture = device_.frontEnd().screen(scale);
    hand_.tap(button);
    return picture;
}

std::vector<std::filesystem::path> ContactSheet::write(const std::filesystem::path& file,
                                                       std::size_t rows) const {
    std::vector<const View*> order;
    order.reserve(views_.size());
    for (const View& view : views_) order.push_back(&view);
    // Rooms by number, then the other views as they were met, then the level's own screens.
    std::ranges::stable_sort(order, {}, [](const View* view) {
        if (view->label.starts_with("main")) return std::pair(0, view->label);
        return std::pair(view->label == "start" || view->label == "cong" ? 2 : 1, std::string());
    });

    std::vector<Tile> tiles;
    for (const View* view : order) {
        tiles.push_back({view->label, &view->first});
        if (!view->hint.pixels.empty()) tiles.push_back({view->label + " hint", &view->hint});
        if (!view->reward.pixels.empty() && !showSameScene(view->first, view->reward)) {
            tiles.push_back({view->label + " reward", &view->reward});
        }
        if (!showSameScene(view->first, view->last)) tiles.push_back({view->label + " as left", &view->last});
    }

    std::vector<std::filesystem::path> files;
    for (std::span<const Tile> left = tiles; !left.empty();) {
        // Needs at least one row, as an empty page would never shorten what is left. With 7 rows,
        // 40 tiles give a page of 35 in sheet.png and one of 5 in sheet-2.png.
        const auto page = left.first(std::min(left.size(), rows * columns));
        left = left.subspan(page.size());
        const std::string suffix = files.empty() ? "" : "-" + std::to_string(files.size() + 1);
        files.push_back(file.parent_path() / (file.stem().string() + suffix + file.extension().string()));
        writePng(pageOf(page, device_.game().host().sndAD()), files.back());
    }
    return files;
}

}  // namespace zandrel::play
