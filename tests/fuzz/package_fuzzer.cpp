// The package reader takes any bytes, and what it accepts can be played.
#include "platform/packages/description_json.h"
#include "platform/packages/package.h"
#include "platform/timeline/canvas.h"
#include "platform/timeline/stage.h"

namespace zandrel {
namespace {

class BlindCanvas final : public Canvas {
    void draw(Sprite sprite) override { sprite.package->read(sprite.file); }
};

void play(const std::shared_ptr<const Package>& package) {
    if (package->description().root.empty()) return;  // a mere library, which the shell turns down
    Stage stage;
    const auto root = stage.make(package);
    stage.run([&] {
        stage.root().addChild(root);
        root->play();
    });
    BlindCanvas canvas;
    for (int turn = 0; turn < 3; ++turn) {
        stage.advance(std::chrono::milliseconds(40));
        stage.press(stageBounds.centre());
        stage.release(stageBounds.centre());
        stage.draw(canvas);
    }
}

}  // namespace
}  // namespace zandrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zandrel;
    if (const auto package = Package::open(Bytes(data, data + size))) play(package);
    // The archive's checksums stop nearly every mutation, so the description is also fed in bare.
    if (auto description = decodeDescription({reinterpret_cast<const char*>(data), size})) {
        play(Package::of(std::move(*description)));
    }
    return 0;
}
