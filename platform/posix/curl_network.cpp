/*
 * Fetches and probes web and file addresses over one libcurl multi handle, which moves only while
 * poll runs. The caller's Handle is the lasting owner of a Transfer and closes it when dropped;
 * the network itself keeps weak pointers. While perform runs, receive and finish note bytes and an
 * outcome in the Transfer, and report then turns these notes into callbacks. A request settled
 * without libcurl, such as one for a missing file, takes the same way out, so its answer comes
 * from a later poll and not from inside download or probe.
 */
#include "platform/posix/curl_network.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace zandrel {
namespace {

using Clock = std::chrono::steady_clock;
using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// Empty when the address lacks the part. libcurl allocates the text, so the owner frees it once it
// has been copied into the result.
std::string partOf(const Url& url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text;
}

// Nothing for an address that is not a file address.
std::optional<std::filesystem::path> pathOf(const std::string& address) {
    const Url url(curl_url(), curl_url_cleanup);
    // The result needs no check: an address that does not parse leaves no scheme, and so counts as
    // no file address.
    curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0);
    if (partOf(url, CURLUPART_SCHEME) != "file") return std::nullopt;
    return partOf(url, CURLUPART_PATH, CURLU_URLDECODE);
}

// Ties libcurl's global set-up to the multi handle. Whichever owner goes last, the network or a
// transfer, runs the clean-up, the handle first and the library after it.
std::shared_ptr<void> openMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return {curl_multi_init(), [](CURLM* multi) {
                curl_multi_cleanup(multi);
                curl_global_cleanup();
            }};
}

}  // namespace

// One request. libcurl's callbacks only take notes; the game's callbacks run later, from `report`.
class CurlNetwork::Transfer {
public:
    Transfer(std::shared_ptr<void> multi, NetworkLimits limits, DownloadEvents events)
        : multi_(std::move(multi)), limits_(limits), events_(std::move(events)) {}
    ~Transfer() { detach(); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Starts the request without waiting. If any option is refused, the chain stops there and the
    // failure is reported at the next poll.
    void fetch(const std::string& address, bool headersOnly) {
        easy_ = curl_easy_init();
        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(easy_, option, value) == CURLE_OK;
        };
        headersOnly_ = headersOnly;
        // A probe leaves FAILONERROR off, so that even a 404 counts as an answer. Redirects may
        // not lead to file addresses, or a web server could point the game at a local file.
        const bool started =
            easy_ && set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https,file") &&
            set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https") && set(CURLOPT_FOLLOWLOCATION, 1L) &&
            set(CURLOPT_MAXREDIRS, 5L) && set(CURLOPT_FAILONERROR, headersOnly ? 0L : 1L) &&
            set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_HTTPHEADER, headers_.get()) &&
            set(CURLOPT_WRITEFUNCTION, &Transfer::receive) && set(CURLOPT_WRITEDATA, this) &&
            set(CURLOPT_PRIVATE, this) && curl_multi_add_handle(multi_.get(), easy_) == CURLM_OK;
        if (!started) settle(false);
    }

    void finish(CURLcode result) { settle(result == CURLE_OK); }
    // The first outcome stands. A probe relies on this: receive settles it as a success and then
    // breaks off the transfer, which libcurl hands to finish as an error.
    void settle(bool succeeded) {
        if (!outcome_) outcome_ = succeeded;
    }
    // After this no further callback runs, whether the handle was dropped or the answer is about
    // to be given.
    void close() {
        closed_ = true;
        detach();
    }
    bool closed() const { return closed_; }
    bool hasNews() const { return outcome_ || content_.size() != reported_; }

    void report() {
        const auto now = Clock::now();
        // The clock starts when the transfer is made, so time spent connecting counts too. A
        // transfer that perform has just finished keeps its outcome.
        if (now - lastHeard_ > limits_.stall) settle(false);
        if (now - spanBegan_ >= limits_.span) {
            // With the default limits, a span that begins at 400,000 bytes and ends at 420,000
            // brought 20,000, fewer than 30,000, and fails the request.
            if (content_.size() - spanBytes_ < limits_.leastPerSpan) settle(false);
            spanBegan_ = now;
            spanBytes_ = content_.size();
        }
        if (!closed_ && content_.size() != reported_) {
            reported_ = content_.size();
            if (events_.onProgress) events_.onProgress(reported_, total_);
        }
        // Tested again because onProgress may have dropped the request.
        if (closed_ || !outcome_) return;
        // Closed before the last callback, so that busy no longer counts this request while the
        // callback runs. Closing leaves content_ and outcome_ in place.
        close();
        if (*outcome_ && events_.onComplete) events_.onComplete(std::move(content_));
        if (!*outcome_ && events_.onError) events_.onError();
    }

private:
    // Taking fewer bytes than were offered ends the transfer.
    static std::size_t receive(const char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The first byte of a body proves that the server answers, so a probe stops here. An
        // answer without a body ends normally and succeeds through finish.
        if (self.headersOnly_) {
            self.settle(true);
            return 0;
        }
        curl_off_t announced = 0;
        curl_easy_getinfo(self.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // libcurl gives -1 for an unknown length; it becomes 0, which is also what onProgress then
        // gets as the total.
        self.total_ = static_cast<std::uint64_t>(std::max<curl_off_t>(announced, 0));
        // By default an announced 40,000,000 bytes is refused at the first piece, and an
        // unannounced body once it would pass 33,554,432. The test stands before the reserve, so a
        // server's claim cannot claim more memory than the limit.
        if (std::max<std::uint64_t>(self.total_, self.content_.size() + size) > self.limits_.maxBytes)
            return 0;
        self.content_.reserve(self.total_);
        self.content_.insert(self.content_.end(), data, data + size);
        self.lastHeard_ = Clock::now();
        return size;
    }

    // An easy handle has to leave the multi handle before it is freed. Clearing easy_ lets the
    // destructor call this again after close.
    void detach() {
        if (!easy_) return;
        curl_multi_remove_handle(multi_.get(), easy_);
        curl_easy_cleanup(std::exchange(easy_, nullptr));
    }

    std::shared_ptr<void> multi_;
    NetworkLimits limits_;
    DownloadEvents events_;
    // libcurl does not copy this list, so it lives as long as the transfer.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{
        curl_slist_append(nullptr, "Cache-Control: no-cache"), curl_slist_free_all};
    CURL* easy_ = nullptr;
    Bytes content_;
    std::uint64_t total_ = 0;
    std::uint64_t reported_ = 0;
    Clock::time_point lastHeard_ = Clock::now();
    Clock::time_point spanBegan_ = lastHeard_;
    std::uint64_t spanBytes_ = 0;  // what had arrived when the span began
    std::optional<bool> outcome_;
    bool headersOnly_ = false;
    bool closed_ = false;
};

// What the caller holds. Dropping it cancels the request without a callback.
class CurlNetwork::Handle final : public Request {
public:
    explicit Handle(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
    ~Handle() override { transfer_->close(); }

private:
    std::shared_ptr<Transfer> transfer_;
};

CurlNetwork::CurlNetwork(NetworkLimits limits) : limits_(limits), multi_(openMulti()) {}
CurlNetwork::~CurlNetwork() = default;

std::unique_ptr<Request> CurlNetwork::download(const std::string& address, DownloadEvents events) {
    auto transfer = std::make_shared<Transfer>(multi_, limits_, std::move(events));
    // libcurl would read a folder as an empty file, and block on a pipe.
    std::error_code error;
    // A web address has no path here and goes on to libcurl. A file that cannot be examined counts
    // as not regular, and fails.
    if (const auto path = pathOf(address); path && !std::filesystem::is_regular_file(*path, error)) {
        transfer->settle(false);
    } else {
        transfer->fetch(address, false);
    }
    return start(std::move(transfer));
}

std::unique_ptr<Request> CurlNetwork::probe(const std::string& address,
                                            std::function<void(bool available)> onAnswer) {
    // Two callbacks need the one function, so they share it; report runs just one of them.
    const auto answer = std::make_shared<const std::function<void(bool)>>(std::move(onAnswer));
    auto transfer =
        std::make_shared<Transfer>(multi_, limits_,
                                   DownloadEvents{.onComplete = [answer](const Bytes&) { (*answer)(true); },
                                                  .onError = [answer] { (*answer)(false); }});
    // A file address is answered from the disk alone. A folder counts as available here, though
    // download refuses it.
    if (const auto path = pathOf(address)) {
        std::error_code error;
        transfer->settle(std::filesystem::exists(*path, error));
    } else {
        transfer->fetch(address, true);
    }
    return start(std::move(transfer));
}

std::unique_ptr<Request> CurlNetwork::start(std::shared_ptr<Transfer> transfer) {
    // Entries of dropped requests are swept out here, so the list does not grow with every request
    // ever made.
    std::erase_if(transfers_, [](const auto& entry) { return entry.expired(); });
    transfers_.push_back(transfer);
    return std::make_unique<Handle>(std::move(transfer));
}

// A request that has its outcome but has not reported it still counts, so polling while this holds
// delivers every answer.
bool CurlNetwork::busy() const {
    return std::ranges::any_of(transfers_, [](const auto& entry) {
        const auto transfer = entry.lock();
        return transfer && !transfer->closed();
    });
}

void CurlNetwork::perform() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        // The raw pointer is good because a Transfer leaves the multi handle before it dies, and
        // finish does not detach it while messages are being read.
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->finish(message->data.result);
    }
}

void CurlNetwork::poll(std::chrono::milliseconds patience) {
    // Callbacks start and drop requests, so they run over a list of their own that keeps each one alive.
    std::vector<std::shared_ptr<Transfer>> open;
    // Requests that callbacks start are not in this list and report at the next poll.
    for (const auto& entry : transfers_) {
        if (auto transfer = entry.lock(); transfer && !transfer->closed())
            open.push_back(std::move(transfer));
    }
    if (open.empty()) return;

    perform();
    // News already at hand, such as a request settled in advance, is reported without waiting.
    // Otherwise the second perform collects whatever ended the wait.
    if (patience.count() > 0 && std::ranges::none_of(open, &Transfer::hasNews)) {
        curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(patience.count()), nullptr);
        perform();
    }
    // A request closed by an earlier callback in this loop stays silent, since report checks
    // closed_.
    for (const auto& transfer : open) transfer->report();
}

}  // namespace zandrel
