/*
 * Drives CurlNetwork against a loopback HTTP server and local files. A download or probe hands
 * back a Request, and its callbacks arrive later, while the test polls until the network is no
 * longer busy. An Outcome collects what the callbacks of one download report. Server handlers that
 * would wait or drip on without end watch a shared flag, which the fixture sets when a test is
 * over.
 */
#include "platform/posix/curl_network.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "tests/support/loopback_server.h"
#include "tests/support/temporary_folder.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t packageSize = 300'000;
constexpr std::size_t largestPackage = std::size_t{3} << 20;

struct Outcome {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    std::optional<std::string> content;
    // Counted rather than flagged, so that a failure reported twice is noticed.
    int errors = 0;

    // The callbacks keep a pointer to this Outcome, so it must stay in place for as long as its
    // request can still report.
    DownloadEvents events() {
        return {[this](auto loaded, auto total) { progress.emplace_back(loaded, total); },
                [this](const Bytes& bytes) { content.emplace(bytes.begin(), bytes.end()); },
                [this] { ++errors; }};
    }
};

class CurlNetworkTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so handlers waiting on the flag can return by the
    // time the server is taken down.
    ~CurlNetworkTest() override { over = true; }

    void route(httplib::Server& routes) {
        using httplib::DataSink;
        using httplib::Response;
        const auto get = [&](const char* path, const std::function<void(Response&)>& answer) {
            // The answer is copied into the handler, which is still called after route() has
            // returned.
            routes.Get(path, [answer](const httplib::Request&, Response& response) { answer(response); });
        };
        // Announces 1000 bytes, sends 4, then does `rest`.
        const auto partial = [&](const char* path, const std::function<void()>& rest) {
            get(path, [rest](Response& response) {
                response.set_content_provider(1000, "application/zip", [rest](auto, auto, DataSink& sink) {
                    sink.write("half", 4);
                    rest();
                    // Returning false breaks off the response, 996 bytes short of the announced
                    // 1000.
                    return false;
                });
            });
        };
        get("/package", [](Response& r) { r.set_content(std::string(packageSize, 'z'), "application/zip"); });
        get("/huge",
            [](Response& r) { r.set_content(std::string(4 * packageSize, 'z'), "application/zip"); });
        get("/moved", [](Response& r) { r.set_redirect("/package"); });
        get("/to-file",
            [this](Response& r) { r.set_redirect(fileAddress(folder.write("secret", "secret"))); });
        get("/endless", [](Response& response) {
            // Has no end of its own: it goes on until a write fails because the client has hung
            // up.
            response.set_chunked_content_provider("application/zip", [](auto, DataSink& sink) {
                return sink.write(std::string(10'000, 'z').data(), 10'000);
            });
        });
        // One byte at a time, each soon enough to keep the stall timer from running out.
        get("/trickle", [this](Response& response) {
            response.set_chunked_content_provider("application/zip", [this](auto, DataSink& sink) {
                std::this_thread::sleep_for(100ms);
                return !over && sink.write("z", 1);
            });
        });
        // The largest package at 100 kB/s, and a byte every 5 s.
        get("/slow", [](Response& response) {
            response.set_content_provider(
                largestPackage, "application/zip", [](auto, std::size_t left, DataSink& sink) {
                    // The package is 3,145,728 bytes, so this makes 314 full chunks and one of
                    // 5,728. At 100 ms each that takes about 32 s.
                    const std::string chunk(std::min<std::size_t>(left, 10'000), 'z');
                    std::this_thread::sleep_for(100ms);
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        get("/drip", [this](Response& response) {
            response.set_chunked_content_provider("application/zip", [this](auto, DataSink& sink) {
                if (!sink.write("z", 1)) return false;
                // Waits in steps of 5 ms instead of one sleep of 5 s, so that the end of a test is
                // noticed soon.
                for (auto until = std::chrono::steady_clock::now() + 5s;
                     !over && std::chrono::steady_clock::now() < until;)
                    std::this_thread::sleep_for(5ms);
                return !over.load();
            });
        });
        partial("/cut", [] {});
        partial("/stall", [this] {
            while (!over) std::this_thread::sleep_for(5ms);
        });
    }

    void settle() {
        while (network.busy()) network.poll(20ms);
    }

    Outcome download(const std::string& address) {
        Outcome outcome;
        const auto request = network.download(address, outcome.events());
        // The caller does not hold the request yet at this point, so an answer must wait for a
        // later poll.
        EXPECT_TRUE(!outcome.content && outcome.errors == 0) << "answered inside the call";
        settle();
        return outcome;
    }

    std::optional<bool> probe(const std::string& address) {
        // Stays empty if no answer comes, and an empty optional equals neither true nor false in
        // the tests below.
        std::optional<bool> answer;
        const auto request = network.probe(address, [&](bool available) { answer = available; });
        EXPECT_FALSE(answer) << "answered inside the call";
        settle();
        return answer;
    }

    // The flag and the folder come before the server because its handlers use them. Members are
    // destroyed in reverse, so the network goes first, then the server, then what the handlers
    // need.
    std::atomic<bool> over = false;
    TemporaryFolder folder;
    LoopbackServer server{[this](httplib::Server& routes) { route(routes); }};
    // Small limits keep the failures quick. The 600,000 bytes allowed let the package of 300,000
    // through but not the 1,200,000 of "/huge", and the trickle's 10 bytes a second fall far below
    // 1000 per span.
    CurlNetwork network{{.maxBytes = 2 * packageSize, .stall = 2s, .span = 1s, .leastPerSpan = 1000}};
};

TEST_F(CurlNetworkTest, DownloadsWithProgressFollowsRedirectsAndCachesNothing) {
    for (const char* path : {"package", "package", "moved"}) {
        const Outcome outcome = download(server.address() + path);
        EXPECT_EQ(outcome.content, std::string(packageSize, 'z'));
        EXPECT_EQ(outcome.errors, 0);
        ASSERT_FALSE(outcome.progress.empty());
        EXPECT_THAT(outcome.progress.back(), testing::Pair(packageSize, packageSize));
    }
    // One request for each of the two plain downloads and two for the redirected one. A cache
    // would make it fewer.
    EXPECT_EQ(server.requests(), 4);
}

TEST_F(CurlNetworkTest, ReadsAFileWhateverItsName) {
    // The name is full of characters that mean something in an address, such as %, # and ?, so
    // fileAddress has to escape them.
    EXPECT_EQ(download(fileAddress(folder.write("100% odd #1?/–.zip", "local"))).content, "local");
}

TEST_F(CurlNetworkTest, EveryFailureIsOneErrorAndNoContent) {
    std::vector<std::string> addresses{"", "gopher://127.0.0.1/", fileAddress(folder.path()),
                                       fileAddress(folder.path() / "missing")};
    // "missing" has no route and gets a 404. "to-file" redirects from HTTP to a local file that
    // does exist, so following it would show up as content.
    for (const char* path : {"missing", "cut", "stall", "trickle", "huge", "endless", "to-file"}) {
        addresses.push_back(server.address() + path);
    }
    for (const auto& address : addresses) {
        const Outcome outcome = download(address);
        EXPECT_EQ(outcome.errors, 1) << address;
        EXPECT_FALSE(outcome.content) << address;
    }
}

// The game's own limits, which take half a minute to show.
TEST_F(CurlNetworkTest, ASlowServerDeliversTheLargestPackageWhileATrickleEndsWithinAMinute) {
    using Clock = std::chrono::steady_clock;
    // Built without arguments, so it has the default limits and not the short ones of the fixture.
    CurlNetwork game;
    Outcome slow;
    Outcome trickle;
    const auto began = Clock::now();
    std::optional<Clock::duration> trickleEnded;
    DownloadEvents trickleEvents = trickle.events();
    // Replaces the recording callback to note the time as well, and so has to count the error
    // itself.
    trickleEvents.onError = [&] {
        ++trickle.errors;
        trickleEnded = Clock::now() - began;
    };
    // Both run side by side on one network, so the test lasts as long as the slower of them, not
    // their sum.
    const auto first = game.download(server.address() + "slow", slow.events());
    const auto second = game.download(server.address() + "drip", trickleEvents);
    while (game.busy()) game.poll(20ms);

    EXPECT_EQ(slow.content, std::string(largestPackage, 'z'));
    EXPECT_EQ(trickle.errors, 1);
    ASSERT_TRUE(trickleEnded);
    EXPECT_LT(*trickleEnded, 60s);
    EXPECT_FALSE(trickle.content);
}

TEST_F(CurlNetworkTest, ADroppedRequestIsNeverHeardOfAgain) {
    Outcome early;
    // Dropped before any poll, which must leave the network idle at once.
    network.download(server.address() + "package", early.events()).reset();
    EXPECT_FALSE(network.busy());

    // Both files arrive within one poll, and the first one's progress drops both requests.
    const std::string address = fileAddress(folder.write("file", "content"));
    Outcome first;
    Outcome second;
    std::vector<std::unique_ptr<Request>> requests;
    DownloadEvents events = first.events();
    // Destroys the very request whose callback is running, along with the other one. It records
    // nothing, so the first outcome stays empty too.
    events.onProgress = [&](auto, auto) { requests.clear(); };
    requests.push_back(network.download(address, events));
    requests.push_back(network.download(address, second.events()));
    settle();

    for (const Outcome& outcome : {early, first, second}) {
        EXPECT_TRUE(outcome.progress.empty() && !outcome.content && outcome.errors == 0);
    }
}

TEST_F(CurlNetworkTest, ACallbackMayReplaceItsOwnRequest) {
    Outcome retry;
    std::unique_ptr<Request> request;
    // The assignment destroys the failed request while its onError is still running, and the new
    // download has to survive that and finish.
    const auto tryAgain = [&] { request = network.download(server.address() + "package", retry.events()); };
    request = network.download(server.address() + "missing", {.onError = tryAgain});
    settle();
    EXPECT_TRUE(retry.content);
}

TEST_F(CurlNetworkTest, ProbesTellWhetherAnythingAnswers) {
    // Any response counts as an answer: one that never ends, a 404, and even a folder, which
    // cannot be downloaded.
    EXPECT_EQ(probe(server.address() + "endless"), true);
    EXPECT_EQ(probe(server.address() + "missing"), true);
    EXPECT_EQ(probe(fileAddress(folder.path())), true);
    EXPECT_EQ(probe(fileAddress(folder.path() / "missing")), false);
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing listens.
    const std::string closed = LoopbackServer(folder.path()).address();
    EXPECT_EQ(probe(closed), false);
}

}  // namespace
}  // namespace zandrel
