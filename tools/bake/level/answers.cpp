/*
 * Hands each answer a number that travels on the drawn pieces as `tells`, by which check finds the
 * answer again and complains where a view outside its `readIn` shows it legibly.
 */
#include "tools/bake/level/answers.h"

#include <algorithm>

#include "tools/bake/level/workshop.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {

int Answers::add(const Table& clue, std::string lock, std::set<std::string> readIn) {
    answers_.push_back({clue, std::move(lock), std::move(readIn), {}});
    // The first answer gets 1, since check skips pieces whose number is below 1 and subtracts 1 to
    // get the index.
    return static_cast<int>(answers_.size());
}

void Answers::check(const Drawing& picture, const Rect& crop, const std::string& view,
                    Complaints& complaints) {
    for (const Drawing::Piece& piece : picture.pieces()) {
        if (piece.tells < 1 || piece.tells > std::ssize(answers_) || piece.names) continue;
        Answer& answer = answers_[piece.tells - 1];
        if (answer.readIn.contains(view) || answer.reported.contains(view)) continue;
        const Rect onStage = piece.transform(piece.extent);
        const bool plain = piece.opacity >= plan::faintestLegibleMark;
        const bool large = std::max(onStage.width, onStage.height) >= plan::smallestLegibleMark;
        if (!plain || !large || !onStage.overlaps(crop)) continue;
        // Remembered before complaining, so an answer is reported once for a view, however many
        // pieces or pictures repeat it there.
        answer.reported.insert(view);
        complaints.add(
            answer.clue, view,
            "the answer of " + answer.lock + " can be read here, where the rules do not wait for it");
    }
}

}  // namespace zandrel::bake
