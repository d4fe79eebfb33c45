#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "shell/profile.h"
#include "tests/support/temporary_folder.h"
#include "tools/play/script_runner.h"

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

}  // namespace
}  // namespace zandrel::play
