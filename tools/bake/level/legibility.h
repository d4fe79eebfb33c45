// How large the signs of a picture are, so that the bake can refuse one that a phone would not show plainly.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/core/drawing.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {

// The least size of each kind of sign in a picture that a player must tell apart, in the picture's units,
// and how many of that kind stand side by side.
class SignSizes {
public:
    struct Kind {
        double least = 0;
        int among = 0;
    };

    void note(const std::string& what, double size, int among) {
        const auto [found, fresh] = kinds_.try_emplace(what, Kind{size, among});
        if (fresh) return;
        found->second.least = std::min(found->second.least, size);
        found->second.among = std::max(found->second.among, among);
    }
    void add(const SignSizes& other, double scale = 1) {
        for (const auto& [what, kind] : other.kinds_) note(what, kind.least * scale, kind.among);
    }
    SignSizes scaled(double factor) const {
        SignSizes result;
        result.add(*this, factor);
        return result;
    }
    bool empty() const { return kinds_.empty(); }

    // The enlargement that brings every kind up to its smallest size on the stage.
    double zoomToRead() const {
        double zoom = 0;
        for (const auto& [what, kind] : kinds_)
            zoom = std::max(zoom, plan::smallestSignAmong(kind.among) / kind.least);
        return zoom;
    }

    // What is too small under this enlargement, as a complaint says it: "the clue's signs are ...".
    std::vector<std::string> tooSmall(double zoom, const std::string& whose) const {
        std::vector<std::string> found;
        for (const auto& [what, kind] : kinds_) {
            const double smallest = plan::smallestSignAmong(kind.among);
            const double onStage = kind.least * zoom;
            if (onStage >= smallest - 0.05) continue;
            const bool several = what.ends_with('s');
            found.push_back(whose + what + (several ? " are" : " is") +
                            " too small to read: " + std::to_string(static_cast<int>(std::floor(onStage))) +
                            " px on the stage, under " + std::to_string(static_cast<int>(smallest)));
        }
        return found;
    }

private:
    std::map<std::string, Kind> kinds_;
};

// The longer side of the box that a set of faces shares, each drawn about its own origin: how large the set
// shows any of its signs.
inline double sharedSignSize(const std::vector<Drawing>& faces) {
    Rect shared;
    for (const Drawing& face : faces) shared = shared.united(face.extent());
    return std::max(shared.width, shared.height);
}

// A numeral's height, for type set at a size.
inline constexpr double figureHeight = 0.72;

}  // namespace zandrel::bake
