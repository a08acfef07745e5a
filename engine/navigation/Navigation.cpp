#include "engine/navigation/Navigation.h"

#include "engine/core/Engine.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/StaticGeometry.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kInitialCrowdSize = 64;
// Close enough to a destination to call it reached, when the agent has no stopping distance.
constexpr float kArrival = 0.05f;
// A destination that moved less than this keeps the path the crowd is already following, or
// less than this share of the way there: a far target that moves a little leaves the way to
// it as it was, and each new path costs a search.
constexpr float kRetarget = 0.25f;
constexpr float kRetargetShare = 0.05f;
// An agent whose object moved more than this since the crowd placed it was put there by code.
constexpr float kTeleport = 0.01f;

Vec3 Up(float height) {
    return {0.0f, height, 0.0f};
}

// How far from an agent's feet the mesh may be for the agent to stand on it.
Vec3 PlacementReach(const NavMeshAgent& agent) {
    const float across = std::max(agent.Radius() * 2.0f, 0.5f);
    return {across, std::max(agent.Height(), 1.0f), across};
}

// How far from a destination the mesh is searched for the nearest point to walk to.
Vec3 DestinationReach(const NavMeshAgent& agent) {
    const float across = std::max(agent.Radius() * 4.0f, 2.0f);
    return {across, std::max(agent.Height() * 2.0f, 4.0f), across};
}

// Within this path distance of its destination an agent has arrived.
float Reached(const NavMeshAgent& agent) {
    return std::max(agent.StoppingDistance(), kArrival);
}

Crowd::AgentParams ParamsOf(const NavMeshAgent& agent) {
    return {agent.Radius(), agent.Height(), agent.Speed(), agent.Acceleration()};
}

Vec3 FeetOf(const NavMeshAgent& agent) {
    return agent.transform().Position() - Up(agent.BaseOffset());
}

Quat TurnTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float cosHalf = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float degrees = glm::degrees(2.0f * std::acos(cosHalf));
    return degrees <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / degrees);
}
} // namespace

Navigation::Navigation(Engine& engine, Physics& physics)
    : engine_(engine)
    , physics_(physics) {}

Navigation::~Navigation() {
    for (NavMeshAgent* agent : agents_) {
        agent->navigation_ = nullptr;
        agent->crowdIndex_.reset();
    }
}

bool Navigation::Bake() {
    rebakeWanted_ = false;
    DropMesh();
    std::vector<std::string> ignored;
    settings_ = LoadedScenesSettings(ignored);
    NavMeshBake bake = BuildNavMesh(CollectStaticGeometry(physics_), settings_);
    if (!bake.mesh) {
        bakeProblem_ = bake.problem;
        return false;
    }
    bakeProblem_.clear();
    navMesh_ = std::move(bake.mesh);
    crowd_ = std::make_unique<Crowd>(*navMesh_, kInitialCrowdSize, settings_.agentRadius * 2.0f);
    return true;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) const {
    if (!navMesh_ || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    const auto nearest = navMesh_->Nearest(point, Vec3(maxDistance));
    if (!nearest || glm::distance(nearest->position, point) > maxDistance) {
        return std::nullopt;
    }
    return nearest->position;
}

void Navigation::OnSceneLoaded(Scene& scene) {
    const auto own = scene.Settings().find("navigation");
    if (own != scene.Settings().end()) {
        NavMeshSettings scratch;
        std::vector<std::string> problems;
        ReadNavMeshSettings(*own, scratch, problems);
        for (const std::string& problem : problems) {
            engine_.ReportContentError("Scene \"" + scene.Name() + "\": " + problem);
        }
    }
    if (!AnySceneWantsNavigation()) {
        DropMesh();
        rebakeWanted_ = false;
        return;
    }
    if (!Bake() && own != scene.Settings().end()) {
        engine_.ReportContentError("Scene \"" + scene.Name() +
                                   "\" asks for navigation but has no walkable geometry: " +
                                   bakeProblem_ + "; its agents stay where they are");
    }
}

void Navigation::OnSceneUnloading(Scene&) {
    // Its colliders leave as it goes; the mesh is baked again from what remains.
    rebakeWanted_ = true;
}

void Navigation::AfterUpdate(float scaledDelta) {
    if (rebakeWanted_) {
        AnySceneWantsNavigation() ? static_cast<void>(Bake()) : DropMesh();
        rebakeWanted_ = false;
    }
    if (!crowd_) {
        return;
    }
    FollowTeleports();
    for (NavMeshAgent* agent : agents_) {
        if (!agent->crowdIndex_) {
            Join(*agent);
        }
    }
    if (!(scaledDelta > 0.0f)) {
        return;
    }
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_) {
            Steer(*agent);
        }
    }
    crowd_->Update(scaledDelta);
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_) {
            Place(*agent, scaledDelta);
        }
    }
}

void Navigation::Register(NavMeshAgent& agent) {
    if (agent.navigation_ == this) {
        return;
    }
    agent.navigation_ = this;
    agents_.push_back(&agent);
    physics_.AddMover(agent.gameObject());
}

void Navigation::Unregister(NavMeshAgent& agent) {
    if (agent.navigation_ != this) {
        return;
    }
    Leave(agent);
    std::erase(agents_, &agent);
    physics_.RemoveMover(agent.gameObject());
    agent.navigation_ = nullptr;
    agent.destination_.reset();
    agent.arrived_ = false;
}

bool Navigation::SetDestination(NavMeshAgent& agent, Vec3 target) {
    if (!agent.crowdIndex_) {
        return false;
    }
    const int index = *agent.crowdIndex_;
    const auto point = destinations_.Nearest(*navMesh_, target, DestinationReach(agent));
    if (!point) {
        agent.destination_.reset();
        agent.arrived_ = false;
        crowd_->Halt(index);
        return false;
    }
    // Chasing a target that barely moved keeps the current path, unless the agent had
    // arrived and has since been pushed away.
    const float retarget = std::max(
        kRetarget, kRetargetShare * glm::distance(agent.transform().Position(), point->position));
    if (agent.destination_ && glm::distance(*agent.destination_, point->position) < retarget &&
        !(agent.arrived_ && RemainingDistance(agent) > Reached(agent) + agent.Radius())) {
        return true;
    }
    agent.destination_ = point->position;
    agent.destinationPolygon_ = point->polygon;
    agent.arrived_ = false;
    if (!agent.stopped_) {
        crowd_->MoveTo(index, point->position, point->polygon);
    }
    return true;
}

void Navigation::Stop(NavMeshAgent& agent) {
    if (agent.crowdIndex_) {
        crowd_->Halt(*agent.crowdIndex_);
    }
}

void Navigation::Resume(NavMeshAgent& agent) {
    agent.arrived_ = false;
    if (agent.crowdIndex_ && agent.destination_) {
        crowd_->MoveTo(*agent.crowdIndex_, *agent.destination_, agent.destinationPolygon_);
    }
}

void Navigation::ParamsChanged(NavMeshAgent& agent) {
    if (agent.crowdIndex_) {
        crowd_->SetParams(*agent.crowdIndex_, ParamsOf(agent));
    }
}

Vec3 Navigation::Velocity(const NavMeshAgent& agent) const {
    return agent.crowdIndex_ ? crowd_->Velocity(*agent.crowdIndex_) : Vec3(0.0f);
}

float Navigation::RemainingDistance(const NavMeshAgent& agent) const {
    if (!agent.destination_) {
        return 0.0f;
    }
    // Standing agents have no corridor to measure along.
    if (!agent.crowdIndex_ || agent.arrived_ || agent.stopped_) {
        return glm::distance(FeetOf(agent), *agent.destination_);
    }
    return crowd_->DistanceAlongPath(*agent.crowdIndex_, *agent.destination_);
}

bool Navigation::AnySceneWantsNavigation() const {
    const auto scenes = engine_.scenes().LoadedScenes();
    return std::any_of(scenes.begin(), scenes.end(),
                       [](const Scene* scene) { return scene->Settings().contains("navigation"); });
}

NavMeshSettings Navigation::LoadedScenesSettings(std::vector<std::string>& problems) const {
    // Scenes loaded later refine the settings of those before them.
    NavMeshSettings settings;
    for (const Scene* scene : engine_.scenes().LoadedScenes()) {
        if (const auto own = scene->Settings().find("navigation"); own != scene->Settings().end()) {
            ReadNavMeshSettings(*own, settings, problems);
        }
    }
    return settings;
}

void Navigation::DropMesh() {
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_.reset();
    }
    crowd_.reset();
    navMesh_.reset();
    destinations_.Forget();
}

void Navigation::Join(NavMeshAgent& agent) {
    const auto point = navMesh_->Nearest(FeetOf(agent), PlacementReach(agent));
    if (!point) {
        return;
    }
    auto index = crowd_->Add(point->position, ParamsOf(agent));
    if (!index && crowd_->Full()) {
        GrowCrowd();
        index = crowd_->Add(point->position, ParamsOf(agent));
    }
    if (!index) {
        return;
    }
    agent.crowdIndex_ = index;
    agent.transform().SetPosition(point->position + Up(agent.BaseOffset()));
    agent.placedAt_ = agent.transform().Position();
    physics_.SyncTransforms(agent.gameObject());
    // A destination from before a new bake may lie elsewhere on the new mesh, or off it.
    if (agent.destination_) {
        const Vec3 destination = *std::exchange(agent.destination_, std::nullopt);
        SetDestination(agent, destination);
    }
    if (agent.stopped_) {
        crowd_->Halt(*index);
    }
}

void Navigation::Leave(NavMeshAgent& agent) {
    if (agent.crowdIndex_ && crowd_) {
        crowd_->Remove(*agent.crowdIndex_);
    }
    agent.crowdIndex_.reset();
}

void Navigation::GrowCrowd() {
    auto grown =
        std::make_unique<Crowd>(*navMesh_, crowd_->Capacity() * 2, settings_.agentRadius * 2.0f);
    for (NavMeshAgent* agent : agents_) {
        if (!agent->crowdIndex_) {
            continue;
        }
        const Vec3 position = crowd_->Position(*agent->crowdIndex_);
        agent->crowdIndex_ = grown->Add(position, ParamsOf(*agent));
        if (agent->crowdIndex_ && agent->destination_ && !agent->stopped_ && !agent->arrived_) {
            grown->MoveTo(*agent->crowdIndex_, *agent->destination_, agent->destinationPolygon_);
        }
    }
    crowd_ = std::move(grown);
}

void Navigation::FollowTeleports() {
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ &&
            glm::distance(agent->transform().Position(), agent->placedAt_) > kTeleport) {
            Leave(*agent);
        }
    }
}

void Navigation::Steer(NavMeshAgent& agent) {
    if (!agent.destination_ || agent.stopped_) {
        return;
    }
    const float stopAt = Reached(agent);
    const float remaining = RemainingDistance(agent);
    // The crowd slows agents down as they reach their target, but not before a stopping
    // distance: brake in time to come to rest there rather than beyond it.
    const float speed = glm::length(crowd_->Velocity(*agent.crowdIndex_));
    const float braking = agent.StoppingDistance() > kArrival
                              ? speed * speed / (2.0f * std::max(agent.Acceleration(), 0.1f))
                              : 0.0f;
    if (!agent.arrived_ && remaining <= stopAt + braking) {
        agent.arrived_ = true;
        crowd_->Halt(*agent.crowdIndex_);
    }
}

void Navigation::Place(NavMeshAgent& agent, float seconds) {
    const int index = *agent.crowdIndex_;
    Transform& transform = agent.transform();
    transform.SetPosition(crowd_->Position(index) + Up(agent.BaseOffset()));
    agent.placedAt_ = transform.Position();
    Vec3 heading = crowd_->Velocity(index);
    heading.y = 0.0f;
    if (agent.UpdatesRotation() && glm::length(heading) > 0.1f) {
        transform.SetRotation(TurnTowards(transform.Rotation(), LookRotation(heading),
                                          agent.AngularSpeed() * seconds));
    }
    physics_.SyncTransforms(agent.gameObject());
}

} // namespace engine
