/*
 * Tests named groups of objects that a controller switches on and off together. A small scene with
 * three models, three groups and one controller is built from JSON, a group is picked by name, and
 * the active flags of the models show the result. Groups apply their default state in the first
 * frame, so a pick only lasts if it is made after a step.
 */
#include "game/props/ObjectGroup.h"

#include "game/props/ObjectGroupController.h"
#include "support/GameWorld.h"

#include <array>
#include <string>

namespace {

using game::ObjectGroupController;

// Two groups share the name "Shotgun"; "Ak47" is on by default.
std::vector<nlohmann::json> GroupScene(bool enableOnlyOne) {
    // Describes one group that switches a single model, given by the model's id.
    auto group = [](int id, const char* name, int model, bool onByDefault) {
        return nlohmann::json{{"id", id},
                              {"name", name},
                              {"components",
                               {{{"type", "ObjectGroup"},
                                 {"_objects", {{{"ref", model}}}},
                                 {"_onByDefault", onByDefault}}}}};
    };
    // References are resolved by id: groups 11, 12 and 13 switch models 1, 2 and 3, and the
    // controller lists all three groups. An id changed in one place must be changed in the other.
    return {{{"id", 1}, {"name", "ModelA"}},
            {{"id", 2}, {"name", "ModelB"}},
            {{"id", 3}, {"name", "ModelC"}},
            {{"id", 10},
             {"name", "Groups"},
             {"components",
              {{{"type", "ObjectGroupController"},
                {"_objects", {{{"ref", 11}}, {{"ref", 12}}, {{"ref", 13}}}},
                {"_enableOnlyOne", enableOnlyOne}}}},
             {"children",
              {group(11, "Shotgun", 1, false), group(12, "Shotgun", 2, false),
               group(13, "Ak47", 3, true)}}}};
}

class ObjectGroupTest : public game_tests::GameTest {
protected:
    // Must run before Shown() or the controller is used, since both rely on pointers that are null
    // until then.
    void BuildGroups(bool enableOnlyOne) {
        world.Build(GroupScene(enableOnlyOne));
        for (std::size_t i = 0; i < models.size(); ++i) {
            // Adding i to 'A' gives a wider integer, so it is cast back to char: i = 2 yields
            // "ModelC".
            models[i] = world.Find(std::string("Model") + static_cast<char>('A' + i));
        }
        controller = world.Find("Groups")->GetComponent<ObjectGroupController>();
    }

    std::array<bool, 3> Shown() const {
        return {models[0]->ActiveSelf(), models[1]->ActiveSelf(), models[2]->ActiveSelf()};
    }

    std::array<engine::GameObject*, 3> models{};
    ObjectGroupController* controller = nullptr;
};

TEST_F(ObjectGroupTest, GroupsStartInTheirDefaultStateOverridingEarlierChoices) {
    BuildGroups(true);
    // Picked before the first frame, this would leave the two shotgun models shown. The groups
    // then start and put their defaults back, so only the third model is on.
    controller->SetObjectActive("Shotgun");
    world.Step();
    EXPECT_EQ(Shown(), (std::array<bool, 3>{false, false, true}));
}

// The name to pick, the controller's mode, and which of the three models must be shown afterwards.
struct PickCase {
    const char* name;
    bool enableOnlyOne;
    std::array<bool, 3> shown;
};

class ObjectGroupPickTest : public ObjectGroupTest,
                            public ::testing::WithParamInterface<PickCase> {};

TEST_P(ObjectGroupPickTest, ShowsEveryGroupOfTheName) {
    BuildGroups(GetParam().enableOnlyOne);
    // Lets the groups apply their defaults first, as they would otherwise undo the pick.
    world.Step();
    controller->SetObjectActive(GetParam().name);
    EXPECT_EQ(Shown(), GetParam().shown);
}

// With only one name allowed, a name that matches no group still hides everything. Without that
// limit a pick only adds, so the Ak47 model stays on. Names are case-sensitive, which makes
// "shotgun" an unknown name.
INSTANTIATE_TEST_SUITE_P(Names, ObjectGroupPickTest,
                         ::testing::Values(PickCase{"Shotgun", true, {true, true, false}},
                                           PickCase{"Sniper", true, {false, false, false}},
                                           PickCase{"Shotgun", false, {true, true, true}},
                                           PickCase{"Sniper", false, {false, false, true}},
                                           PickCase{"shotgun", true, {false, false, false}}));

TEST_F(ObjectGroupTest, GroupRemembersItsStateAndSwitchesItsObjects) {
    BuildGroups(true);
    world.Step();
    auto* group = world.Find("Ak47")->GetComponent<game::ObjectGroup>();
    ASSERT_TRUE(group->IsGroupEnabled());
    // Here the group is switched directly, without the controller, and has to update both its own
    // flag and its model.
    group->SetObjectGroupEnabled(false);
    EXPECT_FALSE(group->IsGroupEnabled());
    EXPECT_FALSE(models[2]->ActiveSelf());
}

} // namespace
