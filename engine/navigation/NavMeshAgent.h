#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>

namespace engine {

class Navigation;

// Walks its object over the navigation mesh as a member of the crowd: towards the destination,
// around obstacles and other agents, turning the object to face where it goes. It joins the
// crowd once it is enabled and a mesh lies under it, and leaves it when disabled or destroyed;
// an agent that is not on the mesh reports so and stays where it is.
class NavMeshAgent final : public Component {
public:
    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    // Degrees per second the object turns towards its motion.
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond);
    // The agent stops this far from its destination.
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    // Height of the object's origin above the mesh surface.
    float BaseOffset() const { return baseOffset_; }
    void SetBaseOffset(float offset);
    // Whether the agent turns its object to face its motion.
    bool UpdatesRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }

    // Heads for the nearest point of the mesh to `target`. False, and the agent stands still,
    // when the agent or the target is off the mesh.
    bool SetDestination(Vec3 target);
    std::optional<Vec3> Destination() const { return destination_; }
    bool IsOnNavMesh() const { return crowdIndex_.has_value(); }
    Vec3 Velocity() const;
    // Holds the agent where it is until Resume; the destination is kept.
    void Stop();
    void Resume();
    bool IsStopped() const { return stopped_; }
    // Path length left to the destination; 0 without one.
    float RemainingDistance() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    void ParamsChanged();

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;
    bool updateRotation_ = true;

    // Navigation's bookkeeping while the agent is enabled.
    Navigation* navigation_ = nullptr;
    std::optional<int> crowdIndex_;
    std::optional<Vec3> destination_;
    std::uint64_t destinationPolygon_ = 0;
    bool stopped_ = false;
    bool arrived_ = false;
    // Where navigation last put the object, to notice when something else moved it.
    Vec3 placedAt_{0.0f};
};

} // namespace engine
