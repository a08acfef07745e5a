#pragma once

#include "engine/core/Math.h"
#include "engine/navigation/NavMesh.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

// The last few answers of one mesh's NavMesh::Nearest, asked again: every agent chasing one
// target asks for the point under it, and keeps asking frame after frame while it stands still.
// A new answer takes the place of the one least recently asked for: targets on the move bring a
// new point every frame, and must not push out the standing targets asked for all along.
// The answers are those of the mesh; forget them when it changes.
class NearestPointMemo {
public:
    std::optional<NavMesh::Point> Nearest(const NavMesh& mesh, Vec3 point, Vec3 halfExtents);
    void Forget() { count_ = 0; }

private:
    struct Answer {
        Vec3 point{0.0f};
        Vec3 halfExtents{0.0f};
        std::optional<NavMesh::Point> nearest;
        std::uint64_t lastAsked = 0;
    };
    // About as many targets as a crowded arena's agents chase at once.
    static constexpr std::size_t kRemembered = 8;

    std::array<Answer, kRemembered> answers_;
    std::size_t count_ = 0;
    std::uint64_t questions_ = 0;
};

} // namespace engine
