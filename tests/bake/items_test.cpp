// An examined item and the tag or case it carries, tied together by a string that shows.
#include <gmock/gmock.h>

#include <algorithm>

#include "tools/bake/core/raster.h"
#include "tools/bake/kit/prop_file.h"
#include "tools/bake/level/items.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

// Whether the drawing paints anything within the box.
bool paintsIn(const Drawing& drawing, const Rect& box) {
    const Bitmap bitmap = render(drawing, box, 4);
    return std::ranges::any_of(bitmap.pixels, [](std::uint32_t pixel) { return (pixel >> 24) >= 128; });
}

bool paintsAt(const Drawing& drawing, Point point) {
    return paintsIn(drawing, Rect::around(point, 1, 1));
}

class ItemTie : public testing::Test {
protected:
    ItemArt tagged(const std::string& item, const std::string& tag) {
        ItemArt art{item, Table{}, library_.prop(item, Palette{}, Table{})};
        art.attached = library_.prop(tag, Palette{}, Table{});
        return art;
    }

    // The item on the left, its tag or case to the right, as the examine view lays them out.
    const Matrix itemPlace = Matrix::fitting({-52, -52, 104, 104}, {0, 60, 180, 180});
    Matrix tagPlace(const ItemArt& art) const {
        return Matrix::fitting(art.attached->body, {240, 20, 350, 260});
    }

    Library& library() { return library_; }

private:
    Sources sources_;
    Library library_{sources_, std::filesystem::path(ZANDREL_SOURCE_DIR) / "art", {}};
};

// The string holds a key by its bow and goes through the tag's own hole: it runs neither from the key's
// middle nor to the tag's middle, and does not stop at the tag's edge.
TEST_F(ItemTie, TheStringTakesAKeyByItsBowAndGoesThroughTheTagsHole) {
    const ItemArt key = tagged("key-ring", "tag");
    ASSERT_TRUE(key.prop.anchor("tie") && key.attached->anchor("tie"));
    const Drawing string = key.tie(itemPlace, tagPlace(key), 6);
    EXPECT_TRUE(paintsIn(string, itemPlace(key.prop.anchor("tie")->box)));
    EXPECT_TRUE(paintsAt(string, tagPlace(key)(key.attached->anchor("tie")->box.centre())));
    EXPECT_FALSE(paintsAt(string, itemPlace(key.prop.body.centre())));
    EXPECT_FALSE(paintsAt(string, tagPlace(key)(key.attached->body.centre())));
}

// A pouch has no hole: it gets a ring on its left edge, clear of what it shows in its mouth once open (a
// reward there), and the string ends in it; at the item it takes hold of what the item paints, not of the
// empty corner of its box.
TEST_F(ItemTie, APouchWithoutAHoleHangsFromARingOnItsLeftEdgeClearOfItsMouth) {
    const ItemArt wing = tagged("symbol-wing", "pouch");
    ASSERT_FALSE(wing.attached->anchor("tie"));
    const Drawing string = wing.tie(itemPlace, tagPlace(wing), 6);
    const Rect body = tagPlace(wing)(wing.attached->body);
    EXPECT_LT(inkBounds(string).right(), body.x + body.width * 0.35);
    EXPECT_GT(inkBounds(string).right(), body.x);
    EXPECT_FALSE(paintsIn(string, tagPlace(wing)(wing.attached->anchor("inside")->box)));
    EXPECT_FALSE(paintsAt(string, body.centre()));
    const Drawing item = wing.prop.closed().transformed(itemPlace);
    const Rect ink = inkBounds(item);
    const Bitmap itemPixels = render(item, ink, 1);
    const Bitmap stringPixels = render(string, ink, 1);
    bool heldOnTheItem = false;
    for (std::size_t index = 0; index < itemPixels.pixels.size(); ++index)
        heldOnTheItem |= (itemPixels.pixels[index] >> 24) >= 128 && (stringPixels.pixels[index] >> 24) >= 128;
    EXPECT_TRUE(heldOnTheItem);
}

// An item that opens when pressed bears the strip's sign of it, and the sign lies in a corner of the slot
// that the item's own picture leaves free, so that it hides no seam, clasp or tag: a hollow handle lying
// corner to corner, a key with its tag, a round locket that fills its slot.
TEST_F(ItemTie, AnItemThatOpensBearsItsSignInACornerThatItLeavesFree) {
    struct Case {
        std::string item, tag;
    };
    const std::vector<Case> cases{
        {"hollow-grip", ""}, {"key-ring", "tag"}, {"symbol-wing", "case"}, {"locket", ""}};
    const Rect window = plan::slotWindow;
    const double size = plan::opensSignSize;
    const std::vector<Rect> corners{{window.x, window.y, size, size},
                                    {window.right() - size, window.y, size, size},
                                    {window.x, window.bottom() - size, size, size},
                                    {window.right() - size, window.bottom() - size, size, size}};
    for (const Case& one : cases) {
        ItemArt art = one.tag.empty()
                          ? ItemArt{one.item, Table{}, library().prop(one.item, Palette{}, Table{})}
                          : tagged(one.item, one.tag);
        const Drawing plain = art.icon();
        art.opens = library().prop("opens-sign", Palette{}, Table{});
        const Drawing signed_ = art.icon();
        int signs = 0;
        for (const Rect& corner : corners) {
            const Bitmap before = render(plain, corner, 4);
            const Bitmap after = render(signed_, corner, 4);
            if (before.pixels == after.pixels) continue;
            ++signs;
            // The item paints less here than in any other corner.
            const auto inked = [&](const Rect& box) {
                const Bitmap bitmap = render(plain, box, 4);
                return std::ranges::count_if(bitmap.pixels,
                                             [](std::uint32_t pixel) { return (pixel >> 24) >= 128; });
            };
            for (const Rect& other : corners) EXPECT_LE(inked(corner), inked(other) * 1.12 + 1) << one.item;
        }
        EXPECT_EQ(signs, 1) << one.item;
        EXPECT_TRUE(window.grown(1).contains(inkBounds(signed_))) << one.item;
    }
}

// The sign keeps off the part that opens even where that part leaves its corner freer than the rest: a
// round casket whose lid slides off to the right, and whose left side bears a hinge strap.
TEST_F(ItemTie, TheSignOfOpeningKeepsOffThePartThatOpens) {
    const std::string casket =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100" data-stands="wall">
<rect x="-50" y="-40" width="24" height="80" fill="#6a4a2a"/>
<circle r="44" fill="#7a5a9a"/>
<g data-to="x=60">
  <path d="M0 -44A44 44 0 0 1 0 44Z" fill="#c0a060"/>
  <rect data-anchor="lock" x="10" y="-10" width="20" height="20" fill="none"/>
</g>
</svg>)";
    ItemArt art{"casket", Table{}, PropFile("casket.svg", casket).prop(Palette{})};
    const Drawing plain = art.icon();
    art.opens = library().prop("opens-sign", Palette{}, Table{});
    const Drawing signed_ = art.icon();
    const Rect window = plan::slotWindow;
    const Rect leftHalf{window.x, window.y, window.width / 2, window.height};
    const Rect rightHalf{window.x + window.width / 2, window.y, window.width / 2, window.height};
    EXPECT_NE(render(plain, leftHalf, 4).pixels, render(signed_, leftHalf, 4).pixels);
    EXPECT_EQ(render(plain, rightHalf, 4).pixels, render(signed_, rightHalf, 4).pixels);
}

// A key takes the metal its scene gives it, so that it can match the plate of its lock: a palette that a
// key's picture ignored left two keys of one level alike, and others not in the colour asked for.
TEST_F(ItemTie, EveryKeyTakesTheMetalItIsGiven) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ZANDREL_SOURCE_DIR) / "art/items")) {
        const std::string name = entry.path().stem().string();
        if (!name.starts_with("key-")) continue;
        const auto icon = [&](const std::string& metal) {
            const Prop prop = library().prop(name, Palette{}.with("metal", metal), Table{});
            return ItemArt{name, Table{}, prop}.icon();
        };
        const Rect window = plan::slotWindow;
        EXPECT_NE(render(icon("#c89a3c"), window, 2).pixels, render(icon("#a4b2c0"), window, 2).pixels)
            << name;
    }
}

}  // namespace
}  // namespace zandrel::bake
