// The installed program in a real window under Xvfb, worked with xdotool. A headless twin of the game gets
// the same input: it tells where to click, and what the window should then show.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "app/game.h"
#include "platform/headless/headless.h"
#include "tests/support/temporary_folder.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// A child process, which does not outlive the test.
class Process {
public:
    Process(std::vector<std::string> command, const std::filesystem::path& output) : id_(::fork()) {
        if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
        if (id_ > 0) return;
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        ::execvp(arguments[0], arguments.data());
        ::_exit(127);
    }
    ~Process() {
        if (ended_) return;
        ::kill(id_, SIGTERM);
        ::waitpid(id_, nullptr, 0);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool succeeds() {
        int status = -1;
        ended_ = eventually([&] { return ::waitpid(id_, &status, WNOHANG) == id_; });
        return status == 0;
    }

private:
    pid_t id_;
    bool ended_ = false;
};

class RealWindow : public testing::Test {
protected:
    // Returns what the command printed.
    std::string run(std::vector<std::string> command) {
        command.insert(command.begin(), {"env", "DISPLAY=" + display});
        EXPECT_TRUE(Process(command, folder.path() / "output").succeeds()) << command[2];
        return folder.read("output");
    }

    void clickAt(Point at) {
        run({"xdotool", "mousemove", std::to_string(static_cast<int>(at.x * scale)),
             std::to_string(static_cast<int>(at.y * scale)), "click", "1"});
    }

    // The window fills the screen, whose dump ends with its pixels. What glitters may be out of step.
    bool showsWhatTheTwinShows() {
        const Image& expected = twin.screen(scale);
        return eventually([&] {
            const std::string dump = run({"xwd", "-root", "-silent"});
            const std::size_t size = 4 * expected.pixels.size();
            if (dump.size() < size) return false;
            std::size_t different = 0;
            for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, &dump[dump.size() - size + 4 * i], 4);
                if ((pixel ^ expected.pixels[i]) & 0xFFFFFF) ++different;
            }
            return different < expected.pixels.size() / 20;
        });
    }

    static constexpr double scale = 1.25;
    TemporaryFolder folder;
    std::string display;
    Headless twin{folder.path() / "twin"};
    std::optional<Game> game;
};

TEST_F(RealWindow, TheInstalledGameStartsAnswersClicksSavesAndQuits) {
    const std::string home = folder.path();
    run({"cmake", "--install", ZANDREL_BUILD_DIR, "--prefix", home + "/first"});
    std::filesystem::rename(home + "/first", home + "/moved here");

    const Process server(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1000x600x24", "-nolisten", "tcp", "-noreset"},
        home + "/display");
    ASSERT_TRUE(eventually([&] { return folder.read("display").ends_with('\n'); }));
    display = ":" + std::to_string(std::stoi(folder.read("display")));

    // The X11 and D-Bus libraries never free some of what they allocate.
    Process program(
        {"env", "DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
         "ASAN_OPTIONS=detect_leaks=0", "XDG_DATA_HOME=" + home, home + "/moved here/bin/zandrel"},
        home + "/log");
    run({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zandrel$", "windowmove", "%1", "0", "0",
         "windowsize", "%1", "1000", "600", "windowfocus", "--sync", "%1"});

    twin.stage().run([&] { game.emplace(twin.platform(), Configuration{}, ZANDREL_PACKAGES_DIR); });
    twin.wait(20s);
    ASSERT_TRUE(showsWhatTheTwinShows()) << "the start screen";

    // The play button is too small a change to be seen coming, so it is clicked until it has worked.
    const Point play = twin.pointOn(game->shellRoot().child("LoaderBar._playbtn")).value();
    twin.tap(play);
    twin.settle();
    FileStorage saved(home + "/zandrel");
    const auto profile = [&] { return saved.read("Zandrel-VESK–ver1.0.config").value_or(Record{}); };
    ASSERT_TRUE(eventually([&] {
        if (profile().get("moregamespromo2").toInt() > 0) return true;
        clickAt(play);
        std::this_thread::sleep_for(500ms);
        return false;
    }));
    ASSERT_TRUE(showsWhatTheTwinShows()) << "the language picker";

    twin.send(*game, LifecycleEvent::backKey);
    twin.settle();
    run({"xdotool", "key", "Escape"});
    ASSERT_TRUE(showsWhatTheTwinShows()) << "the exit dialog";
    clickAt(twin.pointOn(game->shellRoot().child("Exit_mc.btn1")).value());
    EXPECT_TRUE(program.succeeds());
}

}  // namespace
}  // namespace zandrel
