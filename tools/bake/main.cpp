// zandrel-bake: turns the sources in art/ and levels/ into the packages that the game loads.
#include <CLI/CLI.hpp>
#include <iostream>

#include "levels/levels.h"
#include "platform/packages/package.h"
#include "tools/bake/core/files.h"
#include "tools/bake/core/package_builder.h"
#include "tools/bake/core/source.h"
#include "tools/bake/interface/main_package.h"
#include "tools/bake/level/bake_level.h"
#include "tools/bake/sound/sounds.h"

namespace zandrel::bake {
namespace {

// One set serves all the commands. The parser in run() fills it, and each command leaves the
// fields it has no use for at their defaults. An empty `depfile` means that none is wanted.
struct Options {
    std::filesystem::path source = ".";
    std::filesystem::path out;
    std::filesystem::path cache;
    std::filesystem::path depfile;
    int level = 0;
    std::vector<std::filesystem::path> packages;
};

void writeText(const std::filesystem::path& file, const std::string& text) {
    writeFile(file, Bytes(text.begin(), text.end()));
}

std::string escapedForMake(const std::filesystem::path& file) {
    std::string escaped;
    for (const char letter : std::filesystem::absolute(file).lexically_normal().string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        if (letter == '$') escaped += '$';
        escaped += letter;
    }
    return escaped;
}

// `fill` has to read its sources through the Sources it is given, because the depfile names the
// files recorded there. The package is written before the depfile: if filling or writing throws,
// an older depfile stays as it was.
void bakePackage(const Options& options, const std::function<void(PackageBuilder&, Sources&)>& fill) {
    Sources sources;
    PackageBuilder package;
    fill(package, sources);
    package.write(options.out, options.cache);
    if (options.depfile.empty()) return;
    std::string rule = escapedForMake(options.out) + ":";
    // The backslash before each line break carries the rule on, so that a long list is still one
    // rule.
    for (const std::filesystem::path& file : sources.filesRead()) rule += " \\\n  " + escapedForMake(file);
    writeText(options.depfile, rule + "\n");
}

void bakeMainPackage(const Options& options) {
    bakePackage(options, [&](PackageBuilder& package, Sources& sources) {
        addMainPackage(package, sources, options.source / "art");
        addSounds(package, sources, options.source / "art");
    });
}

void bakeLevelPackage(const Options& options) {
    bakePackage(options, [&](PackageBuilder& package, Sources& sources) {
        bakeLevel(rulesOf(options.level), sources, options.source, package);
    });
}

void drawRooms(const Options& options) {
    previewRooms(rulesOf(options.level), options.source, options.out);
}

// Digest, two spaces, file name: the layout that sha256sum prints. The lines are gathered first,
// so an unreadable package throws before the output file is touched.
void writeDigests(const Options& options) {
    std::string lines;
    for (const std::filesystem::path& file : options.packages) {
        const std::optional<Bytes> content = readFile(file);
        if (!content) throw std::runtime_error("cannot read " + file.string());
        lines += digestOf(*content) + "  " + file.filename().string() + "\n";
    }
    writeText(options.out, lines);
}

int run(int argc, char** argv) {
    Options options;
    // Set before the parse, so that --cache can replace it.
    options.cache = std::filesystem::absolute(argv[0]).parent_path() / "bake-cache";

    CLI::App app{"Bakes Zandrel's art into packages.", "zandrel-bake"};
    app.require_subcommand(1);
    // The callback runs during the parse below, when this lambda has long returned. So it holds
    // `action` by value, and `options` by reference to see the parsed values.
    const auto command = [&](const char* name, const char* purpose, void (*action)(const Options&)) {
        CLI::App* added =
            app.add_subcommand(name, purpose)->callback([&options, action] { action(options); });
        added->add_option("--out", options.out, "The file to write")->required();
        return added;
    };
    CLI::App* mainPackage = command("main", "Bake the main package", bakeMainPackage);
    CLI::App* level = command("level", "Bake one level's package", bakeLevelPackage);
    level->add_option("number", options.level, "The level")->required();
    for (CLI::App* baking : {mainPackage, level}) {
        baking->add_option("--source", options.source, "The project's root folder")
            ->check(CLI::ExistingDirectory);
        baking->add_option("--cache", options.cache, "Where rendered pictures are kept between runs");
        baking->add_option("--depfile", options.depfile, "Where to list the files read, as a make rule");
    }
    // Not made with command(), which would demand --out: here the output is the second plain
    // argument, as in "rooms 3 rooms.png".
    CLI::App* rooms = app.add_subcommand("rooms", "Draw a level's rooms with their hotspots");
    rooms->callback([&] { drawRooms(options); });
    rooms->add_option("number", options.level, "The level")->required();
    rooms->add_option("picture", options.out, "The PNG file to write")->required();
    rooms->add_option("--source", options.source, "The project's root folder")->check(CLI::ExistingDirectory);
    command("digests", "List the SHA-256 digests of packages", writeDigests)
        ->add_option("packages", options.packages, "The packages")
        ->check(CLI::ExistingFile);

    // On a bad command line or --help this macro returns CLI11's own exit code from run(). What an
    // action throws for other reasons passes through it to main().
    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace
}  // namespace zandrel::bake

int main(int argc, char** argv) {
    try {
        return zandrel::bake::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
