#include "tools/bake/level/clues.h"

#include <algorithm>
#include <array>
#include <map>

#include "tools/bake/kit/grid.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

constexpr std::string_view paper = "#f4e9cc";
constexpr double numberType = 0.44;  // of a sign's width: the type of the place that it is in the answer
constexpr double countType = 0.44;   // and of how many times it is pressed

// The places of an answer that one clue tells, counted from 0.
struct Stretch {
    int first = 0;
    int count = 0;
};

Stretch stretchOf(const Table& clue, const Lock& lock) {
    const auto length = static_cast<int>(lock.answer.size());
    const std::vector<int> part = clue.integers("part");
    if (!part.empty()) {
        if (part.size() > 2 || part.front() < 1 || part.back() < part.front() || part.back() > length)
            clue.fail("part", "a part is [first, last], within 1 to " + std::to_string(length));
        return {part.front() - 1, part.back() - part.front() + 1};
    }
    if (clue.flag("echo", false)) {
        if (lock.cluesExpected > 1) clue.fail("an echo of one of several clues needs its `part`");
        return {0, length};
    }
    if (lock.cluesExpected > length)
        clue.fail(lock.clip + " has more clues than places; give each its `part`");
    const auto boundary = [&](int index) {
        return (index * length + lock.cluesExpected - 1) / lock.cluesExpected;
    };
    return {boundary(lock.cluesDrawn), boundary(lock.cluesDrawn + 1) - boundary(lock.cluesDrawn)};
}

// The lock's cells as they would lie in a box.
std::vector<Rect> cellsIn(const Pad& pad, const Rect& box) {
    const Matrix place = Matrix::fitting(pad.plate.grown(-12), box);
    std::vector<Rect> cells;
    for (const Rect& cell : pad.cells) cells.push_back(place(cell));
    return cells;
}

Drawing ring(const Rect& cell, const std::string& ink, double opacity = 1) {
    return outline(scaledAboutCentre(cell, 0.8), cell.width, ink, cell.width * 0.07, opacity);
}

// The faces that a clue shows, and for faces of counted copies, how large one copy is in faceBox's units
// and how many the fullest face holds.
struct ClueFaces {
    std::vector<Drawing> faces;
    double copy = 0;
    int mostCopies = 0;
};

// Draws one stretch of one answer in any of the manners.
class Painter {
public:
    Painter(const Lock& lock, Stretch stretch, std::string ink, ClueFaces faces)
        : lock_(lock),
          stretch_(stretch),
          ink_(std::move(ink)),
          faces_(std::move(faces.faces)),
          faceShare_(sharedSignSize(faces_) / faceBox.width),
          copy_(faces.copy),
          mostCopies_(faces.mostCopies) {
        if (copy_ > 0) fillBoxesPlainly();
    }

    void carryOn(Prop carrier) { carrier_ = std::move(carrier); }
    // A clue that hides the order of its signs, or draws no sign for each place, fills its position boxes
    // plainly instead of showing its signs in them. So does one of counted copies, which a box would show
    // too small to count.
    void fillBoxesPlainly() { plainBoxes_ = true; }
    void drawPad() { padShaped_ = true; }
    const ClueArt& art() const { return art_; }

    // Adds the emblem and, for a part of the answer, its position. Returns the room that is left.
    Rect heading(const Rect& box) {
        const bool whole = stretch_.count == std::ssize(lock_.answer);
        // A pad drawn whole is as high as it is wide: the emblem goes beside it wherever there is room.
        if (whole && box.width > (padShaped_ ? 1.2 : 2) * box.height) {
            // A rule sets it apart, so that it does not read as the first sign of the answer.
            const double size = std::min(box.height * 0.55, box.width * 0.15);
            putEmblem(Rect::around({box.x + size / 2, box.centre().y}, size, size));
            const double rule = box.x + size * 1.3;
            const std::array<Point, 2> ends{Point{rule, box.centre().y - size * 0.6},
                                            Point{rule, box.centre().y + size * 0.6}};
            art_.drawing.add(line(ends, ink_, std::max(1.0, size * 0.05), 0.7));
            return {box.x + size * 1.6, box.y, box.width - size * 1.6, box.height};
        }
        // A part's position boxes stand beside the emblem, nearly as large, so that they read as plainly.
        const auto length = static_cast<int>(lock_.answer.size());
        const double side = std::min(box.height, box.width);
        // Among many boxes, which may be smaller, the emblem stays as large as a sign.
        const double emblemShare = length > plan::denseSigns ? 1.25 : 1;
        const double size =
            whole ? side * 0.32 : std::min(side * 0.34, box.width / (1.15 * emblemShare + 0.9 * length));
        // In a box as high as it is wide they go in a row of their own, beneath the emblem, unless that makes
        // them smaller: the emblem is then as large as a sign.
        const double stacked = side * 0.33;
        const double pitch = std::min(box.width * 0.96 / length, stacked * 0.9);
        if (!whole && box.height > 0.9 * box.width && pitch >= size * 0.9 * 0.9) {
            putEmblem(Rect::around({box.centre().x, box.y + stacked / 2}, stacked, stacked));
            position({box.centre().x - pitch * length / 2, box.y + stacked * 1.04, pitch * length, pitch});
            const double used = stacked * 1.04 + pitch * 1.08;
            return {box.x, box.y + used, box.width, box.height - used};
        }
        const double slotsWidth = whole ? 0 : size * 0.9 * length;
        const double emblem = whole ? size : size * emblemShare;
        const double left = box.centre().x - (slotsWidth + (whole ? emblem : emblem * 1.15)) / 2;
        putEmblem({left, box.y, emblem, emblem});
        if (!whole) position({left + emblem * 1.15, box.y + (emblem - size) / 2, slotsWidth, size});
        return {box.x, box.y + emblem * 1.08, box.width, box.height - emblem * 1.08};
    }

    void row(const Rect& box) { inLine(box, signs()); }
    void steps(const Rect& box) {
        faces_.clear();
        row(box);
    }

    void column(const Rect& box) { joined(gridCells(box, stretch_.count, 1), signs(), 0.76); }

    void circle(const Rect& box) {
        const std::vector<Rect> cells = ringCells(box, stretch_.count);
        joined(cells, signs(), 0.86);
        markStart(cells.front());
    }

    // From the lower right, to and fro upwards: anything but the order of reading.
    void thread(const Rect& box) {
        const int columns = (stretch_.count + 1) / 2;
        std::vector<Rect> cells = gridCells(box, 2 * columns, columns);
        std::reverse(cells.begin() + columns, cells.end());
        std::rotate(cells.begin(), cells.begin() + columns, cells.end());
        cells.resize(stretch_.count);
        joined(cells, signs(), 0.68);
        markStart(scaledAboutCentre(cells.front(), 0.8));
    }

    void tagged(const Rect& box) {
        const std::vector<Drawing> all = signs();
        const std::vector<Rect> cells = tallCells(box, stretch_.count);
        // Even places from the back, then odd ones, so that no reading order is the answer.
        std::vector<int> order;
        for (int index = stretch_.count - 1; index >= 0; --index)
            if (index % 2 == 1) order.push_back(index);
        for (int index = 0; index < stretch_.count; index += 2) order.push_back(index);
        for (std::size_t index = 0; index < cells.size(); ++index) {
            sign(all[order[index]], scaledAboutCentre(cells[index], 0.86));
            number(cells[index], stretch_.first + order[index] + 1);
        }
    }

    void counts(const Rect& box) {
        const std::vector<Drawing> all = signs();
        std::vector<std::pair<int, int>> runs;  // where each begins, and how long it is
        for (int index = 0; index < stretch_.count; ++index) {
            if (index == 0 || valueAt(index) != valueAt(index - 1)) runs.emplace_back(index, 0);
            ++runs.back().second;
        }
        const std::vector<Rect> cells = tallCells(box, static_cast<int>(runs.size()));
        std::vector<Drawing> firsts;
        for (std::size_t index = 0; index < runs.size(); ++index) {
            firsts.push_back(all[runs[index].first]);
            const std::string times = "×" + std::to_string(runs[index].second);
            art_.drawing.add(lettering(times, below(cells[index]), cells[index].width * countType, ink_));
            art_.signs.note("counts", cells[index].width * countType * figureHeight, std::ssize(runs));
        }
        joined(cells, firsts, 0.78);
    }

    void onSpots(const std::vector<Rect>& spots) {
        const std::vector<Drawing> all = signs();
        for (std::size_t index = 0; index < all.size(); ++index) sign(all[index], spots[index]);
    }

    void path(const Rect& box) {
        const std::vector<Rect> cells = cellsIn(lock_.pad, box);
        const double size = art_.signSize = cells.front().width;
        art_.signs.note("pad's cells", size * 0.8, std::ssize(cells));
        for (const Rect& cell : cells) art_.drawing.add(ring(cell, ink_, 0.4));
        const auto centre = [&](int index) { return cells[valueAt(index) - 1].centre(); };
        art_.drawing.add(disc(centre(0), size * 0.27, ink_));
        for (int index = 1; index < stretch_.count; ++index) {
            art_.drawing.add(disc(centre(index), size * 0.09, ink_));
            arrow(centre(index - 1), centre(index), 0, size * 0.12, size * 0.07, size * 0.34);
        }
    }

    void numbered(const Rect& box) {
        const std::vector<Rect> cells = cellsIn(lock_.pad, box);
        art_.signSize = cells.front().width;
        std::map<int, std::string> presses;
        for (int index = 0; index < stretch_.count; ++index) {
            std::string& text = presses[valueAt(index)];
            text += (text.empty() ? "" : ",") + std::to_string(stretch_.first + index + 1);
        }
        for (const Rect& cell : cells) art_.drawing.add(ring(scaledAboutCentre(cell, 1.15), ink_, 0.6));
        for (const auto& [button, text] : presses) {
            const double size = art_.signSize * std::min(0.7, 1.6 / static_cast<double>(text.size()));
            art_.drawing.add(lettering(text, cells[button - 1].centre(), size, ink_));
            art_.signs.note("order numbers", size * figureHeight, std::ssize(cells));
        }
    }

private:
    int valueAt(int index) const { return lock_.answer[stretch_.first + index]; }
    void put(const Drawing& face, const Rect& box) { art_.drawing.add(face, Matrix::fitting(faceBox, box)); }
    void putEmblem(const Rect& box) {
        const Matrix place = Matrix::fitting(faceBox, box);
        art_.emblem.add(lock_.emblem, place);
        art_.signs.note("emblem", lock_.emblemMark * place.a, 1);
    }

    // A button without a face is shown by where it lies on its pad.
    Drawing padWith(int button) const {
        const std::vector<Rect> cells = cellsIn(lock_.pad, faceBox.grown(-5));
        Rect frame;
        Drawing small;
        for (const Rect& cell : cells) {
            frame = frame.united(cell);
            small.add(ring(cell, ink_, 0.7));
        }
        small.add(outline(frame.grown(3.5), 9, ink_, 2.5, 0.7));
        return small.add(disc(cells[button - 1].centre(), cells.front().width * 0.44, ink_));
    }

    std::vector<Drawing> signs() const {
        std::vector<Drawing> all;
        all.reserve(static_cast<std::size_t>(stretch_.count));
        for (int index = 0; index < stretch_.count; ++index)
            all.push_back(faces_.empty() ? padWith(valueAt(index)) : faces_[valueAt(index) - 1]);
        return all;
    }

    void sign(const Drawing& face, Rect cell) {
        art_.signSize = std::min(cell.width, cell.height);
        if (carrier_) {
            const Matrix place = Matrix::fitting(carrier_->body, scaledAboutCentre(cell, 1.1));
            art_.carriers.add(carrier_->closed(), place);
            cell = place(carrier_->anchor("face")->box);
            art_.signSize = std::min(art_.signSize, 1.3 * cell.width);
        }
        put(face, cell);
        const double side = std::min(cell.width, cell.height) / faceBox.width;
        if (faces_.empty())
            art_.signs.note("pads' cells", side * padCell().width, std::ssize(lock_.pad.cells));
        else
            art_.signs.note("signs", side * faceShare_ * faceBox.width, stretch_.count);
        // The player counts the copies in a face, so each is a sign of its own.
        if (copy_ > 0) art_.signs.note("copies", side * copy_, std::max(mostCopies_, stretch_.count));
    }

    static Rect padCellIn(const Pad& pad) { return cellsIn(pad, faceBox.grown(-5)).front(); }
    Rect padCell() const { return padCellIn(lock_.pad); }

    // Dials are read as they lie on the lock; presses follow each other, so they get arrows.
    void inLine(const Rect& box, const std::vector<Drawing>& all) {
        const int columns = bestColumns(box, stretch_.count);
        if (lock_.kind == Lock::Kind::buttons && columns == stretch_.count) {
            joined(gridCells(box, stretch_.count, columns), all, 0.78);
            return;
        }
        const bool withNumbers = lock_.kind == Lock::Kind::buttons;
        const std::vector<Rect> cells =
            withNumbers ? tallCells(box, stretch_.count) : gridCells(box, stretch_.count, columns);
        for (int index = 0; index < stretch_.count; ++index) {
            sign(all[index], scaledAboutCentre(cells[index], 0.88));
            if (withNumbers) number(cells[index], stretch_.first + index + 1);
        }
    }

    void joined(const std::vector<Rect>& cells, const std::vector<Drawing>& all, double fill) {
        for (std::size_t index = 0; index < cells.size(); ++index) {
            const double size = cells[index].width;
            sign(all[index], scaledAboutCentre(cells[index], fill));
            if (index == 0) continue;
            const double clear = size * fill * 0.52;
            arrow(cells[index - 1].centre(), cells[index].centre(), clear, clear, size * 0.035, size * 0.17);
        }
    }

    void arrow(Point from, Point to, double startGap, double endGap, double width, double head) {
        const Point way = (to - from) * (1 / std::max(1e-6, std::hypot(to.x - from.x, to.y - from.y)));
        const Point tip = to - way * endGap;
        art_.drawing.add(line(std::array{from + way * startGap, tip - way * (head * 0.6)}, ink_, width));
        art_.drawing.add(arrowhead(tip, tip - way, head, ink_));
    }

    void markStart(const Rect& cell) {
        art_.drawing.add(outline(scaledAboutCentre(cell, 1.04), cell.width * 0.25, ink_, cell.width * 0.045));
    }

    // Square cells with room for a line of figures beneath each.
    static std::vector<Rect> tallCells(const Rect& box, int count) {
        constexpr double height = 1.6;
        const Rect squat = Rect::around(box.centre(), box.width, box.height / height);
        std::vector<Rect> cells = gridCells(squat, count, bestColumns(squat, count));
        for (Rect& cell : cells) {
            const double y = box.centre().y + (cell.centre().y - box.centre().y) * height;
            cell.y = y - cell.height * height / 2;
        }
        return cells;
    }

    static Point below(const Rect& cell) { return {cell.centre().x, cell.bottom() + cell.height * 0.3}; }

    void number(const Rect& cell, int place) {
        const bool lightInk = std::stoi(ink_.substr(3, 2), nullptr, 16) > 0x90;
        art_.drawing.add(disc(below(cell), cell.width * 0.29, ink_));
        art_.drawing.add(lettering(std::to_string(place), below(cell), cell.width * numberType,
                                   lightInk ? "#221a14" : paper));
        art_.signs.note("order numbers", cell.width * numberType * figureHeight, std::ssize(lock_.answer));
    }

    // One small box for each place of the answer. Those that this clue fills hold its signs, or are filled
    // plainly; the others stand empty and faint, to be filled elsewhere.
    void position(const Rect& box) {
        const auto length = static_cast<int>(lock_.answer.size());
        // Dials in rows are shown as they lie; a row of them fills the box as a row of buttons does.
        const bool rows = std::ranges::any_of(
            lock_.pad.cells, [&](const Rect& cell) { return cell.y != lock_.pad.cells[0].y; });
        const std::vector<Rect> slots = lock_.kind == Lock::Kind::dials && rows
                                            ? cellsIn(lock_.pad, box)
                                            : gridCells(box, length, length);
        const std::vector<Drawing> shown = signs();
        for (int place = 0; place < length; ++place) {
            const Rect slot = scaledAboutCentre(slots[place], 0.9);
            art_.signs.note("position boxes", std::min(slot.width, slot.height), length);
            const bool filled = place >= stretch_.first && place < stretch_.first + stretch_.count;
            // The empty boxes are fainter than the part's own, but plain enough to be counted on a phone.
            art_.drawing.add(outline(slot, slot.width * 0.15, ink_, slot.width * (filled ? 0.11 : 0.08),
                                     filled ? 1 : 0.7));
            if (filled && plainBoxes_) art_.drawing.add(flatBox(slot, slot.width * 0.15, ink_));
            if (filled && !plainBoxes_)
                put(shown[static_cast<std::size_t>(place - stretch_.first)], scaledAboutCentre(slot, 0.86));
        }
    }

    const Lock& lock_;
    Stretch stretch_;
    std::string ink_;
    std::vector<Drawing> faces_;
    double faceShare_;  // of a sign's cell that its set's signs fill
    double copy_;       // of counted copies, in faceBox's units; 0 for other faces
    int mostCopies_;
    std::optional<Prop> carrier_;
    bool plainBoxes_ = false;
    bool padShaped_ = false;
    ClueArt art_;
};

struct Manner {
    std::string_view name;
    void (Painter::*paint)(const Rect&);
    bool onlyForButtons;
};

constexpr std::array<Manner, 9> manners{{
    {"row", &Painter::row, false},
    {"column", &Painter::column, false},
    {"ring", &Painter::circle, false},
    {"thread", &Painter::thread, false},
    {"tagged", &Painter::tagged, false},
    {"steps", &Painter::steps, true},
    {"counts", &Painter::counts, true},
    {"path", &Painter::path, true},
    {"numbered", &Painter::numbered, true},
}};

ClueFaces facesFor(const Lock& lock, const Table& clue, const Palette& colours, Library& library) {
    if (lock.faceSet.empty()) return {};
    const std::string set = clue.text("faces", lock.faceSet);
    // Counted copies are as large as the fullest face of the whole answer lets them be, so that a clue in
    // parts draws them at one size in every part: a player comparing counts is not led by size.
    int most = 1;
    for (const int value : lock.answer) most = std::max(most, lock.pick[static_cast<std::size_t>(value - 1)]);
    return {lock.faces(set, colours, library, clue, most), library.copySize(set, clue, most), most};
}

Drawing hintOf(const Lock& lock, const Rect& box, Library& library, SignSizes& signs) {
    if (lock.kind == Lock::Kind::dials) {
        const double scale = std::min(1.0, Matrix::fitting(lock.box(), box).a);
        const Rect place = Rect::around(box.centre(), lock.box().width * scale, lock.box().height * scale);
        signs.note("faces", lock.faceSize * scale, std::ssize(lock.pad.cells));
        return lock.still(true).transformed(Matrix::fitting(lock.box(), place));
    }
    const std::string ink = Palette{}.colour("ink");
    const Stretch whole{0, static_cast<int>(lock.answer.size())};
    Painter painter(lock, whole, ink, facesFor(lock, {}, lock.palette.with("ink", ink), library));
    const Rect area = box.grown(-18);
    std::vector<int> presses = lock.answer;
    const bool hasLongRun = std::ranges::any_of(
        presses, [&](int b) { return std::search_n(presses.begin(), presses.end(), 3, b) != presses.end(); });
    std::ranges::sort(presses);
    const bool repeats = std::ranges::adjacent_find(presses) != presses.end();
    if (lock.kind == Lock::Kind::buttons && hasLongRun)
        painter.counts(area);
    else if (lock.kind == Lock::Kind::buttons && !repeats && lock.faceSet.empty())
        painter.numbered(area);
    else
        painter.row(area);
    signs.add(painter.art().signs);
    return plate(box.grown(-4), 12, paper, 2).add(painter.art().drawing);
}

}  // namespace

ClueArt drawClue(const Table& clue, const ClueSurface& surface, const Palette& palette, Locks& locks,
                 Library& library) {
    clue.allowOnly({"for", "stage", "part", "kind", "faces", "carrier", "on", "always", "echo", "palette"});
    Lock& lock = locks.namedBy(clue);
    const Stretch stretch = stretchOf(clue, lock);
    // An echo repeats a clue that is read elsewhere: it tells nothing of its own.
    if (!clue.flag("echo", false)) {
        ++lock.cluesDrawn;
        std::fill_n(lock.told.begin() + stretch.first, stretch.count, true);
    }

    const Palette colours = (surface.ink.empty() ? palette : palette.with("ink", surface.ink)).with(clue);
    const std::string kind = clue.text("kind", "row");
    // The signs take the lock's own colours, so that they look the same in both places.
    const bool onOwnGround = clue.has("carrier") || kind == "spots";
    const Palette signColours =
        onOwnGround ? lock.palette.with(clue) : lock.palette.with("ink", colours.colour("ink"));
    Painter painter(lock, stretch, colours.colour("ink"), facesFor(lock, clue, signColours, library));
    if (clue.has("carrier")) {
        Prop carrier = library.prop(clue.text("carrier"), palette.with(clue), clue);
        if (!carrier.anchor("face")) clue.fail("carrier", "a carrier needs a `face` anchor");
        painter.carryOn(std::move(carrier));
    }

    if (kind == "spots" || kind == "tagged" || kind == "counts") painter.fillBoxesPlainly();
    if (kind == "path" || kind == "numbered") painter.drawPad();
    if (kind == "spots") {
        if (std::ssize(surface.spots) < stretch.count)
            clue.fail("the prop needs " + std::to_string(stretch.count) + " spots");
        // The anchor holds only the heading here, which takes the top of any box it is given.
        const Rect& box = surface.box;
        const bool whole = stretch.count == std::ssize(lock.answer);
        const double side = std::min(box.width, box.height) / (whole ? 0.24 : 0.28);
        painter.heading({box.centre().x - side / 2, box.y, side, side});
        painter.onSpots(surface.spots);
        return painter.art();
    }
    const auto* manner = std::ranges::find(manners, kind, &Manner::name);
    if (manner == manners.end()) clue.fail("kind", "there is no kind of clue \"" + kind + "\"");
    if (manner->onlyForButtons && lock.kind != Lock::Kind::buttons)
        clue.fail("kind", "\"" + kind + "\" is only for buttons");
    (painter.*manner->paint)(painter.heading(surface.box));
    return painter.art();
}

Drawing drawHint(const std::vector<const Lock*>& locks, Library& library, SignSizes& signs) {
    Drawing all;
    Rect box = plan::hintPicture;
    box.height /= static_cast<double>(std::max<std::size_t>(1, locks.size()));
    for (const Lock* lock : locks) {
        all.add(hintOf(*lock, box, library, signs));
        box.y += box.height;
    }
    return all;
}

}  // namespace zandrel::bake
