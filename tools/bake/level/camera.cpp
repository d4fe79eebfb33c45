/*
 * Computes the matrices that map the room onto the stage for close-ups. Each starts from a
 * subject, a point on the stage and a zoom, and ends in keptInRoom, so that staying within the
 * room outranks any placement chosen before it. shiftInto does the sliding for both purposes.
 */
#include "tools/bake/level/camera.h"

#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

constexpr double closestZoom = 6.5;

// Finds how the stage would have to move to lie within the enlarged room, and moves the room the
// opposite way. Callers keep the zoom at 1 or more, so the room is large enough to cover the
// stage.
Matrix keptInRoom(const Matrix& camera) {
    return Matrix::translation(shiftInto(plan::scene, camera(plan::scene)) * -1) * camera;
}

Matrix centredOn(Point subject, Point onStage, double zoom) {
    return Matrix::translation(onStage) * Matrix::scaling(zoom) * Matrix::translation(subject * -1);
}

}  // namespace

Rect safeArea(bool hasBadge) {
    const double top = plan::topBar.bottom() + (hasBadge ? 46 : 10);
    return {68, top, 600, plan::downArrow.y - 4 - top};
}

Matrix frameCloseUp(const Rect& body, const Rect& reach, const std::vector<Demand>& demands,
                    const Rect& safe) {
    Rect focus;
    double wanted = 1;
    for (const Demand& demand : demands) {
        focus = focus.united(demand.box);
        wanted = std::max(wanted, demand.zoom);
    }
    const Rect whole = body.united(reach).united(focus);
    double zoom = Matrix::fitting(whole, safe).a * 0.95;
    // Demands can raise the zoom past what fits the whole, but not past what fits the focus. If
    // the whole allows 1.9, the focus 3.7 and 3 is wanted, the result is 3.
    if (!focus.empty()) zoom = std::max(zoom, std::min(wanted, Matrix::fitting(focus, safe).a * 0.92));
    Matrix camera = centredOn(whole.centre(), safe.centre(), std::clamp(zoom, 1.0, closestZoom));
    if (focus.empty()) return keptInRoom(camera);
    camera = Matrix::translation(shiftInto(camera(focus).grown(10), safe)) * camera;
    // Where not all of it fits, the thing keeps its foot above the back arrow, as far as the focus allows.
    const double sunk = camera(body).bottom() - safe.bottom();
    // How far the focus can rise before its margin meets the top of the safe area. With the body
    // 50 too low and 30 of headroom, the picture rises by 30.
    const double headroom = camera(focus).grown(10).y - safe.y;
    if (sunk > 0 && headroom > 0) camera = Matrix::translation({0, -std::min(sunk, headroom)}) * camera;
    return keptInRoom(camera);
}

Matrix cameraAt(Point centre, double width) {
    return keptInRoom(centredOn(centre, plan::scene.centre(), std::max(1.0, plan::scene.width / width)));
}

Point shiftInto(const Rect& box, const Rect& bounds) {
    // A box at 90 to 120 in bounds of 0 to 100 moves by -20. One too large for the bounds gets low
    // > high, which std::clamp does not allow, so it is centred instead.
    const auto along = [](double low, double high) {
        return low > high ? (low + high) / 2 : std::clamp(0.0, low, high);
    };
    return {along(bounds.x - box.x, bounds.right() - box.right()),
            along(bounds.y - box.y, bounds.bottom() - box.bottom())};
}

}  // namespace zandrel::bake
