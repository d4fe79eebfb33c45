// A network, an advertising service and a level that do only what a test tells them, and note the rest.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/adverts/adverts.h"
#include "runtime/level_host.h"

namespace zandrel {

using Log = std::vector<std::string>;

// Sends nothing and notes each request in a list. A test answers by calling the stored functions
// itself, at the moment it chooses, so nothing happens between two steps of the test.
class ScriptedNetwork final : public Network {
public:
    // Serves both kinds of request. A download leaves onAnswer empty and a probe leaves events
    // empty, and calling an empty std::function throws.
    struct Call {
        std::string address;
        DownloadEvents events;
        std::function<void(bool)> onAnswer;
        // Set as soon as the shell lets go of its request, be it to cancel or because it is
        // finished.
        bool dropped = false;
    };

    std::unique_ptr<Request> download(const std::string& address, DownloadEvents events) override {
        return open(downloads, {.address = address, .events = std::move(events)});
    }
    std::unique_ptr<Request> probe(const std::string& address, std::function<void(bool)> onAnswer) override {
        return open(probes, {.address = address, .onAnswer = std::move(onAnswer)});
    }

    // Shared with the open requests, so a test can still inspect a call after the shell has
    // dropped it.
    std::vector<std::shared_ptr<Call>> downloads, probes;

private:
    struct OpenCall final : Request {
        std::shared_ptr<Call> call;
        ~OpenCall() override { call->dropped = true; }
    };

    // emplace_back returns the new list entry, and copying that pointer ties the request to the
    // same Call the test sees.
    static std::unique_ptr<Request> open(std::vector<std::shared_ptr<Call>>& calls, Call call) {
        auto request = std::make_unique<OpenCall>();
        request->call = calls.emplace_back(std::make_shared<Call>(std::move(call)));
        return request;
    }
};

// One object stands in for three interfaces, so their traffic can be scripted in one place. The
// questions are answered from plain flags; the requests store their callback until the test calls
// it.
class ScriptedAdverts final : public AdvertService, public ConsentModule, public TrackingPrompt {
public:
    struct Advert final : RewardedAdvert {
        // Only notes the wish. The advert counts as loaded when the test reports
        // AdvertEvent::loaded.
        void load() override { log->push_back("load " + unit); }
        bool isLoaded() const override { return loaded; }
        void show() override {
            // An advert is used up by showing it and has to be loaded again before the next time.
            loaded = false;
            log->push_back("show " + unit);
        }

        // Points into the service, which therefore has to outlive the adverts it creates.
        Log* log = nullptr;
        std::string unit;
        Listener listener;
        bool loaded = false;
    };

    bool supported() const override { return onThisDevice; }
    bool supportsNetwork() const override { return true; }
    // With hasVideo off, rewardedVideo is refused while other kinds stay supported.
    bool supports(AdvertKind kind) const override { return hasVideo || kind != AdvertKind::rewardedVideo; }
    void initialise(std::function<void()> answer) override { initialised = std::move(answer); }
    std::unique_ptr<RewardedAdvert> create(AdvertKind kind, const std::string& unit,
                                           RewardedAdvert::Listener listener) override {
        auto advert = std::make_unique<Advert>();
        advert->log = &log;
        advert->unit = unit;
        advert->listener = std::move(listener);
        // The caller owns the advert and this is a bare pointer to it, so it is valid only as long
        // as the caller keeps it. A second advert of the same kind takes its place.
        adverts[kind] = advert.get();
        return advert;
    }

    // A later request replaces the stored answer, so the test replies to the latest one.
    void requestUpdate(std::function<void(bool)> answer) override { updated = std::move(answer); }
    bool formAvailable() const override { return hasForm; }
    void loadForm(std::function<void(bool)> answer) override { formLoaded = std::move(answer); }
    bool consentRequired() const override { return required; }
    void showForm(std::function<void()> answer) override { formDismissed = std::move(answer); }

    bool available() const override { return hasPrompt; }
    void requestAuthorisation() override { ++prompts; }

    void report(AdvertKind kind, AdvertEvent event) {
        // Throws std::out_of_range if no advert of this kind has been created.
        Advert& advert = *adverts.at(kind);
        // Set before the listener runs, so a listener that asks isLoaded() at once gets true.
        if (event == AdvertEvent::loaded) advert.loaded = true;
        advert.listener(event);
    }

    bool onThisDevice = true, hasVideo = true, hasForm = true, required = true, hasPrompt = true;
    // Each is set once the shell has asked; calling it answers.
    std::function<void()> initialised, formDismissed;
    std::function<void(bool)> updated, formLoaded;
    std::map<AdvertKind, Advert*> adverts;
    int prompts = 0;
    Log log;
};

// Its timeline is that of `fakeLevelPackage`.
class FakeLevel final : public Level {
public:
    explicit FakeLevel(Log& log) : log_(log) {}
    // Logging from the destructor lets a test see when the level dies in relation to the other
    // calls.
    ~FakeLevel() override { log_.emplace_back("destroyed"); }

    void init(Clip& timeline, LevelHost& host) override {
        gameMc = timeline;
        // The entry after the call to the host shows whether the level survived its own handler.
        // Were it destroyed during the call, log_ would be read from a dead object.
        timeline.child("home").on(Pointer::click, "home", [this, &host](const PointerEvent&) {
            host.backhomefunction();
            log_.emplace_back("home returned");
        });
    }
    void saveData() override { log_.emplace_back("saveData"); }
    void updateCoins() override { log_.emplace_back("updateCoins"); }
    void LanguageFun() override { log_.emplace_back("LanguageFun"); }
    void soundreset() override { log_.emplace_back("soundreset"); }
    void removel() override { log_.emplace_back("removel"); }
    void release() override { log_.emplace_back("release"); }
    void setPausevar(bool value) override { paused = value; }
    // True on the "game" screen alone, so a test switches it by moving the timeline.
    bool sount() const override { return gameMc->currentLabel() == "game"; }
    TextField* rewardcointxt() override { return gameMc->findText("reward"); }

    Handle<Clip> gameMc;
    bool paused = false;

private:
    // A reference to the test's own log, which keeps the entry of the destructor after the level
    // is gone.
    Log& log_;
};

}  // namespace zandrel
