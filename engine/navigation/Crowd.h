#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <optional>

class dtCrowd;

namespace engine {

class NavMesh;

// DetourCrowd over one navigation mesh: steering, avoidance and path following for the agents.
class Crowd {
public:
    struct AgentParams {
        float radius;
        float height;
        float speed;
        float acceleration;
    };

    Crowd(const NavMesh& mesh, int capacity, float maxAgentRadius);
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd();

    bool Full() const { return count_ >= capacity_; }
    int Capacity() const { return capacity_; }
    // The new agent's index, or nothing when the crowd is full or `position` is off the mesh.
    std::optional<int> Add(Vec3 position, const AgentParams& params);
    void Remove(int agent);
    void SetParams(int agent, const AgentParams& params);

    void MoveTo(int agent, Vec3 target, std::uint64_t polygon);
    // Drops the target and brakes to a halt.
    void Halt(int agent);
    // Advances every agent by `seconds`, in short steps: DetourCrowd scatters agents on long ones.
    void Update(float seconds);

    Vec3 Position(int agent) const;
    Vec3 Velocity(int agent) const;
    // Path length from the agent to `target` along the corridor's next corners.
    float DistanceAlongPath(int agent, Vec3 target) const;

private:
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    int capacity_;
    int count_ = 0;
};

} // namespace engine
