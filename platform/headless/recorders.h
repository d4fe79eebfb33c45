// Stand-ins for the speakers, the browser and the system, which note what the game asks of them.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace zandrel {

class RecordedSound final : public Sound {
public:
    struct Played {
        std::string name;
        int times = 1;
        double volume = 1;
        bool inPackage = true;  // false: real speakers would have stayed silent
        bool stopped = false;
    };

    Channel play(const Package& package, std::string_view name, int times, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;

    const std::vector<Played>& played() const { return played_; }
    // The names of what has been played since the last call.
    std::vector<std::string> takeNames();

private:
    std::vector<Played> played_;
    std::size_t taken_ = 0;
};

class RecordedLinks final : public Links {
public:
    void open(const std::string& address) override { opened.push_back(address); }

    std::vector<std::string> opened;
};

// A wall clock that follows the stage's time.
class VirtualSystem final : public System {
public:
    explicit VirtualSystem(const Stage& stage) : stage_(stage) {}

    std::int64_t wallClockSeconds() const override { return start_ + stage_.now().count() / 1000; }
    void setWallClock(std::int64_t seconds) { start_ += seconds - wallClockSeconds(); }

    void quit() override { quitAsked_ = true; }
    bool quitAsked() const { return quitAsked_; }

private:
    const Stage& stage_;
    std::int64_t start_ = 1'700'000'000;
    bool quitAsked_ = false;
};

}  // namespace zandrel
