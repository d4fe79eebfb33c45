// The advertising service, its consent module and the system's tracking prompt.
// Every answer arrives as a later event, never inside the call that asks for it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zandrel {

enum class AdvertKind { rewardedVideo, rewardedInterstitial };
enum class AdvertEvent { loaded, error, shown, dismissed, reward };

// Shown once for each time it has loaded. It reports nothing after it is destroyed.
class RewardedAdvert {
public:
    using Listener = std::function<void(AdvertEvent)>;

    virtual ~RewardedAdvert() = default;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual bool supported() const = 0;  // on this device
    virtual bool supportsNetwork() const = 0;
    virtual bool supports(AdvertKind kind) const = 0;
    virtual void initialise(std::function<void()> onInitialised) = 0;
    virtual std::unique_ptr<RewardedAdvert> create(AdvertKind kind, const std::string& unit,
                                                   RewardedAdvert::Listener listener) = 0;
};

class ConsentModule {
public:
    virtual ~ConsentModule() = default;
    virtual void requestUpdate(std::function<void(bool succeeded)> onAnswer) = 0;
    virtual bool formAvailable() const = 0;
    virtual void loadForm(std::function<void(bool succeeded)> onAnswer) = 0;
    virtual bool consentRequired() const = 0;
    virtual void showForm(std::function<void()> onDismissed) = 0;
};

class TrackingPrompt {
public:
    virtual ~TrackingPrompt() = default;
    virtual bool available() const = 0;
    // The answer is the system's to keep: nothing in the game depends on it.
    virtual void requestAuthorisation() = 0;
};

struct Advertising {
    AdvertService& service;
    ConsentModule& consent;
    TrackingPrompt& tracking;
};

}  // namespace zandrel
