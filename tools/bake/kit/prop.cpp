/*
 * Flattens a prop into plain drawings and answers small questions about it. Parts are painted in
 * list order, and a moving part is placed by one end of its motion, so the shut and the open view
 * come from the same walk and differ only in the pose they pick. Anchors are not painted and serve
 * as named boxes to look up.
 */
#include "tools/bake/kit/prop.h"

namespace zandrel::bake {
namespace {

Drawing posed(const Prop& prop, Pose Motion::*end) {
    Drawing all;
    for (const Prop::Part& part : prop.parts) {
        const Pose pose = part.motion ? (*part.motion).*end : Pose{};
        // A part squeezed to nothing or fully faded is left out, which keeps a leaf that starts at
        // sx=0 off the shut view.
        if (pose.scaleX == 0 || pose.scaleY == 0 || pose.alpha == 0) continue;
        const Matrix transform = pose.matrix(part.motion ? part.motion->pivot : Point{});
        for (const auto& layer : part.layers)
            if (const auto* drawing = std::get_if<Drawing>(&layer)) all.add(*drawing, transform, pose.alpha);
    }
    return all;
}

}  // namespace

std::string spanOf(const Rect& box) {
    std::string text;
    for (const double value : {box.x, box.y, box.width, box.height})
        text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(std::lround(value)));
    return text;
}

Motion Motion::under(const Matrix& transform) const {
    Motion result = *this;
    result.pivot = transform(pivot);
    for (Pose* pose : {&result.from, &result.to}) {
        // Offsets take only the scale of each axis, so this suits transforms without rotation or
        // skew. A mirror has a negative determinant and reverses the sense of turning.
        pose->x *= transform.a;
        pose->y *= transform.d;
        if (transform.determinant() < 0) pose->rotation = -pose->rotation;
    }
    return result;
}

Rect Prop::Part::extent() const {
    Rect extent;
    for (const auto& layer : layers)
        if (const auto* drawing = std::get_if<Drawing>(&layer)) extent = extent.united(drawing->extent());
    return extent;
}

const Anchor* Prop::anchor(std::string_view anchorName) const {
    for (const Part& part : parts)
        for (const auto& layer : part.layers)
            if (const auto* found = std::get_if<Anchor>(&layer); found && found->name == anchorName)
                return found;
    return nullptr;
}

std::string Prop::attribute(const std::string& attribute) const {
    const auto found = data.find(attribute);
    return found == data.end() ? std::string{} : found->second;
}

Drawing Prop::closed() const {
    return posed(*this, &Motion::from);
}

Drawing Prop::opened() const {
    return posed(*this, &Motion::to);
}

Matrix Prop::into(const Rect& box) const {
    return says("stretch") ? Matrix::stretching(body, box) : Matrix::fitting(body, box);
}

}  // namespace zandrel::bake
