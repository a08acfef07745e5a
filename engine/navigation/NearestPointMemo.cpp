/*
 * Answers nearest-point questions from a small table, and asks the mesh only when the same point
 * and extents are not in it.
 */
#include "engine/navigation/NearestPointMemo.h"

#include <algorithm>

namespace engine {

std::optional<NavMesh::Point> NearestPointMemo::Nearest(const NavMesh& mesh, Vec3 point,
                                                        Vec3 halfExtents) {
    ++questions_;
    const auto end = answers_.begin() + static_cast<std::ptrdiff_t>(count_);
    const auto known = std::find_if(answers_.begin(), end, [&](const Answer& answer) {
        // Exact comparison: a target that moved at all is a new question.
        return answer.point == point && answer.halfExtents == halfExtents;
    });
    if (known != end) {
        known->lastAsked = questions_;
        return known->nearest;
    }
    // Free slots fill first. Once all eight are taken, the smallest lastAsked goes: with stamps
    // 12, 5 and 9 among higher ones, the slot stamped 5 is overwritten. A failed search is stored
    // too, so it is not repeated.
    const auto slot = count_ < kRemembered
                          ? answers_.begin() + static_cast<std::ptrdiff_t>(count_++)
                          : std::min_element(answers_.begin(), answers_.end(),
                                             [](const Answer& a, const Answer& b) {
                                                 return a.lastAsked < b.lastAsked;
                                             });
    *slot = {point, halfExtents, mesh.Nearest(point, halfExtents), questions_};
    return slot->nearest;
}

} // namespace engine
