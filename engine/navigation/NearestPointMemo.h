#pragma once

#include "engine/core/Math.h"
#include "engine/navigation/NavMesh.h"

#include <array>
#include <cstddef>
#include <optional>

namespace engine {

// The last few answers of one mesh's NavMesh::Nearest, asked again: every agent chasing one
// target asks for the point under it, and keeps asking frame after frame while it stands still.
// The answers are those of the mesh; forget them when it changes.
class NearestPointMemo {
public:
    std::optional<NavMesh::Point> Nearest(const NavMesh& mesh, Vec3 point, Vec3 halfExtents);
    void Forget() {
        count_ = 0;
        next_ = 0;
    }

private:
    struct Answer {
        Vec3 point{0.0f};
        Vec3 halfExtents{0.0f};
        std::optional<NavMesh::Point> nearest;
    };
    // About as many targets as a crowded arena's agents chase at once.
    static constexpr std::size_t kRemembered = 8;

    std::array<Answer, kRemembered> answers_;
    std::size_t count_ = 0;
    // The slot the next new answer takes, the oldest once all are taken.
    std::size_t next_ = 0;
};

} // namespace engine
