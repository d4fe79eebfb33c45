/*
 * Plays the part of an advertising service with one Overlay shared by the consent form and the
 * advert card. Answers go back through timers, so a listener runs after the call that caused it
 * has returned. Consent goes from the stored record to the form and back to storage; an advert
 * must be loaded before each showing, then counts down to its reward or is closed early.
 */
#include "platform/adverts/house_adverts.h"

#include <utility>

namespace zandrel {
namespace {

using namespace std::chrono_literals;

// Answers come a moment later, as those of a real service do.
constexpr auto latency = 10ms;
constexpr int secondsToWatch = 5;
constexpr std::string_view acceptedKey = "accepted";

class AdvertCard final : public RewardedAdvert {
public:
    AdvertCard(Stage& stage, Overlay& overlay, Listener listener)
        : overlay_(overlay), listener_(std::move(listener)), timers_(stage) {}
    ~AdvertCard() override {
        // The overlay is shared, so it is closed only while this card is up; otherwise a consent
        // form could vanish with an old advert.
        if (card_) overlay_.close();
    }

    void load() override {
        timers_.after(latency, [this] {
            loaded_ = true;
            listener_(AdvertEvent::loaded);
        });
    }

    bool isLoaded() const override { return loaded_; }

    void show() override {
        if (!loaded_ || overlay_.showing() != nullptr) {
            report(AdvertEvent::error);
            return;
        }
        // Spent on showing, so a second show() without another load() reports an error.
        loaded_ = false;
        card_ = overlay_.show("advertCard", [this] { dismiss(); });
        overlay_.onTap("closeBtn", [this] { dismiss(); });
        report(AdvertEvent::shown);
        countDown(secondsToWatch);
    }

private:
    void report(AdvertEvent event) {
        timers_.after(latency, [this, event] { listener_(event); });
    }

    // Shows 5, 4, 3, 2, 1 for a second each. At 0 the reward is queued before the dismissal.
    void countDown(int secondsLeft) {
        if (secondsLeft == 0) {
            report(AdvertEvent::reward);
            dismiss();
            return;
        }
        card_->text("countdown").setText(std::to_string(secondsLeft));
        countdown_ = timers_.after(1s, [this, secondsLeft] { countDown(secondsLeft - 1); });
    }

    void dismiss() {
        // Closing early stops the count here, so no reward follows.
        timers_.cancel(countdown_);
        overlay_.close();
        card_ = {};
        report(AdvertEvent::dismissed);
    }

    Overlay& overlay_;
    Listener listener_;
    bool loaded_ = false;
    Handle<Clip> card_;
    Timers::Id countdown_ = 0;
    Timers timers_;
};

}  // namespace

HouseAdverts::HouseAdverts(Stage& stage, Storage& storage, std::shared_ptr<const Package> library)
    : stage_(stage), storage_(storage), overlay_(stage, std::move(library)), timers_(stage) {}

void HouseAdverts::setLanguage(const std::string& language) {
    overlay_.setLanguage(language);
    showFormWhenReadable();
}

void HouseAdverts::initialise(std::function<void()> onInitialised) {
    timers_.after(latency, std::move(onInitialised));
}

std::unique_ptr<RewardedAdvert> HouseAdverts::create(AdvertKind /*kind*/, const std::string& /*unit*/,
                                                     RewardedAdvert::Listener listener) {
    // The card keeps a reference to overlay_, so it must be destroyed before this object.
    return std::make_unique<AdvertCard>(stage_, overlay_, std::move(listener));
}

void HouseAdverts::requestUpdate(std::function<void(bool)> onAnswer) {
    const auto remembered = storage_.read(consentFile);
    // Only the key's presence counts: a remembered refusal is an answer too, and the form is not
    // required again.
    answered_ = remembered && remembered->has(acceptedKey);
    timers_.after(latency, [onAnswer = std::move(onAnswer)] { onAnswer(true); });
}

void HouseAdverts::loadForm(std::function<void(bool)> onAnswer) {
    timers_.after(latency, [onAnswer = std::move(onAnswer)] { onAnswer(true); });
}

void HouseAdverts::showForm(std::function<void()> onDismissed) {
    onFormDismissed_ = std::move(onDismissed);
    showFormWhenReadable();
}

void HouseAdverts::showFormWhenReadable() {
    // Both showForm() and setLanguage() come here, and whichever completes the pair opens the
    // form. A change of language while it is open shows it afresh.
    if (!onFormDismissed_ || !overlay_.knowsLanguage()) return;
    overlay_.show("consentForm");
    overlay_.onTap("acceptBtn", [this] { answer(true); });
    overlay_.onTap("declineBtn", [this] { answer(false); });
}

// The card is the same for everyone, so either answer only needs remembering.
void HouseAdverts::answer(bool accepted) {
    Record record;
    record.set(acceptedKey, accepted);
    storage_.write(consentFile, record);
    answered_ = true;
    overlay_.close();
    // Emptying onFormDismissed_ marks the request as done; otherwise the next setLanguage() would
    // bring the form back.
    timers_.after(latency, std::exchange(onFormDismissed_, nullptr));
}

}  // namespace zandrel
