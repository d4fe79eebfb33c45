// A save that the game cannot use is kept whole under another name, and the game plays on from its previous
// good copy.
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "shell/profile.h"
#include "tests/play/outcome.h"
#include "tests/support/temporary_folder.h"
#include "tools/play/script_runner.h"
#include "tools/play/walkthrough.h"

namespace zandrel::play {
namespace {

namespace fs = std::filesystem;

// It serves as user and as group, and ownerOf() also returns it when stat fails, so a file that is
// missing can never pass for one of root's.
constexpr uid_t nobody = 65534;

std::string encoded(const Record& record) {
    const Bytes content = encodeRecord(record);
    return {content.begin(), content.end()};
}

uid_t ownerOf(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_uid : nobody;
}

// Every bit of one byte is turned over, so the result always differs from the input and keeps its
// length. The content must not be empty, since the middle of nothing is no byte to change.
std::string flipMiddleByte(std::string content) {
    content[content.size() / 2] ^= '\xff';
    return content;
}

// Runs in a child process.
[[noreturn]] void play(const Folders& folders, const std::vector<std::string>& lines) {
    exitWithOutcome([&] {
        // Everything is built inside the body, so a device that fails to start also ends the child
        // with 1. The three are destroyed when the body returns, before _exit, which runs no
        // destructors.
        Device device(folders);
        Hand hand(device);
        ScriptRunner runner(hand);
        for (const std::string& line : lines) runner.runLine(line);
    });
}

TEST(KeptSaves, AProfileThatCannotBeUsedIsKeptAndTheGamePlaysOnFromItsPreviousCopy) {
    const TemporaryFolder played;
    {
        // The device lives in this block alone, so it is gone before its files are read and copied
        // below.
        Device device({.packages = ZANDREL_PACKAGES_DIR, .storage = played.path()});
        Hand hand(device);
        ScriptRunner runner(hand);
        runner.runFile(walkthroughFile(1));
    }
    const std::string previousFile = std::string(profileFile) + ".previous";
    const Record previous = recordIn(played.read(previousFile)).value();
    // The previous copy must already hold progress, or a game resumed from it could not be told
    // from a new one.
    ASSERT_TRUE(previous.get("Level1completeddonebol").toBool());
    const std::string coins = std::to_string(previous.get("tcoin").toInt());
    ASSERT_NE(coins, "100");

    // The game can run as nobody only on packages that nobody may read.
    const TemporaryFolder packages;
    fs::copy(fs::path(ZANDREL_PACKAGES_DIR) / "Asset", packages.path() / "Asset");
    fs::permissions(packages.path(), fs::perms{0755});

    const std::string whole = played.read(profileFile);
    // This record decodes without trouble and lacks one key, so it reaches a check on what the
    // profile holds, where the damaged byte already fails in decoding.
    Record withoutBalance;
    for (const std::string& key : recordIn(whole)->keys()) {
        if (key != "tcoin") withoutBalance.set(key, recordIn(whole)->get(key));
    }
    const struct {
        const char* fault;
        std::string content;
        bool lockedOut;  // the game's user may not open it
    } cases[]{{"a damaged byte", flipMiddleByte(whole), false},
              {"no balance", encoded(withoutBalance), false},
              {"another owner", whole, true}};
    // Root reads whatever the rights say, so it hands the folder to nobody, keeps the profile and plays as
    // nobody, as after a run with sudo.
    const bool root = ::geteuid() == 0;
    for (const auto& [fault, content, lockedOut] : cases) {
        const TemporaryFolder folder;
        // Each case starts from its own copy of the played folder, so the names of kept files
        // count from 1 every time.
        fs::copy(played.path(), folder.path());
        const fs::path file = folder.path() / profileFile;
        // The temporary stream closes at the end of the statement, so the content is on file
        // before anything reads it or changes its rights.
        std::ofstream(file, std::ios::binary) << content;
        if (!lockedOut) {
            ASSERT_FALSE(recordIn(content) && recordIn(content)->has("tcoin")) << fault;
        } else if (root) {
            for (const auto& entry : fs::directory_iterator(folder.path()))
                ASSERT_EQ(::chown(entry.path().c_str(), nobody, nobody), 0);
            ASSERT_EQ(::chown(folder.path().c_str(), nobody, nobody), 0);
            // The loop above gave this file away with the rest, so it has to be taken back
            // afterwards. The folder stays with nobody, and the owner of a folder may rename an
            // entry in it that he can neither read nor owns.
            ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        } else {
            fs::permissions(file, fs::perms::none);
        }

        const auto playOn = [&] {
            // The order matters: once setuid has succeeded, the process no longer has the right to
            // change its groups. The codes 2 and 3 tell a failed preparation from a failed game,
            // which exits with 1.
            if (lockedOut && root &&
                (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
                ::_exit(2);
            // If the file opens after all, the case would prove nothing, so it must not pass.
            if (lockedOut && std::ifstream(file)) ::_exit(3);
            play({.packages = packages.path(), .storage = folder.path()},
                 {"start", "expect coins " + coins, "start", "expect coins " + coins});
        };
        // The child that EXPECT_EXIT starts gives up its rights for good, while the test itself
        // keeps them for the checks below and the cases that follow.
        EXPECT_EXIT(playOn(), testing::ExitedWithCode(0), "") << fault;

        const std::string kept = std::string(profileFile) + ".unreadable-1";
        // Without root, the locked file has no rights at all and keeps none when it is renamed;
        // its owner must add the right to read before the content can be compared.
        fs::permissions(folder.path() / kept, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_TRUE(folder.read(kept) == content) << fault;
        // The script starts the game twice, and the second start must find a good profile, with
        // nothing more to set aside.
        EXPECT_FALSE(fs::exists(folder.path() / (std::string(profileFile) + ".unreadable-2"))) << fault;
        const auto now = recordIn(folder.read(profileFile));
        ASSERT_TRUE(now) << fault;
        EXPECT_EQ(now->get("tcoin"), previous.get("tcoin")) << fault;
        EXPECT_TRUE(now->get("Level1completeddonebol").toBool()) << fault;
        if (lockedOut && root) {
            // A rename leaves the owner as it was, whereas a file written by the game here would
            // belong to nobody.
            EXPECT_EQ(ownerOf(folder.path() / kept), 0U) << "moved, not copied";
            EXPECT_EQ(ownerOf(file), nobody);
        }
    }
}

TEST(KeptSaves, ALevelSaveCutShortIsKeptAndTheGameGoesOnFromItsPreviousCopy) {
    const TemporaryFolder folder;
    Device device({.packages = ZANDREL_PACKAGES_DIR, .storage = folder.path()});
    Hand hand(device);
    ScriptRunner runner(hand);
    for (const char* line : {"level 1", "visit zoom1", "tap zm1_mc", "tap zm1_mc.obj1", "visit zoom2"})
        runner.runLine(line);
    const auto previous = recordIn(folder.read("Tolvar1.config.previous"));
    ASSERT_TRUE(previous && previous->has("saved"));
    const std::string view = previous->get("labelname").asString().value_or("");
    ASSERT_NE(view, "main1") << "where a new game would begin too";

    const std::string save = folder.read("Tolvar1.config");
    // Half a record must fail to decode, which the next line makes sure of; a cut that still
    // decoded would test nothing.
    const std::string damaged = save.substr(0, save.size() / 2);
    ASSERT_FALSE(recordIn(damaged));
    folder.write("Tolvar1.config", damaged);
    // The device has been running all along, so the restart must go back to the folder to notice
    // the damage.
    runner.runLine("restart");
    runner.runLine("expect view " + view);
    EXPECT_TRUE(folder.read("Tolvar1.config.unreadable-1") == damaged);
}

}  // namespace
}  // namespace zandrel::play
