// An element with numbered frames, named children, frame scripts and pointer handlers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/timeline/group.h"

namespace zandrel {

// A click is a press and a release on the same clip. `cancel` replaces the release when the pointer is
// let go outside the window or the touch is taken away; it goes to the clip that was pressed.
enum class Pointer { press, release, click, cancel };

struct PointerEvent {
    Clip& target;  // the innermost clip that takes input; the event bubbles up from it
    Point at;      // on the stage
};

// The art lacks something that the code was promised.
class MissingElement : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Clip : public Group {
public:
    using Script = std::function<void()>;
    using Handler = std::function<void(const PointerEvent&)>;

    // Clips are made by the stage and by other clips.
    Clip(Stage& stage, std::shared_ptr<const Package> package, const ClipSymbol& symbol);

    // Frames count from 1. A frame beyond either end means that end; an unknown label does nothing.
    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_.frames; }
    std::string_view currentLabel() const;  // of this frame, or the nearest labelled one before it
    std::optional<int> frameOf(std::string_view label) const;
    const ClipSymbol& symbol() const { return symbol_; }
    bool playing() const { return playing_; }

    // Going to the frame already shown makes nothing afresh and runs no script.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play();
    void stop();

    // A script runs whenever its frame is reached, and once if it is bound to the frame on show. It
    // waits in the stage's queue until the running handler or script has finished, and is dropped if
    // its clip is discarded or has left the frame first. Binding replaces; an empty script unbinds.
    void addFrameScript(int frame, Script script);
    // The same, but run during the move itself: for the handlers of screens and views.
    void addFrameHandler(int frame, Script handler);

    // Lookups take a name or a dotted path. `find` gives null for what is missing; the others throw
    // MissingElement, since the art was promised to have it.
    Element* findElement(std::string_view path) const;
    Clip* find(std::string_view path) const;
    TextField* findText(std::string_view path) const;
    Clip& child(std::string_view path) const;
    TextField& text(std::string_view path) const;
    std::vector<Element*> children() const;  // back to front, the members of groups included

    // A child added here goes on top and stays through every frame until it is removed.
    void addChild(std::shared_ptr<Element> element);
    void removeChild(Element& element);
    void removeChildren();
    void raiseChild(Element& element);

    // A handler has a name, so that binding it again adds nothing and it can be unbound.
    void on(Pointer kind, std::string_view handlerName, Handler handler);
    void off(Pointer kind, std::string_view handlerName);
    bool handles(Pointer kind) const;

    // With its own input off a clip is never a target. With its children's off, a hit on any of them
    // is a hit on the clip itself. With both off the pointer passes through to what lies beneath.
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    bool mouseEnabled() const { return mouseEnabled_; }
    bool mouseChildren() const { return mouseChildren_; }
    void setButtonMode(bool handCursor) { buttonMode_ = handCursor; }
    bool buttonMode() const { return buttonMode_; }

    // Follows the pointer by the point that was grabbed, freely or within a box of its holder. The
    // dragged clip is still hit, and the release that ends a drag is no click on what lies beneath.
    // `within` confines the clip's position. A drag ends by itself when the pointer is let go.
    void startDrag(std::optional<Rect> within = std::nullopt, std::function<void()> onMove = {});
    void stopDrag();

private:
    friend class Group;
    friend class Playback;
    friend class PointerRouter;
    friend class Stage;

    // Code is shared, so that it may rebind or unbind itself while it runs.
    struct BoundScript {
        std::shared_ptr<const Script> code;
        bool duringMove = false;
    };
    struct BoundHandler {
        Pointer kind;
        std::string name;
        std::shared_ptr<const Handler> code;
    };

    Rect boundsUnder(const Matrix& map) const override;
    bool covers(Point local) const override;
    Clip* targetAt(Point local, Clip* owner) override;
    Clip* asClip() override { return this; }

    void begin();
    void step();
    void show(int frame, Arrival arrival);
    void bind(int frame, Script script, bool duringMove);
    void runScript();
    void dispatch(Pointer kind, const PointerEvent& event);

    const ClipSymbol& symbol_;
    std::map<int, BoundScript> scripts_;
    std::vector<BoundHandler> handlers_;
    int frame_ = 1;
    unsigned ticket_ = 0;  // only the queued script that carries this number is still wanted
    bool playing_ = false;
    bool enlisted_ = false;  // with Playback
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool buttonMode_ = false;
};

}  // namespace zandrel
