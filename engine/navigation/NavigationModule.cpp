/*
 * Wires navigation into an engine: it finds the physics subsystem, builds Navigation on top of it,
 * then exposes NavMeshAgent and its setters to content by name.
 */
#include "engine/navigation/NavigationModule.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

namespace engine {

void InstallNavigation(Engine& engine) {
    Physics* physics = engine.FindSubsystem<Physics>();
    // Checked before anything is added, so a call made too early throws without leaving navigation
    // half installed.
    if (physics == nullptr) {
        throw std::logic_error("InstallNavigation needs InstallPhysics first");
    }
    // Navigation keeps this reference to physics for its whole life, not just for baking.
    engine.AddSubsystem<Navigation>(engine, *physics);
    // The strings are the names content uses, so renaming one breaks existing content.
    engine.GetSubsystem<engine::ComponentRegistry>()
        .Register<NavMeshAgent>("NavMeshAgent")
        .Property("speed", &NavMeshAgent::SetSpeed)
        .Property("acceleration", &NavMeshAgent::SetAcceleration)
        .Property("angularSpeed", &NavMeshAgent::SetAngularSpeed)
        .Property("stoppingDistance", &NavMeshAgent::SetStoppingDistance)
        .Property("radius", &NavMeshAgent::SetRadius)
        .Property("height", &NavMeshAgent::SetHeight)
        .Property("baseOffset", &NavMeshAgent::SetBaseOffset)
        .Property("updateRotation", &NavMeshAgent::SetUpdateRotation);
}

} // namespace engine
