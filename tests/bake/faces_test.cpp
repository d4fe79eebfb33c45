// The sets of faces in the shared kit, which clues set side by side in a row.
#include <gmock/gmock.h>

#include <filesystem>

#include "tools/bake/core/raster.h"
#include "tools/bake/kit/grid.h"
#include "tools/bake/kit/library.h"

namespace zandrel::bake {
namespace {

namespace fs = std::filesystem;

const fs::path art = fs::path(ZANDREL_SOURCE_DIR) / "art";

// What each face of the set paints, from face 1.
std::vector<Rect> inkOfFaces(const std::string& set) {
    Sources sources;
    Library library(sources, art, {});
    std::vector<Rect> ink;
    for (const Drawing& face : library.faces(set, {}, {})) ink.push_back(inkBounds(face));
    return ink;
}

// A face that runs out of its box comes near the next sign of a clue. The light rim around a sign's lines may
// reach a little further.
TEST(Faces, EveryFaceStaysWithinItsBox) {
    const Rect withRim = faceBox.grown(4);
    for (const auto& entry : fs::directory_iterator(art / "faces")) {
        const std::string set = entry.path().stem().string();
        const std::vector<Rect> ink = inkOfFaces(set);
        for (std::size_t face = 0; face < ink.size(); ++face)
            EXPECT_TRUE(withRim.contains(ink[face])) << set << " face" << face + 1;
    }
}

// A clue of 9, 4, 7 and 10 shows four signs of one size.
TEST(Faces, TheSignsOfASetForNumbersShareASize) {
    const std::vector<Rect> numerals = inkOfFaces("numerals");
    for (std::size_t face = 1; face < numerals.size(); ++face)
        EXPECT_NEAR(numerals[face].height, numerals[0].height, 3) << "numerals face" << face + 1;

    // One copy is as large alone as among others: 4 and 5 lie on two rows, as 1 and 2 on one.
    const std::vector<Rect> counted = inkOfFaces("count:motif-star");
    EXPECT_NEAR(counted[1].height, counted[0].height, 1);
    EXPECT_NEAR(counted[4].height, counted[3].height, 1);

    // Marks of one length, five to a line, and no line of a tally up to ten longer than a group of five.
    const std::vector<Rect> tallies = inkOfFaces("tallies");
    for (std::size_t face = 1; face < 10; ++face) {
        const Rect& sameLines = tallies[face < 5 ? 0 : 5];
        EXPECT_NEAR(tallies[face].height, sameLines.height, 1) << "tallies face" << face + 1;
        EXPECT_LE(tallies[face].width, tallies[4].width + 1) << "tallies face" << face + 1;
    }
    EXPECT_GT(tallies[5].height, 1.8 * tallies[4].height);
}

// A clue of counted objects shows copies of one size in all its faces, as large as its fullest face lets
// them be, and the bake measures them at the size they are drawn. A wide motif may lie two abreast or one
// above the other, whichever is larger.
TEST(Faces, CountedCopiesAreAsLargeAsTheFullestFaceShownLetsThemBe) {
    Sources sources;
    Library library(sources, art, {});
    for (const std::string set : {"count:motif-star", "count:motif-fish"}) {
        double fewer = faceBox.width;
        for (const int most : {1, 2, 4, 5, 9, 12}) {
            const std::vector<Drawing> faces = library.faces(set, {}, {}, most);
            const double copy = library.copySize(set, {}, most);
            const Rect one = inkBounds(faces[0]);
            EXPECT_NEAR(std::max(one.width, one.height), copy, 1) << set << " up to " << most;
            if (most >= 2) {
                const Rect two = inkBounds(faces[1]);
                EXPECT_LT(std::min(std::abs(two.width - one.width), std::abs(two.height - one.height)), 1)
                    << set << " up to " << most;
            }
            for (int face = 0; face < most; ++face)
                EXPECT_TRUE(faceBox.grown(4).contains(inkBounds(faces[face])))
                    << set << " face" << face + 1 << " up to " << most;
            EXPECT_LE(copy, fewer) << set << " up to " << most;
            fewer = copy;
        }
    }
    EXPECT_EQ(library.copySize("numerals", {}), 0);
}

}  // namespace
}  // namespace zandrel::bake
