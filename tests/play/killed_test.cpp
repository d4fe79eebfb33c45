#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/posix/file_storage.h"
#include "shell/profile.h"
#include "tests/play/outcome.h"
#include "tests/support/temporary_folder.h"
#include "tools/play/script_runner.h"
#include "tools/play/walkthrough.h"

namespace zandrel::play {
namespace {

// The game is killed at random while it plays level 1 over and over, saving at nearly every tap; whatever
// moment the kill falls on, the profile and the level's file must each hold a whole record, and the game must
// start from them. test-storage hammers the writes themselves; this proves that the game uses them.
// For the long form: test-play --gtest_filter='*Killed*' --gtest_repeat=100
TEST(Killed, TheGameLeavesWholeFilesWheneverItDies) {
    const TemporaryFolder folder;
    const Folders folders{.packages = ZANDREL_PACKAGES_DIR, .storage = folder.path()};
    std::mt19937 random(std::random_device{}());

    for (int kill = 0; kill < 10; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Nothing of the game exists before the fork, so no thread of it is lost there.
            Device device(folders);
            Hand hand(device);
            ScriptRunner runner(hand);
            for (;;) runner.runFile(walkthroughFile(1));
        }
        if (kill == 0) {
            // A loaded machine can take longer than the whole window to start the game; the first kill waits
            // for the first profile, so that every later one has an old file to keep.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!std::filesystem::exists(folder.path() / profileFile) &&
                   std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 400));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself, with " << status;

        // Read past the storage, which would put a previous copy in the place of a broken file.
        for (const std::string_view name : {profileFile, std::string_view("Tolvar1.config")}) {
            for (const std::string& file : {std::string(name), std::string(name) + ".previous"}) {
                if (!std::filesystem::exists(folder.path() / file)) continue;
                const std::string content = folder.read(file);
                EXPECT_TRUE(
                    decodeRecord({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()}))
                    << file << " after kill " << kill;
            }
        }
    }
    ASSERT_TRUE(std::filesystem::exists(folder.path() / profileFile));

    Device device(folders);
    Hand hand(device);
    ScriptRunner runner(hand);
    runner.runLine("start");
    EXPECT_TRUE(FileStorage(folder.path()).read(profileFile));
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("unreadable")));
}

}  // namespace
}  // namespace zandrel::play
