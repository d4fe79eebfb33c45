/*
 * Builds the picture and the answer of each stage that is worked by dials, buttons or a keyboard.
 * `Locks::add` takes an emblem, lays out the pad, picks the faces and then draws the controls, in
 * that order, because each step reads what the earlier ones left in the `Lock`. Later callers find
 * the lock again by clip and stage, or through a clue's table. The count and set of emblems taken
 * are shared by the locks of one `Locks`, so the order of adding decides which emblem a lock gets
 * by default.
 */
#include "tools/bake/level/locks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/bake/boards/boards.h"
#include "tools/bake/kit/grid.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/level/legibility.h"

namespace zandrel::bake {
namespace {

constexpr double cellPitch = 108;
constexpr double plateMargin = 17;
constexpr double emblemSize = 62;
constexpr int fewestDialValues = 6;
constexpr int wholeSetUpTo = 9;  // a small set, such as the eight arrows, would look wrong with gaps

// Up to six controls stand in one row, nine make a square of three, and other counts fill two rows
// with the odd one in the upper: 7 gives 4 columns, 10 gives 5.
int usualColumns(int count) {
    if (count <= 6) return count;
    return count == 9 ? 3 : (count + 1) / 2;
}

std::vector<int> upTo(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

constexpr double medallionPaper =
    44;  // its radius: the rim is narrow, so that the mark reads as large as it can

// How large a mark is drawn on a medallion: as large as its ink's corners leave within the paper.
double markScale(const Drawing& mark) {
    const Rect ink = mark.extent();
    // The distance from the origin to the farthest corner of the ink, since the paper is round.
    // Ink reaching 50 each way has its corner at 70.7, so the scale is 45.76 / 70.7, about 0.65;
    // small marks stop at 0.8, and the floor of 1 keeps an empty mark from dividing by zero.
    const double corner = std::hypot(std::max(std::abs(ink.x), std::abs(ink.right())),
                                     std::max(std::abs(ink.y), std::abs(ink.bottom())));
    // Few marks fill the corners of their box.
    return std::min(0.8, 1.04 * medallionPaper / std::max(corner, 1.0));
}

// Layers go on back to front: shadow, metal, a dark ring showing 2 units wide round the paper,
// then the mark.
Drawing medallion(const Drawing& mark, const Palette& palette) {
    Drawing all = disc({2, 4}, 50, "#000", 0.35);
    all.add(plate(faceBox.grown(-2), 48, palette.colour("metal"), 3));
    all.add(disc({}, medallionPaper + 2, "#2a1a0c")).add(disc({}, medallionPaper, "#f4e9cc"));
    return all.add(mark, Matrix::scaling(markScale(mark)));
}

// Settles which faces the values or buttons bear. `needed` is the least number of faces the answer
// or the pad can do with; a `pick` given in the table is kept as it is and must reach that number.
void chooseFaces(Lock& lock, int needed, Library& library) {
    const bool dials = lock.kind == Lock::Kind::dials;
    lock.faceSet = lock.table.text(dials ? "dials" : "buttons", dials ? "numerals" : "plain");
    lock.pick = lock.table.integers("pick");
    if (lock.faceSet == "plain") lock.faceSet.clear();
    if (lock.pick.empty()) {
        // A dial takes a set of up to nine whole, and six values of a larger one, unless `values`
        // or the answer asks for more: with 26 faces and a highest answer of 7, it gets 1 to 7.
        // For buttons the count is 0, so `needed` decides.
        const auto inSet = dials ? static_cast<int>(library.faces(lock.faceSet, {}, lock.table).size()) : 0;
        const int usual = inSet <= wholeSetUpTo ? inSet : fewestDialValues;
        lock.pick = upTo(std::max(needed, lock.table.integer("values", usual)));
    }
    if (std::ssize(lock.pick) < needed)
        lock.table.fail("pick", lock.clip + " needs " + std::to_string(needed) + " faces");
}

void drawControls(Lock& lock, Library& library) {
    const bool dials = lock.kind == Lock::Kind::dials;
    const Prop style = library.prop(lock.table.text("style", dials ? "dial-drum" : "button-round"),
                                    lock.palette, lock.table);
    const Matrix place = Matrix::fitting(style.body, faceBox);
    const Anchor* window = style.anchor("face");
    // Without a "face" anchor the sign takes the middle 60% of the control.
    const Matrix toFace =
        Matrix::fitting(faceBox, window ? place(window->box) : scaledAboutCentre(faceBox, 0.6));
    const Palette onStyle =
        window && !window->ink.empty() ? lock.palette.with("ink", window->ink) : lock.palette;
    // Plain controls still get one empty drawing per pick, so that the loop below makes a control
    // for each.
    const std::vector<Drawing> faces = lock.faceSet.empty()
                                           ? std::vector<Drawing>(lock.pick.size())
                                           : lock.faces(lock.faceSet, onStyle, library, lock.table);
    if (!lock.faceSet.empty()) lock.faceSize = toFace.a * sharedSignSize(faces);
    // Both lists grow together, so a control and its pressed picture share an index: the value
    // less one on dials, the button less one on buttons.
    for (const Drawing& face : faces) {
        const Drawing control = style.closed().transformed(place).add(face, toFace);
        lock.controls.push_back(control);
        lock.pressed.push_back(control.transformed(Matrix::scaling(0.9)).add(halo({}, 52, "#ffe9a8", 0.75)));
    }
    lock.casing =
        lock.pad.drawPlate(lock.palette).add(lock.emblem, Matrix::fitting(faceBox, lock.emblemBox()));
}

}  // namespace

Pad Pad::of(int count, const Table& table) {
    const std::vector<int> places = table.has("places") ? table.integers("places") : upTo(count);
    // Sorting a copy brings the lowest cell first, the highest last and duplicates side by side,
    // while `places` keeps the order of the controls.
    std::vector<int> sorted = places;
    std::ranges::sort(sorted);
    if (std::ssize(places) != count || sorted.front() < 1 ||
        std::ranges::adjacent_find(sorted) != sorted.end())
        table.fail("places",
                   "give each of the " + std::to_string(count) + " a cell of its own, counted from 1");

    // The size of this box doesn't matter, as the result is rescaled by the width of its first
    // cell: one 250 wide gives a scale of 108 / 250 = 0.432. Only the centres are kept, each with
    // a fresh cell of 100 by 100.
    const Rect any{0, 0, 1000, 1000};
    const int cellCount = sorted.back();
    const std::vector<Rect> cells =
        table.flag("ring", false)
            ? ringCells(any, cellCount)
            : gridCells(any, cellCount, table.integer("columns", usualColumns(cellCount)));
    const Matrix toUnits = Matrix::scaling(cellPitch / cells.front().width);
    Pad pad;
    for (const int place : places)
        pad.cells.push_back(Rect::around(toUnits(cells[place - 1].centre()), 100, 100));
    // Goes over the whole layout, not just the places in use: two controls at places 1 and 3 still
    // get a plate that covers cell 2.
    for (const Rect& cell : cells)
        pad.plate = pad.plate.united(Rect::around(toUnits(cell.centre()), 100, 100));
    pad.plate = pad.plate.grown(plateMargin);
    return pad;
}

Drawing Pad::drawPlate(const Palette& palette) const {
    Drawing all = bake::plate(plate, 16, palette.colour("metal"), 4);
    all.add(recess(plate.grown(-10), 10, tinted(palette.colour("metal"), -72), 2.5));
    const Rect corners = plate.grown(-7.5);
    for (const double x : {corners.x, corners.right()})
        for (const double y : {corners.y, corners.bottom()})
            all.add(rivet({x, y}, 4.5, palette.colour("metal")));
    return all;
}

// The emblem stands out above the plate, so the plate alone would be too small.
Rect Lock::box() const {
    return pad.plate.united(emblemBox());
}

// The centre lies 17.36 above the plate's upper edge, so the emblem reaches 13.64 down into the
// plate, less than the margin of 17 that `Pad::of` leaves above the cells.
Rect Lock::emblemBox() const {
    return Rect::around({pad.plate.centre().x, pad.plate.y - emblemSize * 0.28}, emblemSize, emblemSize);
}

Drawing Lock::still(bool solved) const {
    Drawing all = casing;
    for (std::size_t index = 0; index < pad.cells.size(); ++index) {
        // Answers count from 1 and controls from 0, so a solved dial with answer 3 shows
        // `controls[2]`. Buttons look the same solved or not, and a keyboard has no cells, which
        // leaves just its casing.
        const std::size_t value = solved && kind == Kind::dials ? answer[index] - 1 : 0;
        all.add(controls[kind == Kind::dials ? value : index], Matrix::fitting(faceBox, pad.cells[index]));
    }
    return all;
}

std::vector<Drawing> Lock::faces(const std::string& set, const Palette& colours, Library& library,
                                 const Table& asker, int mostShown) const {
    const std::vector<Drawing> all = library.faces(set, colours, asker, mostShown);
    std::vector<Drawing> picked;
    // With a `pick` of 4, 2 the first value shows face 4 and the second face 2. Every set asked
    // for goes through the same `pick`, so a clue's signs line up with the lock's own.
    for (const int face : pick) {
        if (face < 1 || face > std::ssize(all))
            asker.fail("\"" + set + "\" has no face " + std::to_string(face));
        picked.push_back(all[face - 1]);
    }
    return picked;
}

Lock* Locks::add(const ClipPlan& clip, int stage, const Table& table, const Palette& palette, int level,
                 Library& library) {
    const ClipStage& rule = clip.stages[stage];
    if (!rule.is<DialLock>() && !rule.is<ButtonSequence>() && !rule.is<ClipMachine>()) return nullptr;
    Lock lock{.clip = clip.name, .stage = stage, .table = table, .palette = palette};

    // Comes after the test above, so that a stage that is no lock uses up no emblem.
    const Emblem emblem = takeEmblem(table, palette, level, library);
    lock.emblem = emblem.medallion;
    lock.emblemMark = emblem.mark;

    if (const auto* dials = rule.is<DialLock>()) {
        lock.answer = dials->answer;
        lock.pad = Pad::of(static_cast<int>(lock.answer.size()), table);
        chooseFaces(lock, std::ranges::max(lock.answer), library);
        drawControls(lock, library);
    } else if (const auto* buttons = rule.is<ButtonSequence>()) {
        // Must be set before the faces are chosen and drawn, as both steps branch on it; dials
        // rely on the default.
        lock.kind = Lock::Kind::buttons;
        lock.answer = buttons->order;
        lock.pad = Pad::of(buttons->buttons, table);
        chooseFaces(lock, buttons->buttons, library);
        drawControls(lock, library);
    } else {
        lock.kind = Lock::Kind::word;
        // Capital letters become numbers from 1: C, A, B give 3, 1, 2.
        for (const char letter : keyboardAnswer(*rule.is<ClipMachine>()->rules))
            lock.answer.push_back(letter - 'A' + 1);
        lock.faceSet = "letters";
        lock.pick = upTo('Z' - 'A' + 1);
        // Has to precede the casing, because `emblemBox` is measured from the plate.
        lock.pad.plate = keyboardBox;
        lock.casing =
            lock.emblem.transformed(Matrix::fitting(faceBox, scaledAboutCentre(lock.emblemBox(), 0.7)));
    }
    // One entry per place of the answer, each false until a clue shows it; `requireClues` looks
    // for those left.
    lock.told.resize(lock.answer.size());
    // The list never moves its elements, so this pointer and those from `of` stay good as more
    // locks are added.
    return &locks_.emplace_back(std::move(lock));
}

const Lock* Locks::at(const std::string& clip, int stage) const {
    for (const Lock* lock : of(clip))
        if (lock->stage == stage) return lock;
    return nullptr;
}

std::vector<const Lock*> Locks::of(const std::string& clip) const {
    std::vector<const Lock*> found;
    for (const Lock& lock : locks_)
        if (lock.clip == clip) found.push_back(&lock);
    return found;
}

// A clue counts stages from 1 and a lock from 0, so `stage` 2 finds the lock with stage 1. With 0
// or no `stage`, the clip's first lock to be added is meant.
Lock& Locks::namedBy(const Table& clue) {
    const int stage = clue.integer("stage", 0);
    for (Lock& lock : locks_)
        if (lock.clip == clue.text("for") && (stage == 0 || lock.stage == stage - 1)) return lock;
    clue.fail("for", "no clip \"" + clue.text("for") + "\" has dials, buttons or a keyboard");
}

Locks::Emblem Locks::takeEmblem(const Table& table, const Palette& palette, int level, Library& library) {
    // Consecutive locks take consecutive emblems, and each level starts somewhere else in the set. Each
    // emblem keeps the ink of its own that the set gives it.
    const std::vector<Drawing> emblems = library.faces("emblems", palette, table);
    // With 12 emblems, level 2 and one taken, this is 11 and the emblem is number 12; were that
    // taken, the search would wrap round to 1. It gives up after one full round, and the insertion
    // below then fails.
    const std::size_t next = emblemsTaken_.size() + 5 * static_cast<std::size_t>(level);
    int usual = static_cast<int>(next % emblems.size()) + 1;
    for (std::size_t tried = 0; tried < emblems.size() && emblemsTaken_.contains(usual); ++tried)
        usual = usual % static_cast<int>(emblems.size()) + 1;
    const int emblem = table.integer("emblem", usual);
    if (emblem < 1 || emblem > std::ssize(emblems)) table.fail("emblem", "there is no such emblem");
    if (!emblemsTaken_.insert(emblem).second)
        table.fail("another lock bears the same emblem; choose one with `emblem`");
    const Drawing& mark = emblems[emblem - 1];
    return {medallion(mark, palette), markScale(mark) * sharedSignSize({mark})};
}

// Stops at the first place no clue has shown, counted from 1: true, false, true reports place 2.
// It makes sense only once the clues have marked `told`.
void Locks::requireClues() const {
    for (const Lock& lock : locks_) {
        const auto untold = std::ranges::find(lock.told, false);
        if (untold == lock.told.end()) continue;
        lock.table.fail("no clue shows place " + std::to_string(untold - lock.told.begin() + 1) +
                        " of the answer of " + lock.clip);
    }
}

}  // namespace zandrel::bake
