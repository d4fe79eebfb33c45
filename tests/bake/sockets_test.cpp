// An empty socket, drawn by the kit for any item: a recess that waits for its item, not the item nor a dark
// copy of it.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <vector>

#include "tools/bake/core/raster.h"
#include "tools/bake/kit/grid.h"
#include "tools/bake/level/locks.h"
#include "tools/bake/level/mechanism.h"

namespace zandrel::bake {
namespace {

constexpr double density = 4;

double brightness(std::uint32_t pixel) {
    const auto channel = [&](int shift) { return static_cast<double>((pixel >> shift) & 0xff) / 255; };
    return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// The socket against the bare plate, pixel by pixel: how much darker or lighter each pixel that it changes
// is.
struct Recess {
    std::vector<double> all;    // every pixel of the lip, floor and ghost
    std::vector<double> upper;  // the topmost pixels of it in each column, as deep as the lip is wide
    std::vector<double> lower;  // the lowest
};

class EmptySocket : public testing::TestWithParam<const char*> {
protected:
    Recess measured(const std::string& item) {
        const Pad pad = Pad::of(1, Table{});
        const ItemArt art{item, Table{}, library_.prop(item, Palette{}, Table{})};
        const Bitmap bare = render(emptySockets(pad, {}, Palette{}, library_, Table{}), pad.plate, density);
        const Bitmap set =
            render(emptySockets(pad, {&art}, Palette{}, library_, Table{}), pad.plate, density);
        Recess recess;
        for (int x = 0; x < set.width; ++x) {
            std::vector<double> column;
            for (int y = 0; y < set.height; ++y) {
                const auto at = static_cast<std::size_t>(y * set.width + x);
                if (set.pixels[at] == bare.pixels[at]) continue;
                const double plate = brightness(bare.pixels[at]);
                column.push_back(plate > 0 ? brightness(set.pixels[at]) / plate : 1);
            }
            // Its edge is smoothed over a pixel; three pixels lie well within the lip, some ten wide here.
            constexpr std::ptrdiff_t edge = 3;
            if (std::ssize(column) < 4 * edge) continue;
            recess.upper.insert(recess.upper.end(), column.begin(), column.begin() + edge);
            recess.lower.insert(recess.lower.end(), column.end() - edge, column.end());
            recess.all.insert(recess.all.end(), column.begin(), column.end());
        }
        return recess;
    }

    // Whether the recess reaches past the item's outline by `margin` pixels on every side, where the item
    // lies once it is set.
    bool reachesRoundTheItem(const std::string& item, int margin) {
        const Pad pad = Pad::of(1, Table{});
        const ItemArt art{item, Table{}, library_.prop(item, Palette{}, Table{})};
        const Bitmap bare = render(emptySockets(pad, {}, Palette{}, library_, Table{}), pad.plate, density);
        const Bitmap set =
            render(emptySockets(pad, {&art}, Palette{}, library_, Table{}), pad.plate, density);
        Drawing outline;
        outline.add(library_.silhouette(item, "#000", Table{}),
                    Matrix::fitting(art.prop.body, scaledAboutCentre(pad.cells[0], 0.86)));
        const Bitmap shape = render(outline, pad.plate, density);
        const auto recess = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= set.width || y >= set.height) return false;
            const auto at = static_cast<std::size_t>(y * set.width + x);
            return set.pixels[at] != bare.pixels[at];
        };
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x) {
                if ((shape.pixels[static_cast<std::size_t>(y * shape.width + x)] >> 24) < 0x80) continue;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (!recess(x + dx * margin, y + dy * margin)) return false;
            }
        return true;
    }

    // The most that any pixel of the socket leans towards one colour, on a grey plate: 0 where all is grey.
    double mostColour(const std::string& item) {
        const Pad pad = Pad::of(1, Table{});
        const Palette palette = Palette{}.with("metal", "#8a8a8a");
        const ItemArt art{item, Table{}, library_.prop(item, Palette{}, Table{})};
        const Bitmap set = render(emptySockets(pad, {&art}, palette, library_, Table{}), pad.plate, density);
        double most = 0;
        for (const std::uint32_t pixel : set.pixels) {
            const std::array<int, 3> rgb{int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)};
            most = std::max(most, (std::ranges::max(rgb) - std::ranges::min(rgb)) / 255.0);
        }
        return most;
    }

    // The floor of a socket on a plate of that metal against the plate round it: the median, channel by
    // channel, of the pixels that lie on the floor beside the item, clear of the lip and of the ghost.
    std::array<double, 3> floorAgainstPlate(const std::string& item, const std::string& metal) {
        const Pad pad = Pad::of(1, Table{});
        const Palette palette = Palette{}.with("metal", metal);
        const ItemArt art{item, Table{}, library_.prop(item, Palette{}, Table{})};
        const Bitmap bare = render(emptySockets(pad, {}, palette, library_, Table{}), pad.plate, density);
        const Bitmap set = render(emptySockets(pad, {&art}, palette, library_, Table{}), pad.plate, density);
        Drawing outline;
        outline.add(library_.silhouette(item, "#000", Table{}),
                    Matrix::fitting(art.prop.body, scaledAboutCentre(pad.cells[0], 0.86)));
        const Bitmap shape = render(outline, pad.plate, density);
        const auto at = [&](int x, int y) { return static_cast<std::size_t>(y * set.width + x); };
        const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < set.width && y < set.height; };
        const auto recess = [&](int x, int y) {
            return inside(x, y) && set.pixels[at(x, y)] != bare.pixels[at(x, y)];
        };
        const auto covered = [&](int x, int y) {
            return inside(x, y) && (shape.pixels[at(x, y)] >> 24) != 0;
        };
        // The lip is some ten pixels wide here and the floor beside the item some seventeen.
        constexpr int clearOfLip = 13;
        constexpr int clearOfItem = 2;
        std::array<std::vector<double>, 3> shares;
        for (int y = 0; y < set.height; ++y)
            for (int x = 0; x < set.width; ++x) {
                bool floor = recess(x, y);
                for (const auto& [dx, dy] :
                     {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}})
                    floor = floor && recess(x + dx * clearOfLip, y + dy * clearOfLip) &&
                            !covered(x + dx * clearOfItem, y + dy * clearOfItem);
                if (!floor) continue;
                for (int channel = 0; channel < 3; ++channel) {
                    const auto value = [&](const Bitmap& bitmap) {
                        return static_cast<double>((bitmap.pixels[at(x, y)] >> (16 - 8 * channel)) & 0xff) /
                               255;
                    };
                    shares[channel].push_back(value(bare) > 0 ? value(set) / value(bare) : 1);
                }
            }
        std::array<double, 3> medians{};
        for (int channel = 0; channel < 3; ++channel) {
            std::ranges::sort(shares[channel]);
            if (!shares[channel].empty()) medians[channel] = shares[channel][shares[channel].size() / 2];
        }
        return medians;
    }

private:
    Sources sources_;
    Library library_{sources_,
                     std::filesystem::path(ZANDREL_SOURCE_DIR) / "art",
                     {std::filesystem::path(ZANDREL_SOURCE_DIR) / "art/settings/castle",
                      std::filesystem::path(ZANDREL_SOURCE_DIR) / "levels/tolvar11/props"}};
};

// Its floor lies a shade deeper than the plate round it, so that it reads as a recess, and is never near
// black, since a dark floor under a faint picture of the item reads as a dark item; its lip is shadowed at
// its upper edge and lit at its lower, as a cut in a lit plate is.
TEST_P(EmptySocket, IsARecessAShadeDeeperThanItsPlateWithALipLitBelowAndShadowedAbove) {
    const Recess recess = measured(GetParam());
    ASSERT_GT(recess.all.size(), 400U) << "the socket shows";
    // A ghost of a bright item on the floor may be as bright as the plate, but the socket as a whole is not.
    std::vector<double> shades = recess.all;
    std::ranges::sort(shades);
    EXPECT_GT(shades[shades.size() / 5], 0.4) << "the floor is not black";
    EXPECT_LT(shades[shades.size() / 2], 0.98) << "the floor lies deeper than the plate";
    EXPECT_LT(mean(recess.upper), 0.85) << "the upper lip lies in shadow";
    EXPECT_GT(mean(recess.lower), 1.1) << "the lower lip catches the light";
}

// Its floor shows round the item by an even margin, round a thin handle as round a broad stud, so that a
// socket in the shape of a hammer reads as a hollow to put it in and not as a hammer inlaid in the plate.
TEST_P(EmptySocket, ReachesPastTheItemOnEverySide) {
    EXPECT_TRUE(reachesRoundTheItem(GetParam(), 6));
}

// The item's picture on the floor is cast in greys: in its own colours, a ruby's socket looked as if the ruby
// were set in it already.
TEST_P(EmptySocket, ShowsItsItemWithoutTheItemsColours) {
    EXPECT_LT(mostColour(GetParam()), 0.05);
}

// Whatever the lock's metal, the floor is plainly deeper than the plate round it: at most about half as
// bright, since a floor only a little darker than a mid-tone gold read as a flat inlay or a button, and a
// dark shade of the plate's own hue, not black nor a colour of its own.
class EmptySocketFloor : public EmptySocket {};

TEST_F(EmptySocketFloor, IsAboutHalfAsBrightAsThePlateInItsOwnHueOnEveryMetal) {
    struct Metal {
        const char* name;
        const char* colour;
    };
    for (const auto& [name, colour] : {Metal{"a mid gold", "#c99a3e"}, Metal{"a pale brass", "#e2cf8e"},
                                       Metal{"a dark iron", "#4e5257"}}) {
        SCOPED_TRACE(name);
        const std::array<double, 3> floor = floorAgainstPlate("gem-ruby", colour);
        const double brightness = 0.2126 * floor[0] + 0.7152 * floor[1] + 0.0722 * floor[2];
        EXPECT_LE(brightness, 0.53) << "the floor lies plainly deeper than the plate";
        EXPECT_GE(brightness, 0.35) << "the floor is not black";
        for (const double channel : floor) EXPECT_NEAR(channel, brightness, 0.04) << "in the plate's own hue";
    }
}

INSTANTIATE_TEST_SUITE_P(Items, EmptySocket,
                         testing::Values("sword", "key-crown", "gem-ruby", "cog", "coin", "symbol-star",
                                         "stud-hexagon", "winged-medallion", "hammer"));

}  // namespace
}  // namespace zandrel::bake
