// The game's own advertising service, for machines without an advertising network: a consent form whose
// answer is remembered, and a card about the game that rewards whoever watches it for five seconds.
#pragma once

#include <string_view>

#include "platform/adverts/adverts.h"
#include "platform/adverts/overlay.h"
#include "platform/storage/storage.h"
#include "platform/timers/timers.h"

namespace zandrel {

inline constexpr std::string_view consentFile = "Consent.config";

class HouseAdverts final : AdvertService, ConsentModule, TrackingPrompt {
public:
    // `library` holds the clips `consentForm` and `advertCard`.
    HouseAdverts(Stage& stage, Storage& storage, std::shared_ptr<const Package> library);

    Advertising advertising() { return {*this, *this, *this}; }

    // The consent form waits for this: nobody should be asked in a language they cannot read.
    void setLanguage(const std::string& language);
    Clip* showing() const { return overlay_.showing(); }
    bool takeBackKey() { return overlay_.takeBackKey(); }

private:
    bool supported() const override { return true; }
    bool supportsNetwork() const override { return true; }
    bool supports(AdvertKind /*kind*/) const override { return true; }
    void initialise(std::function<void()> onInitialised) override;
    std::unique_ptr<RewardedAdvert> create(AdvertKind kind, const std::string& unit,
                                           RewardedAdvert::Listener listener) override;

    void requestUpdate(std::function<void(bool)> onAnswer) override;
    bool formAvailable() const override { return true; }
    void loadForm(std::function<void(bool)> onAnswer) override;
    bool consentRequired() const override { return !answered_; }
    void showForm(std::function<void()> onDismissed) override;

    bool available() const override { return false; }
    void requestAuthorisation() override {}

    void showFormWhenReadable();
    void answer(bool accepted);

    Stage& stage_;
    Storage& storage_;
    Overlay overlay_;
    bool answered_ = false;
    std::function<void()> onFormDismissed_;  // set from the request for the form until its answer
    Timers timers_;
};

}  // namespace zandrel
