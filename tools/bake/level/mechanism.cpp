#include "tools/bake/level/mechanism.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/bake/boards/boards.h"
#include "tools/bake/core/raster.h"
#include "tools/bake/kit/grid.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

// How large a pad's 100-unit cell is on the stage, in hundredths.
constexpr double smallestCell = (plan::fingerSize + 2) / 100;
constexpr double comfortableCell = 0.56;
constexpr double largestCell = 0.9;
constexpr double largestSocket = 0.29;  // in the room
constexpr double recessMargin = 0.05;   // round the item that fills a socket, of its cell
// An empty socket's floor lies plainly deeper than the plate round it, whatever the metal, and the item's
// picture on it is a ghost in greys, as cast in a mould: plain enough to tell which item fits, and without
// the item's colours, which made a gem's socket look filled already.
// A floor only a little darker than a mid-tone gold or brass plate read as a flat inlay or a button, so the
// floor is at most half as bright as the plate, and a dark shade of the plate's own hue, never black: on a
// plate that is dark already it stops at a shade that still shows the ghost.
constexpr double recessFloor = 0.42;   // the floor's brightness against the plate's, at most
constexpr double darkestFloor = 0.1;   // and at least this bright, on a scale of 0 (black) to 1 (white)
constexpr double mouldImprint = 0.34;  // the opacity of the item's picture on the floor
constexpr double lipLight = 48;        // the lip's lower edge, towards white
constexpr double lipShadow = -58;      // its upper edge, towards black
constexpr int lipSteps = 16;
constexpr Point light{0.45, 0.89};  // the way the light falls, from the upper left
constexpr double readableFastening = 56;
constexpr double toolSize = 140;
constexpr double badgeGap = 3;  // between a badge and the emblem beneath it, on the stage

// How bright a colour looks, from 0 (black) to 1 (white), as its channels are weighted by the eye.
double brightness(const std::string& colour) {
    const auto channel = [&](std::size_t at) { return std::stoi(colour.substr(at, 2), nullptr, 16) / 255.0; };
    return 0.2126 * channel(1) + 0.7152 * channel(3) + 0.0722 * channel(5);
}

// The plate's colour darkened towards black until the floor is at most `recessFloor` as bright, keeping its
// hue, but never under `darkestFloor`, unless the plate itself is darker than that.
std::string floorUnder(const std::string& surface) {
    const double plate = brightness(surface);
    if (plate <= 0) return surface;
    const double share = std::min(std::max(recessFloor, darkestFloor / plate), 1.0);
    return tinted(surface, -100 * (1 - share));
}

bool isKeyboard(const Lock* lock) {
    return lock && lock->kind == Lock::Kind::word;
}

// How a tool moves. Its working end, at the upper right of its picture, is at `tip`.
Motion toolMotion(const std::string& use, Point tip, const Rect& box) {
    if (use == "strike") return {.from = {.rotation = -55}, .pivot = {box.x, box.bottom()}};
    if (use == "snip")
        return {.from = {.x = -box.width / 3, .y = box.height / 3}, .to = {.rotation = 12}, .pivot = tip};
    return {.to = {.rotation = use == "pry" ? -35.0 : 60.0}, .pivot = tip};
}

// The colour that an item shows most of, its highlights and shading evened out: a gold key's gold.
std::string bodyColour(const Prop& item) {
    const Bitmap bitmap = render(item.closed(), item.body, 40 / std::max(item.body.width, item.body.height));
    std::array<double, 3> sum{};
    double count = 0;
    for (const std::uint32_t pixel : bitmap.pixels) {
        if ((pixel >> 24) < 250) continue;
        for (int channel = 0; channel < 3; ++channel) sum[channel] += (pixel >> (16 - 8 * channel)) & 0xff;
        ++count;
    }
    if (count == 0) return "#b8c0c8";
    return hexColour(static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
                     static_cast<int>(sum[2] / count));
}

}  // namespace

Drawing emptySockets(const Pad& pad, const std::vector<const ItemArt*>& items, const Palette& palette,
                     Library& library, const Table& table) {
    Drawing board = pad.drawPlate(palette);
    const std::string surface = tinted(palette.colour("metal"), -18);
    board.add(plate(pad.plate.grown(-13), 8, surface, 1.5));
    for (std::size_t index = 0; const ItemArt* item : items) {
        const Rect cell = scaledAboutCentre(pad.cells[index++], 0.86);
        const Matrix place = Matrix::fitting(item->prop.body, cell);
        const auto shape = [&](const std::string& colour) {
            return library.silhouette(item->name, colour, table);
        };
        // The recess is a little wider than its item, by an even margin all round, so that its floor shows
        // round the item once it is set, whatever the colours of both, and round a thin item as plainly as
        // round a broad one; before, the item's own picture shows faintly on the floor, as in a mould, so
        // that the player sees which item goes there and does not take the mould for the item.
        const double margin = cell.width * recessMargin;
        // A lip of even width all round, in the shade of the light from above: its upper edge falls into the
        // recess's shadow and its lower edge catches the light, as the lock panel's own recess does.
        // The copies that face the light or turn from it most are laid last, so that where two overlap the
        // lip shows the stronger of their shades.
        const double width = cell.width * 0.03;
        std::vector<std::pair<double, Point>> ways;
        for (int step = 0; step < lipSteps; ++step) {
            const double angle = step * 2 * std::numbers::pi / lipSteps;
            const Point way{std::cos(angle), std::sin(angle)};
            ways.emplace_back(way.x * light.x + way.y * light.y, way);
        }
        std::ranges::sort(ways, {}, [](const auto& each) { return std::abs(each.first); });
        for (const auto& [lit, way] : ways) {
            const std::string colour = tinted(surface, lit >= 0 ? lipLight * lit : lipShadow * -lit);
            board.add(shape(colour), Matrix::translation(way * (margin + width)) * place);
        }
        const std::string floor = floorUnder(surface);
        for (const auto& [lit, way] : ways)
            board.add(shape(floor), Matrix::translation(way * margin) * place);
        board.add(shape(floor), place);
        board.add(library.greyed(item->name, Palette{}.with(item->source), table), place, mouldImprint);
    }
    return board;
}

std::string usualFastening(const ItemArt& item) {
    return item.prop.says("fits") ? item.prop.attribute("fits") : "socket";
}

std::string fasteningAnchor(const Prop& fastening, const Prop& bearer) {
    return fastening.attribute("on") == "cover" && bearer.anchor("cover") ? "cover" : "lock";
}

Mechanism::Mechanism(const ClipPlan& clip, int stage, Table table, const Prop& bearer, bool opensBearer,
                     const Palette& palette, Workshop& workshop)
    : stage_(clip.stages[stage]),
      table_(std::move(table)),
      palette_(palette),
      workshop_(workshop),
      lock_(workshop.locks.at(clip.name, stage)) {
    if (lock_) {
        natural_ = lock_->box();
        badge_ = badgeFor(*lock_, workshop.locks.of(clip.name), workshop.package);
    } else if (const auto* several = stage_.is<MultiDropRule>()) {
        sockets_ = Pad::of(static_cast<int>(several->slots.size()), table_);
    } else {
        chooseFastening(bearer, opensBearer);
    }
    if (sockets_) natural_ = sockets_->plate;
    if (fastening_) natural_ = fastening_->body;
    if (fastening_) anchor_ = fasteningAnchor(*fastening_, bearer);
    anchor_ = table_.text("on", anchor_);
}

void Mechanism::chooseFastening(const Prop& bearer, bool opensBearer) {
    std::string usual = "none";
    Palette colours = palette_;
    if (const auto* drop = stage_.is<DropRule>(); drop && !bearer.says("wants")) {
        const ItemArt& item = workshop_.items.at(drop->item);
        usual = usualFastening(item);
        // A key finds a keyhole of its own metal, so that two keyholes for two keys do not look alike, and
        // once set it shows its own bow in it.
        colours = colours.with(item.source);
        const std::string metal = bodyColour(item.prop);
        if (usual == "keyhole") colours = colours.with("metal", metal);
        colours = colours.with("key", metal);
    }
    if (stage_.is<ClickMover>() && !opensBearer && !bearer.says("wants")) usual = "bolt";

    const std::string name = table_.text("lock", usual);
    if (name == "socket" && stage_.is<DropRule>())
        sockets_ = Pad::of(1, table_);
    else if (name != "none")
        fastening_ = workshop_.library.prop(name, colours, table_);
}

void Mechanism::fit(const Rect& anchorBox, double scale) {
    place_ = fastening_ ? fastening_->into(anchorBox) : Matrix::fitting(natural_, anchorBox);
    // A keyhole or a socket is the same size on a door as on a drawer.
    const double largest = (sockets_ ? largestSocket : 1.15) * scale;
    const bool keepsItsSize = sockets_ || (fastening_ && !fastening_->says("stretch"));
    if (keepsItsSize && !table_.has("box") && place_.a > largest)
        place_ = Matrix::fitting(natural_, scaledAboutCentre(box(), largest / place_.a));
}

Demand Mechanism::demand() const {
    if (isKeyboard(lock_)) return {box(), 1.1 / place_.a};
    if (lock_ || sockets_) return {box(), std::max(comfortableCell, padSigns().zoomToRead()) / place_.a};
    return {box(), fastening_ ? readableFastening / std::max(box().width, box().height) : 1};
}

void Mechanism::suit(double zoom) {
    zoom_ = zoom;
    if (!lock_ && !sockets_) return;
    const double onStage = place_.a * zoom;
    // Large enough for a finger, and for an eye to tell its faces and emblem apart.
    const double legible = lock_ ? padSigns().zoomToRead() : 0;
    const double suited = isKeyboard(lock_)
                              ? std::max(onStage, 1.0)
                              : std::max(std::clamp(onStage, smallestCell, largestCell), legible);
    place_ = Matrix::fitting(natural_, scaledAboutCentre(box(), suited / onStage));
}

SignSizes Mechanism::padSigns() const {
    SignSizes signs;
    if (!lock_ || isKeyboard(lock_)) return signs;
    if (lock_->faceSize > 0) signs.note("faces", lock_->faceSize, std::ssize(lock_->pad.cells));
    // On a dense pad all is dense, the emblem too.
    signs.note("emblem", lock_->emblemMark * lock_->emblemBox().width / faceBox.width,
               std::ssize(lock_->pad.cells));
    return signs;
}

SignSizes Mechanism::signs() const {
    SignSizes signs = padSigns().scaled(place_.a);
    if (badge_) signs.note("badge's signs", badge_->sign / zoom_, badge_->signs);
    return signs;
}

std::vector<Rect> Mechanism::targets() const {
    if (isKeyboard(lock_)) return {place_(keyboardBox)};
    std::vector<Rect> cells;
    if (lock_)
        for (const Rect& cell : lock_->pad.cells) cells.push_back(place_(cell));
    return cells;
}

std::vector<Rect> Mechanism::readAreas() const {
    if (isKeyboard(lock_)) return {place_(keyboardDisplay), place_(keyboardKeys)};
    return targets();
}

std::string Mechanism::targetsName() const {
    if (!lock_) return "the lock";
    if (isKeyboard(lock_)) return "the keyboard";
    return lock_->kind == Lock::Kind::dials ? "the lock's dials" : "the lock's buttons";
}

bool Mechanism::growsForAFinger() const {
    return sockets_ || (lock_ && !isKeyboard(lock_));
}

std::string Mechanism::padName() const {
    return sockets_ ? "the socket plate" : targetsName();
}

std::optional<Rect> Mechanism::lamps() const {
    if (!lock_ || lock_->kind != Lock::Kind::buttons) return std::nullopt;
    return badge();
}

std::optional<Rect> Mechanism::badge() const {
    if (!badge_) return std::nullopt;
    return badgePlaces().at(badgePlace_);
}

// Just above the emblem, or at its side where that would hide what the lock gives, and as large at any
// enlargement.
std::vector<Rect> Mechanism::badgePlaces() const {
    if (!badge_) return {};
    const Rect emblem = place_(lock_->emblemBox());
    const double width = badge_->bounds.width / zoom_;
    const double height = badge_->bounds.height / zoom_;
    const double gap = badgeGap / zoom_;
    // Beside it, no lower than where it clears the controls beneath.
    double level = emblem.centre().y;
    for (const Rect& target : targets()) level = std::min(level, target.y - 2 * gap - height / 2);
    return {Rect::around({emblem.centre().x, emblem.y - gap - height / 2}, width, height),
            Rect::around({emblem.x - gap - width / 2, level}, width, height),
            Rect::around({emblem.right() + gap + width / 2, level}, width, height)};
}

Figures Mechanism::figures() const {
    if (lock_) return lockFigures();
    if (sockets_) return socketFigures();
    return fastening_ ? fasteningFigures() : Figures{};
}

Figure Mechanism::moving(Motion motion, Window window, Figures members) const {
    motion.window = motion.window.within(window);
    return {Moving{motion, stage_.from, stage_.to, std::move(members)}};
}

Figures Mechanism::fasteningFigures() const {
    // A tool gets there first.
    const Window window = stage_.is<DropRule>() ? Window{0.3, 1}.within(undoing) : undoing;
    Figures figures;
    for (const Prop::Part& part : fastening_->parts) {
        Drawing drawing;
        for (const auto& layer : part.layers)
            if (const auto* paint = std::get_if<Drawing>(&layer)) drawing.add(*paint, place_);
        figures.push_back(part.motion ? moving(part.motion->under(place_), window, {{drawing}})
                                      : Figure{drawing});
    }
    return figures;
}

bool Mechanism::keepsWhatIsSet() const {
    const auto* drop = stage_.is<DropRule>();
    return sockets_ && !(drop && drop->kept);
}

std::vector<int> Mechanism::socketItems() const {
    if (const auto* drop = stage_.is<DropRule>()) return {drop->item};
    std::vector<int> items;
    for (const MultiDropRule::Slot& slot : stage_.is<MultiDropRule>()->slots)
        items.push_back(slot.items.front());
    return items;
}

Figures Mechanism::socketFigures() const {
    std::vector<const ItemArt*> items;
    for (const int number : socketItems()) items.push_back(&workshop_.items.at(number));
    const Drawing board = emptySockets(*sockets_, items, palette_, workshop_.library, table_);
    Figures filled;
    for (std::size_t index = 0; const ItemArt* each : items) {
        const ItemArt& item = *each;
        const Rect cell = scaledAboutCentre(sockets_->cells[index++], 0.86);
        const Matrix place = Matrix::fitting(item.prop.body, cell);

        const Drawing inPlace = item.prop.closed().transformed(place_ * place);
        const auto* drop = stage_.is<DropRule>();
        if (!drop) {
            filled.push_back({Token{"i" + std::to_string(index), inPlace}});
            continue;
        }
        const Motion arrives{.from = {.scaleX = 1.5, .scaleY = 1.5, .alpha = 0},
                             .pivot = place_(cell.centre())};
        filled.push_back(moving(arrives, Window{0, 0.7}.within(undoing), {{inPlace}}));
        if (drop->kept) filled.back() = moving({.to = {.alpha = 0}}, {0.5, 0.7}, {filled.back()});
    }
    filled.insert(filled.begin(), {board.transformed(place_)});
    return filled;
}

Figures Mechanism::lockFigures() const {
    // Once a lock is open it is only a picture, so that nothing of it can lie in the way of the reward.
    const int lastLiveFrame = stage_.to - 1;
    const auto live = [&](auto body) {
        return Figure{std::move(body), Figure::Seen::upClose, 1, lastLiveFrame};
    };
    const auto withStills = [&](Figures figures, const Drawing& before, const Drawing& after) {
        figures.push_back({before.transformed(place_), Figure::Seen::fromAfar, 1, lastLiveFrame});
        figures.push_back({after.transformed(place_), Figure::Seen::always, stage_.to});
        return figures;
    };
    if (isKeyboard(lock_)) {
        KeyboardArt keyboard = drawKeyboard(palette_, place_.a * zoom_, workshop_.package);
        keyboard.still.add(lock_->casing);
        return withStills({live(keyboard.casing.add(lock_->casing).transformed(place_)),
                           live(Prebuilt{keyboard.controls, place_})},
                          keyboard.still, keyboard.still);
    }
    Figures figures{live(lock_->casing.transformed(place_))};
    for (std::size_t index = 0; index < lock_->pad.cells.size(); ++index) {
        Control control{"q" + std::to_string(index + 1), lock_->controls, place_(lock_->pad.cells[index])};
        // A dial's last frame is never shown: reaching it means starting over.
        if (lock_->kind == Lock::Kind::dials)
            control.frames.emplace_back();
        else
            control.frames = {lock_->controls[index], lock_->pressed[index]};
        figures.push_back(live(std::move(control)));
    }
    return withStills(std::move(figures), lock_->still(false), lock_->still(true));
}

Figures Mechanism::badgeFigures() const {
    const std::optional<Rect> box = badge();
    if (!box) return {};
    const Matrix place = Matrix::translation(box->centre()) * Matrix::scaling(1 / zoom_);
    return {{Prebuilt{{badge_->placement}, place}, Figure::Seen::upClose}};
}

Figures Mechanism::toolAtWork() const {
    const auto* drop = stage_.is<DropRule>();
    if (!drop || sockets_) return {};
    const Prop& tool = workshop_.items.at(drop->item).prop;
    if (!tool.says("use")) return {};
    const double size = toolSize / zoom_;
    const Point tip = box().centre();
    const Rect toolBox = Rect::around(tip + Point{-0.32, 0.32} * size, size, size);
    Figure figure = moving(toolMotion(tool.attribute("use"), tip, toolBox), Window{0.1, 0.7}.within(undoing),
                           {{tool.drawnIn(toolBox)}});
    figure = moving({.from = {.alpha = 0}}, Window{0, 0.2}.within(undoing), {figure});
    figure = moving({.to = {.alpha = 0}}, Window{0.8, 1}.within(undoing), {figure});
    figure.seen = Figure::Seen::upClose;
    return {figure};
}

}  // namespace zandrel::bake
