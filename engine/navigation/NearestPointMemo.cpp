#include "engine/navigation/NearestPointMemo.h"

#include <algorithm>

namespace engine {

std::optional<NavMesh::Point> NearestPointMemo::Nearest(const NavMesh& mesh, Vec3 point,
                                                        Vec3 halfExtents) {
    const auto end = answers_.begin() + static_cast<std::ptrdiff_t>(count_);
    const auto known = std::find_if(answers_.begin(), end, [&](const Answer& answer) {
        return answer.point == point && answer.halfExtents == halfExtents;
    });
    if (known != end) {
        return known->nearest;
    }
    Answer& answer = answers_[next_];
    answer = {point, halfExtents, mesh.Nearest(point, halfExtents)};
    next_ = (next_ + 1) % kRemembered;
    count_ = std::min(count_ + 1, kRemembered);
    return answer.nearest;
}

} // namespace engine
