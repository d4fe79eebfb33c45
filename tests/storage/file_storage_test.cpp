#include "platform/posix/file_storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <random>
#include <thread>

#include "platform/storage/amf.h"
#include "tests/support/temporary_folder.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

constexpr std::array files{"Zandrel-VESK–ver1.0.config", "Tolvar1.config"};
constexpr const char* profile = files[0];

// As large as a profile, and every member tells which save it belongs to.
Record save(int number) {
    Record record;
    for (int i = 0; i < 413; ++i) record.set("member" + std::to_string(i), number);
    return record;
}

class FileStorageTest : public testing::Test {
protected:
    std::ptrdiff_t fileCount() const { return std::distance(fs::directory_iterator(folder.path()), {}); }

    // Runs in a child process, whose limits and rights can be taken away for good.
    [[noreturn]] void exitWithOutcomeOfWrite() { ::_exit(storage.write(profile, save(2)) ? 0 : 7); }

    TemporaryFolder folder;
    FileStorage storage{folder.path()};
};

TEST_F(FileStorageTest, MakesItsFolderAndReplacesFiles) {
    FileStorage nested(folder.path() / "share" / "zandrel");
    EXPECT_FALSE(nested.read(profile));
    EXPECT_TRUE(nested.write(profile, save(1)));
    EXPECT_TRUE(nested.write(profile, {}));
    EXPECT_EQ(nested.read(profile), Record{});
    EXPECT_EQ(folder.read(std::string("share/zandrel/") + profile), "\x0a\x0b\x01\x01");
}

TEST_F(FileStorageTest, ReadsNothingFromWhatIsNoRecord) {
    folder.write("empty", "");
    folder.write("damaged", "\x0a\x0b\x01\x0btco");
    folder.write("folder/file", "");
    folder.write("oversized", "\x0a\x0b\x01\x01" + std::string(maxRecordBytes, ' '));
    for (const char* file : {"empty", "damaged", "folder", "oversized"})
        EXPECT_FALSE(storage.read(file)) << file;
}

TEST_F(FileStorageTest, TheOldFileSurvivesFullOrReadOnlyStorageAndAnUnreadableRecord) {
    ASSERT_TRUE(storage.write(profile, save(1)));

    const auto fillDisk = [] {
        const rlimit limit{100, 100};
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    EXPECT_EXIT((fillDisk(), exitWithOutcomeOfWrite()), testing::ExitedWithCode(7), "");

    const auto giveUpRoot = [] {
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 && ::setuid(nobody) != 0) ::_exit(1);
    };
    fs::permissions(folder.path(), fs::perms{0555});
    EXPECT_EXIT((giveUpRoot(), exitWithOutcomeOfWrite()), testing::ExitedWithCode(7), "");
    fs::permissions(folder.path(), fs::perms::owner_all);

    Record oversized;
    oversized.set("text", std::string(maxRecordBytes, 'x'));
    EXPECT_FALSE(storage.write(profile, oversized));

    EXPECT_EQ(storage.read(profile), save(1));
    EXPECT_EQ(fileCount(), 1);
}

// For the long form: test-storage --gtest_filter='*Killed*' --gtest_repeat=40
TEST_F(FileStorageTest, KilledWhileSavingLeavesWholeFiles) {
    const std::array saves{save(0), save(1), save(2)};
    for (const char* file : files) ASSERT_TRUE(storage.write(file, saves[0]));

    std::mt19937 random(std::random_device{}());
    for (int kill = 0; kill < 25; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        for (std::size_t turn = 0; child == 0; ++turn) {
            storage.write(files[turn % files.size()], saves[turn % saves.size()]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        for (const char* file : files) ASSERT_EQ(std::ranges::count(saves, storage.read(file)), 1) << file;
    }
    EXPECT_LE(fileCount(), 2 * std::ssize(files)) << "drafts pile up";
}

}  // namespace
}  // namespace zandrel
