/*
 * Checks that saved records survive damage, refusals, failing writes and a killed process. A write
 * keeps the replaced file as the previous copy; a read that finds no usable record moves the file
 * aside under a numbered name and falls back on that copy. Tests look at the files through
 * onDisk() and the folder, because a read by the storage may itself change them. Whatever needs
 * limits or lost rights runs in a child process, which reports through its exit code.
 */
#include "platform/posix/file_storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <grp.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "platform/storage/amf.h"
#include "tests/support/temporary_folder.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

constexpr std::array files{"Zandrel-VESK–ver1.0.config", "Tolvar1.config"};
constexpr const char* profile = files[0];
const std::string previous = std::string(profile) + ".previous";
std::string unreadable(int number) {
    return std::string(profile) + ".unreadable-" + std::to_string(number);
}

// As large as a profile, and every member tells which save it belongs to.
Record save(int number) {
    Record record;
    // All members carry the same number, so a mixture of two saves equals neither of them.
    for (int i = 0; i < 413; ++i) record.set("member" + std::to_string(i), number);
    return record;
}

std::string bytesOf(const Record& record) {
    const Bytes content = encodeRecord(record);
    return {content.begin(), content.end()};
}

// The span only points into the string, which must outlive it; a temporary lasts just to the end
// of the full expression.
std::span<const std::uint8_t> bytes(const std::string& content) {
    return {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()};
}

// A record whose member holds lists inside lists, so many deep in all.
std::string nested(int depth) {
    // The record itself counts as the first level, so nested(3) has two lists. The innermost value
    // is null, and the last byte ends the record.
    std::string content = "\x0a\x0b\x01\x03k";
    for (int list = 1; list < depth; ++list) content += "\x09\x03\x01";
    return content + "\x01\x01";
}

// What a file holds, read past the storage, which would set it right.
std::optional<Record> onDisk(const TemporaryFolder& folder, std::string_view file) {
    return decodeRecord(bytes(folder.read(file)));
}

// For a child process, for good: as root, becomes nobody.
void dropRoot() {
    constexpr uid_t nobody = 65534;
    // Groups go first, since after setuid the process may no longer change them. If a step fails,
    // exit code 1 matches none of the codes expected by the tests.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
        ::_exit(1);
}

class FileStorageTest : public testing::Test {
protected:
    std::set<std::string> names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) names.insert(entry.path().filename());
        return names;
    }

    // Runs in a child process, whose limits and rights can be taken away for good.
    [[noreturn]] void exitWithOutcomeOfWrite() { ::_exit(storage.write(profile, save(2)) ? 0 : 7); }

    // Must stay ahead of storage, whose initialiser uses its path.
    TemporaryFolder folder;
    FileStorage storage{folder.path()};
};

TEST_F(FileStorageTest, MakesItsFolderAndReplacesFiles) {
    FileStorage nested(folder.path() / "share" / "zandrel");
    // The folder does not exist yet; reading then yields nothing, and the first write makes it.
    EXPECT_FALSE(nested.read(profile));
    EXPECT_TRUE(nested.write(profile, save(1)));
    EXPECT_TRUE(nested.write(profile, {}));
    // An empty record is still a record, unlike the missing one above.
    EXPECT_EQ(nested.read(profile), Record{});
    EXPECT_EQ(folder.read(std::string("share/zandrel/") + profile), "\x0a\x0b\x01\x01");
}

TEST_F(FileStorageTest, EachWriteKeepsTheFileThatItReplacesAsThePreviousCopy) {
    // After the third write, save 3 is current and save 2 the previous copy; save 1 is gone, and
    // no draft is left beside them.
    for (int number = 1; number <= 3; ++number) ASSERT_TRUE(storage.write(profile, save(number)));
    EXPECT_EQ(onDisk(folder, profile), save(3));
    EXPECT_EQ(onDisk(folder, previous), save(2));
    EXPECT_EQ(names(), (std::set<std::string>{profile, previous}));
}

TEST_F(FileStorageTest, ReadsNothingFromWhatIsNoRecordAndKeepsItAll) {
    // "damaged" announces a name of five bytes and has three. "oversized" starts with a complete
    // empty record, so its length has to be the reason for refusing it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"empty", ""},
        {"damaged", "\x0a\x0b\x01\x0btco"},
        {"oversized", "\x0a\x0b\x01\x01" + std::string(maxRecordBytes, ' ')},
        {"nested", nested(maxRecordDepth + 1)}};
    ASSERT_TRUE(decodeRecord(bytes(nested(maxRecordDepth)))) << "deep, but within the limit";
    for (const auto& [file, content] : cases) {
        folder.write(file, content);
        EXPECT_FALSE(storage.read(file)) << file;
        EXPECT_FALSE(fs::exists(folder.path() / file)) << file;
        EXPECT_TRUE(folder.read(file + ".unreadable-1") == content) << file;
    }
    // A folder in the place of a file is moved aside too, with its contents.
    folder.write("folder/file", "inside");
    EXPECT_FALSE(storage.read("folder"));
    EXPECT_EQ(folder.read("folder.unreadable-1/file"), "inside");
}

// Each kind of fault strikes twice, and each time the file is kept under a new name.
TEST_F(FileStorageTest, AFileThatHoldsNoRecordIsKeptAndItsPreviousCopyTakesItsPlace) {
    std::string damaged = bytesOf(save(2));
    // Spoils the kind of a value in the second half, so that many members decode well before the
    // fault is met.
    damaged[damaged.find("\x04\x02", damaged.size() / 2)] = '\x7f';  // no kind of value
    const auto anything = [](const Record&) { return true; };
    const struct {
        const char* fault;
        std::string content;
        Storage::Usable usable;
    } cases[]{{"a damaged byte", damaged, anything},
              {"cut short", bytesOf(save(2)).substr(0, 100), anything},
              {"refused by the reader", bytesOf(save(2)),
               [](const Record& record) { return record.get("member0") != Value(2); }}};
    for (const auto& [fault, content, usable] : cases) {
        // A fresh folder and storage, hiding those of the fixture, let the numbers of the kept
        // files start at 1 for each fault.
        const TemporaryFolder here;
        FileStorage storage(here.path());
        // Leaves save 2 as the current file and save 1 as the previous copy.
        for (const int number : {1, 2}) ASSERT_TRUE(storage.write(profile, save(number)));
        for (int time = 1; time <= 2; ++time) {
            here.write(profile, content);
            // The third case decodes without error; there it is the reader's own test, which
            // rejects a member0 of 2, that sends the storage to the previous copy.
            EXPECT_EQ(storage.read(profile, usable), save(1)) << fault;
            EXPECT_TRUE(here.read(unreadable(time)) == content) << fault;
            EXPECT_EQ(onDisk(here, profile), save(1)) << fault << ": put back";
        }
        // The file put back is good, so another read moves nothing and no third name appears.
        EXPECT_EQ(storage.read(profile, usable), save(1)) << fault;
        EXPECT_FALSE(fs::exists(here.path() / unreadable(3))) << fault;
        // Putting the file back does not use up the previous copy, so a second fault can be mended
        // as well.
        EXPECT_EQ(onDisk(here, previous), save(1)) << fault;
    }
}

TEST_F(FileStorageTest, WithoutAGoodPreviousCopyAReadGivesNothingAndKeepsBoth) {
    folder.write(profile, "damaged");
    folder.write(previous, "damaged too");
    EXPECT_FALSE(storage.read(profile));
    // Neither file keeps its own name, and nothing is put in their place.
    EXPECT_EQ(names(), (std::set<std::string>{unreadable(1), previous + ".unreadable-1"}));
    EXPECT_EQ(folder.read(previous + ".unreadable-1"), "damaged too");
}

TEST_F(FileStorageTest, AWriteMovesAFileThatHoldsNoRecordAsideInsteadOfReplacingIt) {
    for (const int number : {1, 2}) ASSERT_TRUE(storage.write(profile, save(number)));
    folder.write(profile, "damaged");
    ASSERT_TRUE(storage.write(profile, save(3)));
    EXPECT_EQ(onDisk(folder, profile), save(3));
    EXPECT_EQ(folder.read(unreadable(1)), "damaged");
    // The damaged file must not become the previous copy, or it would push out save 1, the last
    // good one.
    EXPECT_EQ(onDisk(folder, previous), save(1));
}

// As it is after the game has once been run by another user: the file is moved, not copied, so that its
// owner, rights and bytes stay as they were.
TEST_F(FileStorageTest, AFileThatCannotBeOpenedIsMovedAsideWhole) {
    for (const int number : {1, 2}) ASSERT_TRUE(storage.write(profile, save(number)));
    const fs::path file = folder.path() / profile;
    // Root reads whatever its rights, so it hands the folder to nobody and becomes nobody.
    const bool root = ::geteuid() == 0;
    if (root) {
        // Nobody needs the folder to rename files in it and the previous copy to read it. The
        // profile stays with root.
        for (const fs::path& path : {folder.path(), folder.path() / previous})
            ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    // Under root the file belongs to another user than the child, so the owner's rights alone shut
    // the child out. Otherwise the child owns the file, and only the lack of all rights does.
    const fs::perms rights = root ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none;
    fs::permissions(file, rights);
    const auto readInStead = [&] {
        dropRoot();
        // Code 3 means that the file could be opened after all, so the case was never set up; 7
        // means that the read gave the wrong record.
        if (std::ifstream(file)) ::_exit(3);
        ::_exit(storage.read(profile) == save(1) ? 0 : 7);
    };
    EXPECT_EXIT(readInStead(), testing::ExitedWithCode(0), "");

    const fs::path kept = folder.path() / unreadable(1);
    struct stat status {};
    ASSERT_EQ(::stat(kept.c_str(), &status), 0);
    // Run as root, this tells a move from a copy: a copy made by the child would belong to nobody.
    EXPECT_EQ(status.st_uid, ::geteuid());
    EXPECT_EQ(fs::status(kept).permissions(), rights);
    // Without this a plain user could not read the file for the comparison below.
    fs::permissions(kept, fs::perms::owner_read);
    EXPECT_EQ(onDisk(folder, unreadable(1)), save(2));
    EXPECT_EQ(onDisk(folder, profile), save(1));
}

TEST_F(FileStorageTest, TheOldFileSurvivesFullOrReadOnlyStorageAndAnUnreadableRecord) {
    ASSERT_TRUE(storage.write(profile, save(1)));

    const auto fillDisk = [] {
        // Files may grow to 100 bytes, far less than a save. With the signal ignored, a longer
        // write fails with an error instead of ending the process.
        const rlimit limit{100, 100};
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    // The whole expression runs in the child, so the limit does not touch the later tests. Code 7
    // says that the write returned false.
    EXPECT_EXIT((fillDisk(), exitWithOutcomeOfWrite()), testing::ExitedWithCode(7), "");

    fs::permissions(folder.path(), fs::perms{0555});
    // Root may write whatever the folder's rights are, so the child gives it up first.
    EXPECT_EXIT((dropRoot(), exitWithOutcomeOfWrite()), testing::ExitedWithCode(7), "");
    // Needed for the checks below and for removing the folder at the end.
    fs::permissions(folder.path(), fs::perms::owner_all);

    Record oversized;
    // The text alone fills the limit, so its marker, name and length push the record over it.
    oversized.set("text", std::string(maxRecordBytes, 'x'));
    EXPECT_FALSE(storage.write(profile, oversized));

    EXPECT_EQ(storage.read(profile), save(1));
    // The three failed writes leave no draft behind.
    EXPECT_EQ(names(), (std::set<std::string>{profile, previous}));
    EXPECT_EQ(onDisk(folder, previous), save(1));
}

// For the long form: test-storage --gtest_filter='*Killed*' --gtest_repeat=40
TEST_F(FileStorageTest, KilledWhileSavingLeavesWholeFiles) {
    const std::array saves{save(0), save(1), save(2)};
    for (const char* file : files) {
        // Two writes give each file a previous copy before the first kill, as the checks below
        // expect one every time.
        for (const Record& start : {saves[0], saves[1]}) ASSERT_TRUE(storage.write(file, start));
    }

    std::mt19937 random(std::random_device{}());
    for (int kill = 0; kill < 25; ++kill) {
        const pid_t child = ::fork();
        // Must stop the test here: a failed fork returns -1, and kill(-1, SIGKILL) would strike
        // every process that this one may signal.
        ASSERT_GE(child, 0);
        // Only the child enters this loop, and it never leaves it; the kill ends it. Two files and
        // three saves take six turns to repeat, so each file receives every save, and each write
        // changes its content.
        for (std::size_t turn = 0; child == 0; ++turn) {
            storage.write(files[turn % files.size()], saves[turn % saves.size()]);
        }
        // Waits for less than 20 ms, so that the kill falls at a different point of a write each
        // time.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        for (const std::string file : files) {
            // A missing or half-written file decodes to nothing and matches no save, which gives a
            // count of 0.
            ASSERT_EQ(std::ranges::count(saves, onDisk(folder, file)), 1) << file;
            ASSERT_EQ(std::ranges::count(saves, onDisk(folder, file + ".previous")), 1) << file;
        }
    }
    // The two files and their previous copies make four names, which leaves room for four more
    // after 25 kills.
    EXPECT_LE(names().size(), 4 * files.size()) << "drafts pile up";
}

}  // namespace
}  // namespace zandrel
