/*
 * Turns the steps of a test into taps on the headless front, and plays the answers of the scripted
 * network and adverts into the shell. A tap looks for a point of the clip that a finger can hit
 * and throws if there is none. The helpers build on one another: start() makes a new shell,
 * toTitle() passes the first two screens, and toLevelSelect() and toGameplay() go on from there.
 * Answers and lifecycle events are handed over inside run(), as stage events.
 */
#include "tests/shell/fixture.h"

#include <stdexcept>

#include "app/installation.h"
#include "tools/bake/core/package_builder.h"

namespace zandrel {

void PlayerTest::tap(const Clip& clip) {
    const auto point = front.pointOn(clip);
    if (!point) throw std::runtime_error("cannot tap " + clip.name());
    front.tap(*point);
}

bool PlayerTest::reachable(std::string_view path) {
    return front.pointOn(root().child(path)).has_value();
}

// A clip that does not exist counts as not shown, so a test may ask about it without a check of
// its own.
bool PlayerTest::shows(std::string_view path) {
    const Clip* clip = root().find(path);
    return clip != nullptr && clip->showing();
}

// The record holds these keys and no others, which lets a test leave out keys on purpose.
void PlayerTest::writeProfile(Keys keys) {
    Record record;
    for (const auto& [key, value] : keys) record.set(key, value);
    front.storage().write(profileFile, record);
}

void PlayerTest::passStartScreen() {
    ASSERT_TRUE(front.settle());
    tap("LoaderBar._playbtn");
}

// Goes back to the first page and then forward until the button shows, so it works from whichever
// page is open.
void PlayerTest::tapLevel(int level) {
    const std::string button = "stagelevels.l" + std::to_string(level);
    while (shows("Lbtn")) tap("Lbtn");
    while (!shows(button)) tap("Rbtn");
    tap(button);
}

Bytes fakeLevelPackage(const std::string& timelineName) {
    bake::PackageBuilder builder;
    const auto holderOf = [&](const std::string& name, const std::string& symbol) {
        return builder.clip({.children = {{.name = name, .symbol = symbol}}});
    };
    const auto timeline = builder.clip({
        .frames = 3,
        .labels = {{"start", 1}, {"game", 2}, {"cong", 3}},
        .children =
            {{.name = "home", .symbol = builder.clip({.area = Rect{0, 0, 50, 50}})},
             {.name = "reward", .symbol = builder.textField({.box = {100, 0, 50, 20}})},
             {.name = "pauseMc", .symbol = builder.clip({.frames = 2}), .firstFrame = 2, .lastFrame = 2}},
    });
    // The nesting gives the path gamecontainer, then timelineName, then the timeline. Any name but
    // the default makes a sound package without the clip a level needs.
    builder.setRoot(holderOf("gamecontainer", holderOf(timelineName, timeline)));

    const TemporaryFolder folder;
    builder.write(folder.path() / "level.zip", folder.path() / "cache");
    const std::string content = folder.read("level.zip");
    return {content.begin(), content.end()};
}

ShellTest::ShellTest()
    : platform{front.stage(), front.sound(), front.storage(), network, front.links(), front.system()} {
    configuration.Gameserverurl = "server/";
    configuration.probeAddress = "probe";
    configuration.rewardedVideoUnit = "video";
    configuration.rewardedInterstitialUnit = "interstitial";
}

void ShellTest::start(Keys keys) {
    static const auto mainPackage = Installation(ZANDREL_PACKAGES_DIR).mainPackage();
    // The old shell goes before the profile is written, so nothing it does on its way out can
    // replace the new keys. Without keys the stored profile stays, which makes a second start() a
    // restart of the app.
    run([&] { shell.reset(); });
    if (keys.size() > 0) writeProfile(keys);
    LevelCatalogue levels{.assetFolder = "Asset/"};
    for (int number = 1; number <= 35; ++number) {
        levels.gameMcsrcArr[number] = [this](Platform&) { return std::make_unique<FakeLevel>(calls); };
        // The digest is taken here, so a test that wants another servedPackage has to set it
        // before start().
        levels.digests[packageName(number)] = digestOf(servedPackage);
    }
    run([&] {
        shell.emplace(platform, ShellSetup{configuration, mainPackage, levels, {service, service, service}});
    });
}

void ShellTest::toTitle(Keys keys) {
    start(keys);
    passStartScreen();
    tap("mcLang.close_btn");
}

void ShellTest::toLevelSelect(Keys keys) {
    toTitle(keys);
    tap("playbtn");
}

void ShellTest::toGameplay(Keys keys) {
    toLevelSelect(keys);
    tapLevel(1);
    deliver(servedPackage);
    run([&] { level().gameMc->gotoAndStop("game"); });
    calls.clear();
}

void ShellTest::deliver(const Bytes& package) {
    // Copies the shared pointer, so the call stays alive even if its handler starts another
    // download and the list grows.
    const auto download = network.downloads.back();
    ASSERT_FALSE(download->dropped);
    run([&] { download->events.onComplete(package); });
}

void ShellTest::send(LifecycleEvent event) {
    run([&] { shell->onLifecycle(event); });
}

void ShellTest::settleConsent() {
    // The shell must have asked by now: until then the stored function is empty, and calling it
    // throws std::bad_function_call.
    run([&] { service.updated(false); });
    service.log.clear();
}

void ShellTest::report(AdvertKind kind, AdvertEvent event) {
    run([&] { service.report(kind, event); });
}

}  // namespace zandrel
