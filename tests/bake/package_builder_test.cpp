/*
 * Checks how drawings turn into pixels and how pictures and clips turn into a package file. The
 * raster tests render tiny drawings at one pixel per unit and compare exact ARGB values. The
 * package tests name a root symbol, write the archive to a temporary folder and judge what is read
 * back.
 */
#include "tools/bake/core/package_builder.h"

#include <gtest/gtest.h>

#include "platform/packages/package.h"
#include "tests/support/temporary_folder.h"
#include "tools/bake/core/files.h"
#include "tools/bake/core/raster.h"

namespace zandrel::bake {
namespace {

constexpr Rect wide{-100, -100, 200, 200};

Drawing square(const std::string& colour, const Rect& extent = wide) {
    return {"<rect x='-10' y='-10' width='20' height='20' fill='" + colour + "'/>", extent};
}

TEST(Raster, PiecesKeepToTheirTransformExtentAndOwnIds) {
    const auto filled = [](const std::string& colour) {
        return Drawing("<defs><rect id='a' x='-9' y='-9' width='18' height='18' fill='" + colour +
                           "'/></defs><use xlink:href='#a'/>",
                       {-1, 0, 1, 1});
    };
    Drawing drawing = filled("#f00");
    // The matrix takes x to 1 - x, so the extent from -1 to 0 lands on 1 to 2. Both drawings
    // define the id 'a', so a clash between them would show as a wrong colour.
    drawing.add(filled("#00f"), Matrix::translation({1, 0}) * Matrix::scaling(-1, 1));
    EXPECT_EQ(render(drawing, {-1, 0, 4, 1}, 1).pixels,
              (std::vector<std::uint32_t>{0xFFFF0000, 0, 0xFF0000FF, 0}));
}

TEST(Raster, LightFallsOnlyOnPaint) {
    EXPECT_EQ(render(square("#000", {0, 0, 1, 1}), {0, 0, 2, 1}, 1, square("#fff")).pixels,
              (std::vector<std::uint32_t>{0xFFFFFFFF, 0}));
}

TEST(PackageBuilder, PicturesAreTrimmedToWholePixelsAndEmptyOnesBecomeClips) {
    const TemporaryFolder folder;
    PackageBuilder builder;
    // The square now spans x from -9.8 to 10.2, and the bounds expected below widen that to -10
    // and 10.5.
    const std::string moved = builder.picture(square("#f00").transformed(Matrix::translation({0.2, 30})));
    // The crop begins at 50 but the square ends at 10, so nothing is painted inside it.
    const std::string blank = builder.picture(square("#f00"), {.crop = Rect{50, 50, 10, 10}});
    builder.setRoot(builder.clip({.children = {{.symbol = moved}, {.symbol = blank}}}));
    builder.write(folder.path() / "a.zip", folder.path() / "cache");

    const auto package = Package::open(readFile(folder.path() / "a.zip").value_or(Bytes{}));
    ASSERT_TRUE(package);
    const auto& picture = std::get<PictureSymbol>(package->description().symbols.at(moved));
    EXPECT_EQ(picture.bounds, (Rect{-10, 20, 20.5, 20}));
    EXPECT_TRUE(package->read(picture.file));
    EXPECT_TRUE(std::holds_alternative<ClipSymbol>(package->description().symbols.at(blank)));
}

TEST(PackageBuilder, TheCacheNeverChangesWhatIsBaked) {
    const TemporaryFolder folder;
    const auto bake = [&](const std::string& light, const std::string& cache) {
        PackageBuilder builder;
        const std::string picture = builder.picture(square("#f00"), {.light = square(light, {0, 0, 5, 5})});
        builder.setRoot(builder.clip({.children = {{.symbol = picture}}}));
        builder.write(folder.path() / "a.zip", folder.path() / cache);
        return folder.read("a.zip");
    };
    const std::string first = bake("#fff", "cache");
    EXPECT_EQ(bake("#fff", "cache"), first);
    // Only the light differs here, so a cache that ignored it would hand back the picture lit in
    // white.
    EXPECT_NE(bake("#00f", "cache"), first);
    EXPECT_EQ(bake("#00f", "cache"), bake("#00f", "fresh"));
}

}  // namespace
}  // namespace zandrel::bake
