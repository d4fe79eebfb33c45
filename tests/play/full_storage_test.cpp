#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>

#include "shell/profile.h"
#include "tests/play/outcome.h"
#include "tests/support/temporary_folder.h"
#include "tools/play/failure.h"
#include "tools/play/script_runner.h"
#include "tools/play/walkthrough.h"

namespace zandrel::play {
namespace {

// While it lives, no file of this process can take a byte.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit none{0, usual_.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &usual_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual_{};
};

TEST(FullStorage, TheGamePlaysOnAndTheOldFilesSurvive) {
    const TemporaryFolder folder;
    Device device({.packages = ZANDREL_PACKAGES_DIR, .storage = folder.path()});
    Hand hand(device);
    ScriptRunner runner(hand);
    const auto run = [&](std::initializer_list<const char*> lines) {
        for (const char* line : lines) runner.runLine(line);
    };
    run({"level 1", "visit zoom1", "tap zm1_mc", "tap zm1_mc.obj1", "visit zoom2"});
    const std::string profile = folder.read(profileFile);
    const std::string level = folder.read("Tolvar1.config");
    {
        const FullDisk full;
        run({"restart", "tap zm2_mc", "drag 1 zm2_mc", "tap zm2_mc.obj2", "visit zoom3", "expect items 2"});
    }
    EXPECT_EQ(folder.read(profileFile), profile);
    EXPECT_EQ(folder.read("Tolvar1.config"), level);
    run({"restart", "expect view zoom2", "expect items 1"});
}

namespace fs = std::filesystem;

std::optional<Record> savedIn(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return recordIn(std::string(std::istreambuf_iterator<char>(stream), {}));
}

void check(bool holds, const std::string& message) {
    if (!holds) throw Failure(message);
}

// Where there is room for the level's save, under 1 kB, but not for the profile, 9 kB.
struct ShortOfRoom {
    std::function<void()> take;
    std::function<void()> giveBack;
};

// In a child process: level 1 is finished where the profile cannot be written, then finished again once it
// can.
[[noreturn]] void finishTwice(const fs::path& folder, const ShortOfRoom& room) {
    exitWithOutcome([&] {
        std::vector<std::string> moves;
        for (const std::string& line : walkthroughMoves(1)) {
            if (!line.empty() && !line.starts_with('#')) moves.push_back(line);
        }
        check(moves.size() > 2 && moves.back() == "expect view cong", "expected a walkthrough to the end");
        const std::string lastMove = moves[moves.size() - 2];
        moves.resize(moves.size() - 2);

        Device device({.packages = ZANDREL_PACKAGES_DIR, .storage = folder});
        Hand hand(device);
        ScriptRunner runner(hand);
        runner.runLine("level 1");
        for (const std::string& move : moves) runner.runLine(move);
        const auto profile = savedIn(folder / profileFile);
        room.take();
        runner.runLine(lastMove);
        runner.runLine("expect view cong");
        check(savedIn(folder / profileFile) == profile, "expected the profile as it was, found it changed");
        const auto level = savedIn(folder / "Tolvar1.config");
        check(level && level->has("saved"), "expected the game still saved, found it gone");

        room.giveBack();
        runner.runLine("restart");
        runner.runLine(lastMove);
        runner.runLine("expect view cong");
        const auto paid = savedIn(folder / profileFile);
        check(paid && paid->get("Level1completeddonebol").toBool() && paid->get("tcoin").toInt() > 100,
              "expected the profile to hold the completion and its reward, found it without");
        check(savedIn(folder / "Tolvar1.config") == Record{}, "expected the game's save emptied");
    });
}

TEST(FullStorage, ALevelsEndWithoutRoomForTheProfileKeepsTheGameToBeFinishedAgain) {
    const TemporaryFolder folder;
    const ShortOfRoom sizeLimit{.take =
                                    [] {
                                        constexpr rlimit levelButNoProfile{4096, RLIM_INFINITY};
                                        std::signal(SIGXFSZ, SIG_IGN);
                                        ::setrlimit(RLIMIT_FSIZE, &levelButNoProfile);
                                    },
                                .giveBack =
                                    [] {
                                        constexpr rlimit none{RLIM_INFINITY, RLIM_INFINITY};
                                        ::setrlimit(RLIMIT_FSIZE, &none);
                                    }};
    EXPECT_EXIT(finishTwice(folder.path(), sizeLimit), testing::ExitedWithCode(0), "");
}

// A file system of its own in memory, of 256 kB, that no folder shows: nothing outside this process and its
// children can see it, and it goes with the last of them. Nothing if the system refuses it, with the reason.
class SmallDisk {
public:
    SmallDisk() {
        const int context = ::fsopen("tmpfs", FSOPEN_CLOEXEC);
        if (context < 0) {
            refusal_ = std::strerror(errno);
            return;
        }
        if (::fsconfig(context, FSCONFIG_SET_STRING, "size", "256k", 0) != 0 ||
            ::fsconfig(context, FSCONFIG_CMD_CREATE, nullptr, nullptr, 0) != 0 ||
            (root_ = ::fsmount(context, FSMOUNT_CLOEXEC, 0)) < 0) {
            refusal_ = std::strerror(errno);
        }
        ::close(context);
    }
    ~SmallDisk() {
        if (root_ >= 0) ::close(root_);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty once the file system is there.
    const std::string& refusal() const { return refusal_; }
    // Makes it the working folder of this process, which is then called ".".
    bool enter() const { return ::fchdir(root_) == 0; }

private:
    int root_ = -1;
    std::string refusal_;
};

// Continuous integration runs as root with the right to mount, so there a refusal is a fault of its own.
bool mustRun() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

// On a file system of 256 kB, filled to leave 6 kB. The space of the previous copy of the profile would be
// enough for the next, so the folder is as a game that kept no previous copies left it.
TEST(FullStorage, ALevelsEndOnANearlyFullDiskKeepsTheGameToBeFinishedAgain) {
    const SmallDisk disk;
    if (!disk.refusal().empty()) {
        const std::string reason = "cannot mount a file system of its own: " + disk.refusal();
        if (mustRun()) FAIL() << reason;
        GTEST_SKIP() << reason;
    }
    const fs::path folder = ".";
    const fs::path filler = folder / "filler";
    const ShortOfRoom nearlyFull{
        .take =
            [&] {
                for (const auto& entry : fs::directory_iterator(folder)) {
                    if (entry.path().extension() == ".previous") fs::remove(entry.path());
                }
                struct statvfs space {};
                ::statvfs(folder.c_str(), &space);
                const auto left = static_cast<std::streamsize>(space.f_bavail * space.f_frsize);
                std::ofstream(filler) << std::string(static_cast<std::size_t>(left - 6 * 1024), 'x');
            },
        .giveBack = [&] { fs::remove(filler); }};
    const auto onItsOwnDisk = [&] {
        if (!disk.enter()) {
            std::cerr << "cannot enter the file system: " << std::strerror(errno) << '\n';
            ::_exit(2);
        }
        finishTwice(folder, nearlyFull);
    };
    EXPECT_EXIT(onItsOwnDisk(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zandrel::play
