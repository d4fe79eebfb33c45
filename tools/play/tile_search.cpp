/*
 * Searches for a sequence of moves from a board's deal to its goal, always going on from the
 * arrangement that looks cheapest by moves made plus a weighted guess of those left. Arrangements
 * are kept in one growing list and refer to each other by index, which lets the way be read back
 * from the goal. The weighting favours a quick answer, so the way found need not be the shortest.
 */
#include "tools/play/tile_search.h"

#include <algorithm>
#include <bitset>
#include <queue>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace zandrel::play {
namespace {

constexpr std::size_t mostArrangements = 2'000'000;
// Boards may have no more tiles than this, since the estimate keeps one bit for each.
constexpr std::size_t mostTiles = 64;
// Exceeds any real distance on a board of at most 64 tiles, yet is small enough to be added up
// without overflow.
constexpr int unreachable = 100;
// How much more the way left counts than the way gone. Higher is quicker to find and longer to play.
constexpr int greed = 6;

// Guesses how far an arrangement is from the goal.
class Estimate {
public:
    explicit Estimate(const TileProblem& problem) : problem_(problem) {
        const std::size_t count = problem.goal.size();
        steps_.assign(count, std::vector(count, unreachable));
        for (const TileMove& move : problem.moves) {
            for (std::size_t i = 0; i < move.size(); ++i) {
                const int from = move[i] - 1;
                const int to = move[(i + 1) % move.size()] - 1;
                // A link counts in both directions, even where the move only carries faces one way
                // round.
                steps_[from][to] = steps_[to][from] = 1;
            }
        }
        // Floyd-Warshall: via must stay the outermost loop, or some distances would be left too
        // long.
        for (std::size_t via = 0; via < count; ++via)
            for (auto& row : steps_)
                for (std::size_t to = 0; to < count; ++to)
                    row[to] = std::min(row[to], row[via] + steps_[via][to]);
    }

    // Each misplaced face claims the nearest place that still wants it.
    int operator()(const Faces& faces) const {
        const Faces& goal = problem_.goal;
        std::bitset<mostTiles> claimed;
        int total = 0;
        for (std::size_t from = 0; from < faces.size(); ++from) {
            if (faces[from] == goal[from] || faces[from] == problem_.blank) continue;
            std::size_t nearest = from;
            int distance = unreachable;
            for (std::size_t to = 0; to < faces.size(); ++to) {
                // A place already filled rightly or claimed by an earlier face is passed over, so
                // two equal faces do not count on the same place.
                if (goal[to] != faces[from] || faces[to] == goal[to] || claimed[to]) continue;
                if (steps_[from][to] >= distance) continue;
                nearest = to;
                distance = steps_[from][to];
            }
            claimed.set(nearest);
            // Two linked tiles with their faces exchanged add 1 each, so the guess is 2 where one
            // move would do. A face that finds no place adds 100, which puts the arrangement far
            // back without ruling it out.
            total += distance;
        }
        return total;
    }

private:
    const TileProblem& problem_;
    std::vector<std::vector<int>> steps_;
};

struct Node {
    std::string faces;  // a byte each, which is compact and can be hashed
    int parent = 0;
    int move = 0;
    int depth = 0;
};

std::vector<int> wayTo(int last, const std::vector<Node>& nodes) {
    std::vector<int> way;
    // Node 0 is the deal, which no move led to, so the walk stops before it.
    for (int at = last; at != 0; at = nodes[at].parent) way.push_back(nodes[at].move);
    std::ranges::reverse(way);
    return way;
}

}  // namespace

std::vector<int> searchTiles(const TileProblem& problem) {
    const Estimate estimate(problem);
    std::vector<Node> nodes{{.faces = {problem.start.begin(), problem.start.end()}}};
    std::unordered_set<std::string> seen{nodes[0].faces};
    // The queue yields its largest entry first, hence the negated cost. Among equal costs the
    // newest node comes first.
    std::priority_queue<std::pair<int, int>> open;  // the cost, negated, and the node
    open.emplace(0, 0);

    Faces next;
    while (!open.empty() && nodes.size() < mostArrangements) {
        const int at = open.top().second;
        open.pop();
        // Copied out because adding nodes below may move the list in memory.
        const Faces faces(nodes[at].faces.begin(), nodes[at].faces.end());
        const int depth = nodes[at].depth + 1;
        for (int index = 0; index < std::ssize(problem.moves); ++index) {
            const TileMove& move = problem.moves[index];
            if (problem.allows && !problem.allows(move, faces)) continue;
            next = faces;
            for (std::size_t i = 0; i < move.size(); ++i)
                next[move[(i + 1) % move.size()] - 1] = faces[move[i] - 1];
            std::string packed(next.begin(), next.end());
            // The first way to an arrangement is kept, even if a shorter one turns up later.
            if (!seen.insert(packed).second) continue;

            const int added = static_cast<int>(nodes.size());
            nodes.push_back({std::move(packed), at, index, depth});
            if (next == problem.goal) return wayTo(added, nodes);
            // At depth 3 with a guess of 4 the cost is 3 + 6 * 4 = 27, so a node at depth 10 with
            // a guess of 2, costing 22, is taken before it.
            open.emplace(-(depth + greed * estimate(next)), added);
        }
    }
    // Reached when the queue runs dry or the limit is hit, so it does not prove that the board has
    // no solution.
    throw std::runtime_error("found no way from the board's deal to its goal");
}

}  // namespace zandrel::play
