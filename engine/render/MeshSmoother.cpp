/*
 * Builds a primitive once at start-up, roughens it, smooths it and hands the result to the
 * MeshRenderer on the same object. Without such a renderer it does nothing. The noise moves welded
 * points, not single vertices, so a seam cannot open.
 */
#include "engine/render/MeshSmoother.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSmoothing.h"

namespace engine {

void MeshSmoother::Register(ComponentRegistry& registry) {
    registry.Register<MeshSmoother>("MeshSmoother")
        .Field("method", &MeshSmoother::method_)
        .Field("passes", &MeshSmoother::passes_)
        .Field("noise", &MeshSmoother::noise_);
}

void MeshSmoother::Start() {
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (renderer == nullptr) {
        return;
    }
    // Past a few dozen passes the shape no longer changes, while a stray huge count would
    // stall the load for good.
    constexpr int kMaxPasses = 64;
    if (passes_ > kMaxPasses) {
        engine().ReportContentError(transform().Path() + ": MeshSmoother.passes is at most " +
                                    std::to_string(kMaxPasses) + ", not " +
                                    std::to_string(passes_) + "; smoothed that many times");
        passes_ = kMaxPasses;
    }
    // Built anew from the shape, so a custom mesh set earlier is replaced rather than smoothed.
    MeshData mesh = BuildPrimitive(renderer->Shape());
    const MeshAdjacency adjacency(mesh);
    std::vector<Vec3> points = adjacency.Positions(mesh);
    Random& random = engine().random();
    for (Vec3& point : points) {
        // Scales the point about the mesh's origin: noise 0.1 gives a factor between 0.9 and 1.1.
        point *= 1.0f + random.Range(-noise_, noise_);
    }
    adjacency.Apply(points, mesh);
    renderer->SetCustomMesh(std::make_shared<const MeshData>(
        method_ == SmoothingMethod::HC ? HcSmooth(mesh, passes_) : LaplacianSmooth(mesh, passes_)));
}

} // namespace engine
