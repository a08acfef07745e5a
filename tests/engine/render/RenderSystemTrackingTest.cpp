/*
 * Checks that the RenderSystem's list of mesh renderers follows what happens to them. Each case
 * starts a fresh world with six renderers, applies its change, runs one step and compares the list
 * with the indices the case expects to remain. The cases cover disabling, enabling again,
 * deactivating an object and destroying one.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::MeshRenderer;

constexpr int kRenderers = 6;

testing_support::TestWorldOptions WithRender() {
    testing_support::TestWorldOptions options;
    options.install = engine::InstallRender;
    return options;
}

struct TrackingCase {
    const char* name;
    // What happens to the renderers, by index, before the list is read.
    std::function<void(testing_support::TestWorld&, std::vector<MeshRenderer*>&)> change;
    // Indices of the renderers that must still be listed; their order does not matter.
    std::vector<int> drawn;
};

class RenderSystemTracking : public ::testing::TestWithParam<TrackingCase> {};

TEST_P(RenderSystemTracking, ListsExactlyTheActiveRenderers) {
    testing_support::TestWorld world(WithRender());
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < kRenderers; ++i) {
        renderers.push_back(&world.Create("Box").AddComponent<MeshRenderer>());
    }
    // Collected before the change runs, while every renderer still exists. From then on the
    // pointers are only compared, not followed, as a case may destroy some of the objects.
    std::vector<const MeshRenderer*> expected;
    for (const int i : GetParam().drawn) {
        expected.push_back(renderers[static_cast<std::size_t>(i)]);
    }
    GetParam().change(world, renderers);
    world.Step();

    const auto listed = world.engine().GetSubsystem<engine::RenderSystem>().MeshRenderers();
    std::vector<const MeshRenderer*> actual(listed.begin(), listed.end());
    // Sorting both sides leaves the order of the list open, yet a renderer listed twice still
    // makes the comparison fail.
    std::sort(actual.begin(), actual.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(actual, expected);
}

void Disable(std::vector<MeshRenderer*>& renderers, std::initializer_list<int> which) {
    for (const int i : which) {
        renderers[static_cast<std::size_t>(i)]->SetEnabled(false);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RenderSystemTracking,
    ::testing::Values(TrackingCase{"Untouched", [](auto&, auto&) {}, {0, 1, 2, 3, 4, 5}},
                      TrackingCase{"FirstMiddleAndLastDisabled",
                                   [](auto&, auto& renderers) {
                                       // Takes entries from the front, the middle and the end of
                                       // the list in one go.
                                       Disable(renderers, {0, 2, 5});
                                   },
                                   {1, 3, 4}},
                      TrackingCase{"AllDisabled",
                                   [](auto&, auto& renderers) {
                                       // The mixed order removes entries from changing places
                                       // until the list is empty.
                                       Disable(renderers, {5, 0, 3, 1, 4, 2});
                                   },
                                   {}},
                      TrackingCase{"DisabledTwiceAndBack",
                                   [](auto&, auto& renderers) {
                                       // Renderer 1 is switched off twice and on twice, and must
                                       // end up listed exactly once; 4 stays off.
                                       Disable(renderers, {1, 1, 4});
                                       renderers[1]->SetEnabled(true);
                                       renderers[1]->SetEnabled(true);
                                   },
                                   {0, 1, 2, 3, 5}},
                      TrackingCase{"ObjectsDeactivatedAndDestroyed",
                                   [](auto& world, auto& renderers) {
                                       // Here the renderers themselves stay enabled and leave the
                                       // list through their game objects: 2 by deactivation, 0 and
                                       // 5 by destruction.
                                       renderers[2]->gameObject().SetActive(false);
                                       world.engine().Destroy(renderers[0]->gameObject());
                                       world.engine().Destroy(renderers[5]->gameObject());
                                   },
                                   {1, 3, 4}}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
