/*
 * Turns a level's rules and scene file into its package, or into a contact sheet of its rooms.
 * Both go through withScene, which builds the library, palette, items and workshop in the order in
 * which they need each other, and lends them out for one call. Faults that need not stop the work
 * are gathered in the workshop and thrown together at the end. While baking, the package also
 * calls back into the workshop for its pictures, so the view being watched must be set before that
 * view is drawn.
 */
#include "tools/bake/level/bake_level.h"

#include <stdexcept>

#include "runtime/rules_lookup.h"
#include "tools/bake/core/raster.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/level/hotspots.h"
#include "tools/bake/level/views.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

constexpr std::uintmax_t largestPackage = 3'000'000;  // it is fetched at every entry into the level

// From now on, every picture is looked at for an answer that could be read in this view.
void watch(const std::string& view, Workshop& workshop) {
    // The view's name is copied into the callback, which outlives this call, while the workshop is
    // held by reference and so must outlive the watching.
    workshop.package.inspect([&workshop, view](const Drawing& picture, const Rect& crop) {
        workshop.answers.check(picture, crop, view, workshop.complaints);
    });
}

// The workshop that the package looks at goes before the package, whatever is thrown.
class StopWatching {
public:
    explicit StopWatching(PackageBuilder& package) : package_(package) {}
    StopWatching(const StopWatching&) = delete;
    StopWatching& operator=(const StopWatching&) = delete;
    // Runs during unwinding too, so the package is left without a callback into a workshop that is
    // gone.
    ~StopWatching() { package_.inspect(nullptr); }

private:
    PackageBuilder& package_;
};

// Reads a level's scene and hands it to `use`; the complaints of both are thrown afterwards.
template <class Use>
void withScene(const LevelRules& rules, Sources& sources, const std::filesystem::path& projectRoot,
               PackageBuilder& package, Use use) {
    // Level 3, for example, is read from levels/tolvar3/scene.toml.
    const std::filesystem::path folder = projectRoot / "levels" / ("tolvar" + std::to_string(rules.number));
    const Table file(sources.table(folder / "scene.toml"));
    const std::filesystem::path art = projectRoot / "art";
    Library library(sources, art, {folder / "props", art / "settings" / file.text("setting")});
    const Palette palette = Palette{}.with(file);
    Workshop workshop{rules, library, package, palette, readItems(file, rules, palette, library)};
    // The scene is a temporary and the workshop a local, so `use` must keep no reference to either
    // after it returns.
    use(Scene(file, workshop), workshop);
    // Reached when `use` returns normally; an exception from it goes out at once, without the
    // complaints gathered so far.
    if (!workshop.complaints.text().empty()) throw std::runtime_error(workshop.complaints.text());
}

}  // namespace

void bakeLevel(const LevelRules& rules, Sources& sources, const std::filesystem::path& projectRoot,
               PackageBuilder& package) {
    withScene(rules, sources, projectRoot, package, [&](const Scene& scene, Workshop& workshop) {
        package.limitSize(largestPackage);
        // Made inside the callback, so that it is destroyed before the workshop, which belongs to
        // withScene.
        const StopWatching stop{package};
        LevelArt level{.number = rules.number};
        const std::string title = scene.file().text("title", "main1");
        const ViewDef* titleRoom = findView(rules, title);
        // Checked before the title is drawn, so that a wrong name is reported against the scene
        // file's own entry.
        if (!titleRoom || titleRoom->kind != ViewDef::Kind::room)
            scene.file().fail("title", "the rules have no room \"" + title + "\"");
        watch(title, workshop);
        level.titleBackdrop = addBackdrop(stillOf(scene.placeOf(title)), package);
        for (const auto& [number, item] : workshop.items) {
            level.items[number] = item.icon();
            // The frame may be crossed by up to one unit on each side. An icon beyond that is a
            // complaint and not a failure, so the remaining items and views are still examined in
            // the same run.
            if (!plan::slotWindow.grown(1).contains(inkBounds(level.items[number])))
                workshop.complaints.add(scene.file(), "item " + std::to_string(number),
                                        "it crosses its slot's frame");
        }
        for (const ViewDef& view : rules.views) {
            watch(view.label, workshop);
            level.views.push_back(filmView(view, scene, workshop));
        }
        package.inspect(nullptr);  // what follows is no view's
        addLevelTimeline(package, level, sources, projectRoot / "art");
    });
}

void previewRooms(const LevelRules& rules, const std::filesystem::path& projectRoot,
                  const std::filesystem::path& png) {
    Sources sources;
    // Present because a workshop needs a package; its contents are dropped when the preview ends.
    PackageBuilder unused;
    withScene(rules, sources, projectRoot, unused, [&](const Scene& scene, Workshop& workshop) {
        constexpr double gutter = 8;
        Drawing sheet;
        Rect all;
        for (int index = 0; const ViewDef& view : rules.views) {
            if (view.kind != ViewDef::Kind::room) continue;
            Drawing room = stillOf(scene.placeOf(view.label));
            for (const Hotspot& hotspot : hotspotsOf(scene.placeOf(view.label), workshop.complaints)) {
                room.add(outline(hotspot.area, 0, "#6ff", 0.6, 0.6));
                // Drops the first four characters of the label, which must have at least that
                // many: substr throws on a shorter one.
                room.add(
                    lettering(hotspot.label.substr(4), {hotspot.area.x + 8, hotspot.area.y + 7}, 10, "#6ff"));
            }
            // Two rooms to a row: the third has index 2 and so goes to row 1, column 0. The row is
            // taken before `index++` below changes the index, and views that are not rooms do not
            // use up a cell.
            const int row = index / 2;
            const Matrix cell = Matrix::translation(
                {(index++ % 2) * (plan::scene.width + gutter), row * (plan::scene.height + gutter)});
            sheet.add(room, cell);
            all = all.united(cell(plan::scene));
        }
        // Written while still inside `use`, so the sheet is there to look at even when withScene
        // then throws the complaints.
        writePng(sheet, all, 1.25, png);
    });
}

}  // namespace zandrel::bake
