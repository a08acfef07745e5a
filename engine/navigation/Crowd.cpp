#include "engine/navigation/Crowd.h"

#include "engine/navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {
constexpr float kLongestStep = 1.0f / 30.0f;
// A corridor that ends this close to a target leads to it.
constexpr float kSameTarget = 0.01f;

dtCrowdAgentParams ToDetour(const Crowd::AgentParams& params) {
    dtCrowdAgentParams detour{};
    detour.radius = params.radius;
    detour.height = params.height;
    detour.maxSpeed = params.speed;
    detour.maxAcceleration = params.acceleration;
    detour.collisionQueryRange = params.radius * 12.0f;
    detour.pathOptimizationRange = params.radius * 30.0f;
    detour.separationWeight = 2.0f;
    // No per-frame visibility shortcuts (DT_CROWD_OPTIMIZE_VIS): they cost a sixth of the
    // update, and the periodic topology pass straightens corridors well enough.
    detour.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    detour.obstacleAvoidanceType = 0;
    detour.queryFilterType = 0;
    return detour;
}

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}
} // namespace

Crowd::Crowd(const NavMesh& mesh, int capacity, float maxAgentRadius)
    : crowd_(dtAllocCrowd(), dtFreeCrowd)
    , capacity_(capacity) {
    crowd_->init(capacity, maxAgentRadius, &mesh.Detour());
    *crowd_->getEditableFilter(0) = mesh.Filter();
    // A light avoidance sampling: enough for a few dozen agents crossing an arena.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() = default;

std::optional<int> Crowd::Add(Vec3 position, const AgentParams& params) {
    const dtCrowdAgentParams detour = ToDetour(params);
    const int agent = crowd_->addAgent(glm::value_ptr(position), &detour);
    if (agent < 0) {
        return std::nullopt;
    }
    if (crowd_->getAgent(agent)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd_->removeAgent(agent);
        return std::nullopt;
    }
    ++count_;
    return agent;
}

void Crowd::Remove(int agent) {
    crowd_->removeAgent(agent);
    --count_;
}

void Crowd::SetParams(int agent, const AgentParams& params) {
    const dtCrowdAgentParams detour = ToDetour(params);
    crowd_->updateAgentParameters(agent, &detour);
}

void Crowd::MoveTo(int agent, Vec3 target, std::uint64_t polygon) {
    crowd_->requestMoveTarget(agent, static_cast<dtPolyRef>(polygon), glm::value_ptr(target));
}

void Crowd::Halt(int agent) {
    // Resetting the target alone leaves the agent gliding on; ask for zero velocity as well.
    crowd_->resetMoveTarget(agent);
    const float still[3] = {0.0f, 0.0f, 0.0f};
    crowd_->requestMoveVelocity(agent, still);
}

void Crowd::Update(float seconds) {
    const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
    for (int i = 0; i < steps; ++i) {
        crowd_->update(seconds / static_cast<float>(steps), nullptr);
    }
}

Vec3 Crowd::Position(int agent) const {
    return ToVec3(crowd_->getAgent(agent)->npos);
}

Vec3 Crowd::Velocity(int agent) const {
    return ToVec3(crowd_->getAgent(agent)->vel);
}

float Crowd::DistanceAlongPath(int agent, Vec3 target) const {
    const dtCrowdAgent& state = *crowd_->getAgent(agent);
    Vec3 from = ToVec3(state.npos);
    // The corners follow the corridor planned for the current request. Until the crowd has
    // planned one (a request just made, an agent new to a slot whose corners the last one
    // left) they belong to an earlier walk, maybe one that ended right here.
    if (state.targetState != DT_CROWDAGENT_TARGET_VALID ||
        glm::distance(ToVec3(state.corridor.getTarget()), target) > kSameTarget) {
        return glm::distance(from, target);
    }
    float distance = 0.0f;
    for (int i = 0; i < state.ncorners; ++i) {
        const Vec3 corner = ToVec3(&state.cornerVerts[i * 3]);
        distance += glm::distance(from, corner);
        from = corner;
        if ((state.cornerFlags[i] & DT_STRAIGHTPATH_END) != 0) {
            return distance;
        }
    }
    // Beyond the corners the crowd looks ahead to, the rest is counted as the crow flies.
    return distance + glm::distance(from, target);
}

} // namespace engine
