#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodBinding.h"
#include "engine/content/Resources.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Handle;

enum class Team { None, Swat, Prisoners };

} // namespace

template <>
struct engine::EnumNames<Team> {
    static constexpr std::array<std::string_view, 3> kNames{"None", "Swat", "Prisoners"};
};

namespace {

class Spawner;

class Door : public engine::Component {
public:
    void Open(int times) { opened += times; }
    int opened = 0;
};

class Spawner : public engine::Component {
public:
    int _max = 0;
    float _delay = 0.0f;
    Team _team = Team::None;
    std::vector<Handle<GameObject>> _points;
    Handle<Door> _door;
    engine::MethodBinding _onEmpty;
    int awakeSawMax = -1;
    void Awake() override { awakeSawMax = _max; }
};

class SceneLoadingTest : public ::testing::Test {
protected:
    testing_support::TempDir assets;
    std::unique_ptr<testing_support::TestWorld> world;

    void SetUp() override {
        testing_support::TestWorldOptions options;
        options.assetsDir = assets.Path();
        options.install = [](engine::Engine& e) {
            e.GetSubsystem<engine::ComponentRegistry>().Register<Door>("Door").Method("Open",
                                                                                      &Door::Open);
            e.GetSubsystem<engine::ComponentRegistry>()
                .Register<Spawner>("Spawner")
                .Field("_max", &Spawner::_max)
                .Field("_delay", &Spawner::_delay)
                .Field("_team", &Spawner::_team)
                .Field("_points", &Spawner::_points)
                .Field("_door", &Spawner::_door)
                .Field("_onEmpty", &Spawner::_onEmpty);
        };
        world = std::make_unique<testing_support::TestWorld>(options);
    }

    engine::Engine& engine() { return world->engine(); }
};

constexpr const char* kArena = R"({
  "settings": {"render": {"fog": true}},
  "objects": [
    {"id": 1, "name": "Spawner", "position": [1, 2, 3], "components": [
      {"type": "Spawner", "_max": 30, "_delay": 0.5, "_team": "Prisoners",
       "_points": [{"ref": 2}, {"ref": 3}], "_door": {"ref": 4},
       "_onEmpty": {"object": 4, "component": "Door", "method": "Open", "arg": 2}}
    ], "children": [
      {"id": 2, "name": "PointA", "position": [1, 0, 0]},
      {"id": 3, "name": "PointB", "active": false}
    ]},
    {"id": 4, "name": "Gate", "tag": "Door", "layer": 10, "components": [{"type": "Door"}]},
    {"template": "Props/Crate", "name": "Crate7", "position": [0, 0, 5]}
  ]
})";

constexpr const char* kCrate = R"({"object": {"name": "Crate", "tag": "Prop",
  "children": [{"name": "Lid", "position": [0, 1, 0]}]}})";

TEST_F(SceneLoadingTest, BuildsObjectsFieldsReferencesAndTemplateInstances) {
    assets.Write("Scenes/Arena.json", kArena);
    assets.Write("Resources/Props/Crate.json", kCrate);
    ASSERT_TRUE(engine().scenes().LoadSceneNow("Arena"));
    EXPECT_EQ(engine().ContentErrorCount(), 0) << world->log().Lines().front();
    EXPECT_EQ(engine().scenes().ActiveSceneName(), "Arena");
    EXPECT_TRUE(engine().scenes().ActiveScene()->Settings()["render"]["fog"].get<bool>());

    GameObject* spawnerObject = engine().FindObject("Spawner");
    ASSERT_NE(spawnerObject, nullptr);
    auto* spawner = spawnerObject->GetComponent<Spawner>();
    EXPECT_EQ(spawner->awakeSawMax, 30) << "fields are read before Awake";
    EXPECT_FLOAT_EQ(spawner->_delay, 0.5f);
    EXPECT_EQ(spawner->_team, Team::Prisoners);
    ASSERT_EQ(spawner->_points.size(), 2u);
    EXPECT_EQ(spawner->_points[0]->transform().Position(), engine::Vec3(2, 2, 3));
    EXPECT_FALSE(spawner->_points[1]->ActiveSelf());
    ASSERT_TRUE(spawner->_door);
    EXPECT_EQ(spawner->_door->gameObject().Layer(), 10);

    spawner->_onEmpty.Invoke(engine().GetSubsystem<engine::ComponentRegistry>());
    EXPECT_EQ(spawner->_door->opened, 2);

    GameObject* crate = engine().FindObject("Crate7");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Tag(), "Prop");
    EXPECT_EQ(crate->transform().Find("Lid")->Position(), engine::Vec3(0, 1, 5));
}

TEST_F(SceneLoadingTest, InstantiatesCachedTemplatesAtAPose) {
    assets.Write("Resources/Props/Crate.json", kCrate);
    engine().scenes().CreateScene("Arena");
    GameObject* first = engine().GetSubsystem<engine::Resources>().Instantiate(
        "Props/Crate", engine::Vec3(3, 0, 0), engine::EulerDegrees({0, 90, 0}));
    assets.Write("Resources/Props/Crate.json", R"({"object": {"name": "Changed"}})");
    GameObject* second =
        engine().GetSubsystem<engine::Resources>().Instantiate("Props/Crate", engine::Vec3(0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Crate") << "templates are read once per run";
    const engine::Vec3 lid = first->transform().Find("Lid")->Position();
    EXPECT_NEAR(lid.x, 3.0f, 1e-5f);
    EXPECT_NEAR(lid.y, 1.0f, 1e-5f);
}

TEST_F(SceneLoadingTest, MissingContentIsReportedWithoutCreatingAnything) {
    engine().scenes().CreateScene("Arena");
    EXPECT_EQ(
        engine().GetSubsystem<engine::Resources>().Instantiate("Game/Nothing", engine::Vec3(0)),
        nullptr);
    EXPECT_TRUE(world->log().Contains(
        "Content error: no template \"Game/Nothing\" (Resources/Game/Nothing.json)"));
    EXPECT_FALSE(engine().scenes().LoadSceneNow("Nowhere"));
    EXPECT_EQ(engine().scenes().ActiveSceneName(), "Arena") << "a failed load keeps the scene";
    EXPECT_TRUE(engine().scenes().ActiveScene()->Objects().empty());
}

TEST_F(SceneLoadingTest, MalformedFilesNameTheirPathLineAndColumn) {
    assets.Write("Scenes/Broken.json", "{\n  \"objects\": [\n    {\"name\": \"A\",,}\n  ]\n}\n");
    EXPECT_FALSE(engine().scenes().LoadSceneNow("Broken"));
    ASSERT_FALSE(world->log().Lines().empty());
    EXPECT_EQ(world->log().Lines().back().rfind("Content error: Scenes/Broken.json:3:18: ", 0), 0u)
        << world->log().Lines().back();
}

TEST_F(SceneLoadingTest, BadFieldsAndTypesAreReportedAndSkipped) {
    assets.Write("Scenes/Odd.json", R"({"objects": [
      {"id": 1, "name": "S", "components": [
        {"type": "Spawner", "_max": "many", "_delay": 2, "_wrong": 1, "_door": {"ref": 99}},
        {"type": "Ghost"}]},
      {"name": "T", "transform": {"position": [1, 2, 3]}}
    ]})");
    ASSERT_TRUE(engine().scenes().LoadSceneNow("Odd"));
    auto* spawner = engine().FindObject("S")->GetComponent<Spawner>();
    EXPECT_EQ(spawner->_max, 0);
    EXPECT_FLOAT_EQ(spawner->_delay, 2.0f);
    EXPECT_EQ(engine().ContentErrorCount(), 5);
    EXPECT_TRUE(world->log().Contains(
        "Content error: Scenes/Odd.json: object \"T\": unknown key \"transform\""));
    EXPECT_TRUE(world->log().Contains(
        "Content error: Scenes/Odd.json: S: Spawner._max: expected a number"));
    EXPECT_TRUE(world->log().Contains(
        "Content error: Scenes/Odd.json: object \"S\": unknown component type \"Ghost\""));
}

TEST_F(SceneLoadingTest, PendingLoadsWaitForTheEndOfTheFrameAndReplaceTheScene) {
    assets.Write("Scenes/Arena.json", R"({"objects": [{"name": "Floor"}]})");
    assets.Write("Scenes/Level7.json", R"({"objects": [{"name": "Exit"}]})");
    ASSERT_TRUE(engine().scenes().LoadSceneNow("Arena"));
    engine().scenes().LoadScene("Level7", engine::SceneLoadMode::Additive);
    EXPECT_FALSE(engine().scenes().IsLoaded("Level7"));
    world->Step(1);
    EXPECT_TRUE(engine().scenes().IsLoaded("Level7"));
    EXPECT_NE(engine().FindObject("Floor"), nullptr);
    EXPECT_EQ(engine().scenes().ActiveSceneName(), "Arena");

    world->StepSeconds(1.0f);
    engine().scenes().ReloadActiveScene();
    world->Step(1);
    EXPECT_FALSE(engine().scenes().IsLoaded("Level7"));
    EXPECT_LT(engine().time().SceneTime(), 0.02f) << "scene time starts again";
}

} // namespace

namespace {

class Radio : public engine::Component {
public:
    void Tune(Team team) { tuned = team; }
    Team tuned = Team::None;
};

TEST(MethodArgumentTest, NamedEnumerationsTakeTheirNameOrNumber) {
    testing_support::TestWorld world;
    world.engine().GetSubsystem<engine::ComponentRegistry>().Register<Radio>("Radio").Method(
        "Tune", &Radio::Tune);
    auto& radio = world.Create("Radio").AddComponent<Radio>();
    const engine::ComponentRegistry& registry =
        world.engine().GetSubsystem<engine::ComponentRegistry>();
    const std::pair<engine::MethodArg, Team> cases[] = {
        {std::string("Prisoners"), Team::Prisoners},
        {1, Team::Swat},
        {7, Team::None},
        {std::string("Martians"), Team::None},
    };
    for (const auto& [arg, expected] : cases) {
        radio.tuned = Team::Swat;
        EXPECT_TRUE(registry.Call(radio, "Tune", arg));
        EXPECT_EQ(radio.tuned, expected);
    }
}

} // namespace
