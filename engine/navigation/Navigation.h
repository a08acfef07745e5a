#pragma once

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NearestPointMemo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Crowd;
class Engine;
class NavMesh;
class NavMeshAgent;
class Physics;
class Scene;

// The navigation mesh of the loaded scenes and the crowd of agents walking on it. A mesh is
// baked from the static level colliders whenever a scene loads while some loaded scene asks
// for navigation in its settings; agents are stepped after the components' Update, in scaled
// time.
class Navigation final : public Subsystem {
public:
    Navigation(Engine& engine, Physics& physics);
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;
    ~Navigation() override;

    // Bakes a new mesh now from every static collider and the loaded scenes' settings; false,
    // leaving no mesh, when nothing walkable came out.
    bool Bake();
    bool HasNavMesh() const { return navMesh_ != nullptr; }
    const NavMesh* Mesh() const { return navMesh_.get(); }
    const NavMeshSettings& Settings() const { return settings_; }
    // The nearest point of the mesh within `maxDistance` of `point`.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;

    void AfterUpdate(float scaledDelta) override;
    void OnSceneLoaded(Scene& scene) override;
    void OnSceneUnloading(Scene& scene) override;

    // Agents join and leave through these.
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, Vec3 target);
    void Stop(NavMeshAgent& agent);
    void Resume(NavMeshAgent& agent);
    void ParamsChanged(NavMeshAgent& agent);
    Vec3 Velocity(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;

private:
    bool AnySceneWantsNavigation() const;
    NavMeshSettings LoadedScenesSettings(std::vector<std::string>& problems) const;
    void DropMesh();
    void Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    void GrowCrowd();
    void FollowTeleports();
    void Steer(NavMeshAgent& agent);
    void Place(NavMeshAgent& agent, float seconds);

    Engine& engine_;
    Physics& physics_;
    NavMeshSettings settings_;
    std::unique_ptr<NavMesh> navMesh_;
    // Where on the mesh the agents' destinations lie.
    NearestPointMemo destinations_;
    std::unique_ptr<Crowd> crowd_;
    std::vector<NavMeshAgent*> agents_;
    bool rebakeWanted_ = false;
    // Why the last bake gave no mesh.
    std::string bakeProblem_;
};

} // namespace engine
