#pragma once

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"

#include <array>
#include <string_view>

namespace engine {

class ComponentRegistry;

enum class SmoothingMethod { Laplacian, HC };

template <>
struct EnumNames<SmoothingMethod> {
    static constexpr std::array<std::string_view, 2> kNames{"Laplacian", "HC"};
};

// Shows what smoothing does to a mesh: at start-up it roughens the shape of the MeshRenderer on
// its object by `noise` (a share of the size, random along each point's direction from the
// centre), smooths that `passes` times and draws the result instead of the shape.
class MeshSmoother final : public Component {
public:
    static void Register(ComponentRegistry& registry);

    void Start() override;

private:
    SmoothingMethod method_ = SmoothingMethod::HC;
    int passes_ = 5;
    float noise_ = 0.1f;
};

} // namespace engine
