// The installed program in a real window under Xvfb, worked with xdotool. A headless twin of the game gets
// the same input: it tells where to click, and what the window should then show.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <map>
#include <sstream>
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

    // An X server of one screen, and no window manager.
    void startServer(int width, int height) {
        screenWidth = width;
        screenHeight = height;
        server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                                std::to_string(width) + "x" + std::to_string(height) + "x24",
                                                "-nolisten", "tcp", "-noreset"},
                       folder.path() / "display");
        ASSERT_TRUE(eventually([&] { return folder.read("display").ends_with('\n'); }));
        display = ":" + std::to_string(std::stoi(folder.read("display")));
    }

    // The X11 and D-Bus libraries never free some of what they allocate.
    std::vector<std::string> commandFor(const std::filesystem::path& program,
                                        const char* option = nullptr) const {
        std::vector<std::string> command{"env",
                                         "DISPLAY=" + display,
                                         "SDL_VIDEODRIVER=x11",
                                         "SDL_AUDIODRIVER=none",
                                         "ASAN_OPTIONS=detect_leaks=0",
                                         "XDG_DATA_HOME=" + folder.path().string(),
                                         program};
        if (option) command.emplace_back(option);
        return command;
    }

    void startTwin() {
        twin.stage().run([&] { game.emplace(twin.platform(), Configuration{}, ZANDREL_PACKAGES_DIR); });
        twin.wait(20s);
    }

    Point on(const char* path) const { return twin.pointOn(game->shellRoot().child(path)).value(); }

    void clickAt(Point at) {
        run({"xdotool", "mousemove", std::to_string(static_cast<int>(at.x * screenWidth / stageBounds.width)),
             std::to_string(static_cast<int>(at.y * screenHeight / stageBounds.height)), "click", "1"});
    }

    // The twin taps the button first. Some changes are too small to be seen coming, so the window's button is
    // clicked until it has worked.
    bool clickUntil(const char* button, const std::function<bool()>& worked) {
        const Point at = on(button);
        twin.tap(at);
        twin.settle();
        return eventually([&] {
            if (worked()) return true;
            clickAt(at);
            std::this_thread::sleep_for(500ms);
            return false;
        });
    }

    Record profile() const {
        return FileStorage(folder.path() / "zandrel").read("Zandrel-VESK–ver1.0.config").value_or(Record{});
    }

    // The window fills the screen, whose dump ends with its pixels. What glitters may be out of step.
    bool showsWhatTheTwinShows() {
        painter.paint(twin.stage(), screenWidth, screenHeight);
        const Image& expected = painter.image();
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

    // The game's window, as WIDTHxHEIGHT+X+Y.
    std::string windowBox() {
        std::istringstream lines(run({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zandrel$",
                                      "getwindowgeometry", "--shell", "%1"}));
        std::map<std::string, std::string, std::less<>> values;
        for (std::string line; std::getline(lines, line);) {
            if (const auto equals = line.find('='); equals != std::string::npos)
                values[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return values["WIDTH"] + "x" + values["HEIGHT"] + "+" + values["X"] + "+" + values["Y"];
    }

    bool windowComesTo(const std::string& box) {
        return eventually([&] { return windowBox() == box; });
    }

    TemporaryFolder folder;
    std::optional<Process> server;
    std::string display;
    int screenWidth = 0;
    int screenHeight = 0;
    Headless twin{folder.path() / "twin"};
    std::optional<Game> game;
    Painter painter;
};

TEST_F(RealWindow, TheInstalledGameStartsAnswersClicksSavesAndQuits) {
    const std::string home = folder.path();
    run({"cmake", "--install", ZANDREL_BUILD_DIR, "--prefix", home + "/first"});
    std::filesystem::rename(home + "/first", home + "/moved here");

    startServer(1000, 600);
    Process program(commandFor(home + "/moved here/bin/zandrel"), home + "/log");
    run({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zandrel$", "windowmove", "%1", "0", "0",
         "windowsize", "%1", "1000", "600", "windowfocus", "--sync", "%1"});

    startTwin();
    ASSERT_TRUE(showsWhatTheTwinShows()) << "the start screen";

    ASSERT_TRUE(
        clickUntil("LoaderBar._playbtn", [&] { return profile().get("moregamespromo2").toInt() > 0; }));
    ASSERT_TRUE(showsWhatTheTwinShows()) << "the language picker";

    twin.send(*game, LifecycleEvent::backKey);
    twin.settle();
    run({"xdotool", "key", "Escape"});
    ASSERT_TRUE(showsWhatTheTwinShows()) << "the exit dialog";
    clickAt(on("Exit_mc.btn1"));
    EXPECT_TRUE(program.succeeds());
}

// With no window manager to grant a full screen, the window must take it itself, and lay out the picture and
// aim the clicks for the size it really has.
TEST_F(RealWindow, FullScreenFillsAScreenThatNoWindowManagerLooksAfter) {
    startServer(1920, 1080);
    const Process program(commandFor(ZANDREL_BUILD_DIR "/zandrel", "--fullscreen"), folder.path() / "log");
    ASSERT_TRUE(windowComesTo("1920x1080+0+0"));
    startTwin();
    ASSERT_TRUE(showsWhatTheTwinShows()) << "the start screen";

    ASSERT_TRUE(
        clickUntil("LoaderBar._playbtn", [&] { return profile().get("moregamespromo2").toInt() > 0; }));
    // The picker's button in the top right corner, which a window of the wrong size misses.
    ASSERT_TRUE(
        clickUntil("mcLang.close_btn", [&] { return profile().get("tmpmain_languge").toInt() == 1; }));

    run({"xdotool", "key", "F11"});
    EXPECT_TRUE(windowComesTo("1600x960+160+60")) << "the window as it was";
    run({"xdotool", "key", "F11"});
    ASSERT_TRUE(windowComesTo("1920x1080+0+0"));
    EXPECT_TRUE(showsWhatTheTwinShows()) << "the menu";
}

}  // namespace
}  // namespace zandrel
