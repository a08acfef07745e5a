/*
 * Checks the game's content against what the code asks of it, by two routes. Some tests read a
 * scene file as JSON and look for components, fields and their order; the others load scenes or
 * create templates through the engine and inspect the live objects. Both routes start from the
 * fixture's `world`, which is fresh for each test because the framework builds a new fixture
 * object every time. The two clean-load tests note the length of the log before a load and then
 * gather the error lines after that point, which ties a failure to one file.
 */
#include "engine/animation/Animator.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "game/model/Controls.h"
#include "game/model/FoodType.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"
#include "game/props/DontDestroyOnLoad.h"
#include "game/props/GateActivator.h"
#include "game/props/SceneButton.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game_tests {
namespace {

using nlohmann::json;

// Every scene and template of the game loads without a single content error, and the names the
// survival match asks for by code exist in the content.
class ContentTest : public ::testing::Test {
protected:
    // A missing file is recorded with ADD_FAILURE, which does not end the test and, unlike an
    // ASSERT, may be used in a function that returns a value. Text that is not valid JSON makes
    // the parse throw instead, which also fails the test.
    json Document(const std::string& file) {
        const auto text = world.engine().GetSubsystem<engine::AssetFiles>().ReadText(file);
        if (!text) {
            ADD_FAILURE() << "missing " << file;
            return json::object();
        }
        return json::parse(*text);
    }

    // The first component of that type in a scene document, with the object it is on.
    static const json* FindComponent(const json& objects, std::string_view type) {
        // The search is depth first: an object's own components come before its children, and its
        // children before its next sibling. The pointer returned refers into the document passed
        // in, so that document has to outlive it.
        for (const json& object : objects) {
            if (object.contains("components")) {
                for (const json& component : object["components"]) {
                    // A component without a "type" reads as an empty string here and does not
                    // throw.
                    if (component.value("type", "") == type) {
                        return &component;
                    }
                }
            }
            if (object.contains("children")) {
                if (const json* found = FindComponent(object["children"], type)) {
                    return found;
                }
            }
        }
        // Null means the type is nowhere in this part of the tree; the recursive call relies on it
        // to move on to the next sibling.
        return nullptr;
    }

    // `from` is a log length taken earlier, so errors logged before that point are left out.
    std::vector<std::string> ContentErrorsSince(std::size_t from) {
        return world.log().LinesStartingWith("Content error", from);
    }

    GameWorld world;
};

TEST_F(ContentTest, EverySceneLoadsCleanly) {
    for (const std::string& file :
         world.engine().GetSubsystem<engine::AssetFiles>().List("Scenes", ".json")) {
        // Cuts the folder and the extension off the path, as scenes are loaded by bare name.
        // "Scenes/Survival.json" has 20 characters: the cut starts at 7 and keeps 20 - 12 = 8 of
        // them, which gives "Survival".
        const std::string name = file.substr(std::string("Scenes/").size(),
                                             file.size() - std::string("Scenes/.json").size());
        // Taken before the load, so that errors raised by the load itself are counted as well as
        // those of the frame after it.
        const std::size_t from = world.log().Lines().size();
        EXPECT_TRUE(world.engine().scenes().LoadSceneNow(name)) << name;
        // One frame lets the objects start, so content errors raised by start-up code land in the
        // log before it is checked.
        world.Step();
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the error lines themselves.
        EXPECT_EQ(ContentErrorsSince(from), std::vector<std::string>{}) << name;
    }
}

TEST_F(ContentTest, EveryTemplateInstantiatesCleanly) {
    for (const std::string& path :
         world.engine().GetSubsystem<engine::Resources>().TemplatePaths()) {
        // The mark is renewed for each template, so one broken template is not blamed on those
        // created after it.
        const std::size_t from = world.log().Lines().size();
        EXPECT_NE(
            world.engine().GetSubsystem<engine::Resources>().Instantiate(path, engine::Vec3(0.0f)),
            nullptr)
            << path;
        EXPECT_EQ(ContentErrorsSince(from), std::vector<std::string>{}) << path;
    }
}

// The templates a survival match creates through the factory; the others (levels enemies,
// spiders, the special character) come with their own modes.
TEST_F(ContentTest, EveryControlTheGameReadsIsBoundToAKey) {
    // The bindings are checked from the list the game itself keeps, so a control added to `kAll`
    // is covered here without a change to the test.
    const auto& input = world.engine().GetSubsystem<engine::Input>();
    for (std::string_view control : game::controls::kAll) {
        EXPECT_TRUE(input.HasAction(control)) << control;
    }
    EXPECT_EQ(world.engine().ContentErrorCount(), 0);
}

// Asks only whether each template exists, without creating it. Where the factory has a constant or
// a path function the test uses that, so a path changed there is followed; the paths written out
// as text have to be kept in step by hand.
TEST_F(ContentTest, SurvivalTemplatesTheFactoryNamesExist) {
    std::vector<std::string> paths{std::string(game::ObjectFactory::kStickmanPath),
                                   std::string(game::ObjectFactory::kStickmanZombiePath),
                                   "Game/RagdollZombie",
                                   std::string(game::ObjectFactory::kEnergyBallPath),
                                   "Game/EnemyBlue",
                                   "Game/EnemyRed",
                                   "Game/Ragdoll",
                                   "Game/BloodImpact",
                                   "Game/ZombieBloodImpact",
                                   "Game/BulletImpact",
                                   "Game/Pickup",
                                   "Game/WeaponPickups/SpawnPickup",
                                   std::string(game::ObjectFactory::kPistolSoundPath),
                                   std::string(game::ObjectFactory::kShotgunSoundPath),
                                   "TextEffects/GoodKill",
                                   "TextEffects/DoubleKill",
                                   "TextEffects/TripleKill",
                                   "TextEffects/MegaKill"};
    // The weapons are listed by name rather than taken from the whole enum, so a new weapon with a
    // pickup must be added here to be checked.
    for (game::WeaponType weapon :
         {game::WeaponType::MachineGun, game::WeaponType::Shotgun, game::WeaponType::Ak47,
          game::WeaponType::Uzi, game::WeaponType::M16}) {
        paths.push_back(game::ObjectFactory::WeaponPickupPath(weapon));
    }
    for (game::FoodType food : {game::FoodType::Burger, game::FoodType::Pizza}) {
        paths.push_back(game::ObjectFactory::FoodPickupPath(food));
    }
    for (const std::string& path : paths) {
        EXPECT_TRUE(world.engine().GetSubsystem<engine::Resources>().HasTemplate(path)) << path;
    }
}

// Reads the scene file instead of loading the scene, because null fields and the order of objects
// can be seen directly in the document.
TEST_F(ContentTest, SurvivalHudIsFullyWiredAndStartsAfterTheController) {
    const json scene = Document("Scenes/Survival.json");
    const json& objects = scene["objects"];
    const json* hud = FindComponent(objects, "GameUIView");
    ASSERT_NE(hud, nullptr);
    for (const char* field : {"_healthBar",
                              "_healthBarZombie",
                              "_foodBar",
                              "_foodBarEmpty",
                              "_textTimeSurvived",
                              "_ammoBar",
                              "_uiGame",
                              "_uiGameOver",
                              "_weaponShootButton",
                              "_uiGamePause",
                              "_labelStickmanKills",
                              "_labelZombieKills",
                              "_friendlySpeechAnimator",
                              "_imageFriendlySpeech",
                              "_textVersion",
                              "_scoreRedText",
                              "_scoreBlueText",
                              "_matchTimeText",
                              "_xpSlider",
                              "_levelText",
                              "_colorXpSlider",
                              "_colorLevelText",
                              "_colorXpSliderWhite",
                              "_colorLevelTextWhite",
                              "ButtonShootGO",
                              "ButtonTurnGO",
                              "CircleKillsAnimation"}) {
        // `contains` has to come first: the document is const, and indexing a const JSON object
        // with a key it lacks is not allowed. A field that is present but null counts as not
        // wired.
        EXPECT_TRUE(hud->contains(field) && !(*hud)[field].is_null()) << field;
    }
    const json* controller = FindComponent(objects, "GameController");
    ASSERT_NE(controller, nullptr);
    for (const char* field : {"_gameView", "_enemySpawner", "_playerPositions", "_musicPrefab"}) {
        // Presence is enough here; unlike the HUD fields above, a null value would pass.
        EXPECT_TRUE(controller->contains(field)) << field;
    }
    // Objects start in file order: the controller resets the game model before the HUD's
    // start-up reads it; the player it creates starts after both.
    const auto position = [&](std::string_view type) {
        // Gives the index of the root object whose tree holds the component, however deep it sits.
        // The object is wrapped in a one-element array because FindComponent expects a list. That
        // array is a temporary, so the pointer found is compared with null at once and not kept.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (FindComponent(json::array({objects[i]}), type) != nullptr) {
                return i;
            }
        }
        // One past the last index stands for a type that was not found. Both types asked for below
        // were already asserted to exist, so the comparison does not rest on this value.
        return objects.size();
    };
    // The comparison is strict, so having both components under the same root object fails too.
    EXPECT_LT(position("GameController"), position("GameUIView"));
}

TEST_F(ContentTest, SurvivalSceneHasWhatTheMatchNeeds) {
    // This test needs the live scene, since it looks objects up by path.
    world.Load("Survival");
    for (const char* path :
         {"Canvas/Game/ButtonShoot", "Canvas/Game/ButtonTurn", "Canvas/Game/ButtonSpeech",
          "Canvas/Game/ButtonPause", "Canvas/Game/Joystick", "Canvas/Game/TouchTurnArea",
          "Canvas/BloodScreen", "Canvas/GamePause/ButtonResume", "Canvas/GamePause/ButtonRestart",
          "Canvas/ZombieTip", "KillTexts", "EnemySpawner"}) {
        // A path that leads nowhere shows up as an exception, and EXPECT_NO_THROW turns it into a
        // failure for that path while the loop goes on.
        EXPECT_NO_THROW(world.Object(path)) << path;
    }
    EXPECT_TRUE(world.Get<engine::Animator>("Canvas/Game/SpeechBubble").HasState("SpeechFriendly"));
    for (const char* side : {"EnemySpawner/SWAT", "EnemySpawner/Prisoners", "EnemySpawner/Other"}) {
        // The three side objects must not only exist but also have at least one child each.
        EXPECT_FALSE(world.Object(side).transform().Children().empty()) << side;
    }
}

TEST_F(ContentTest, MusicTemplateIsNamedMusicAndSurvivesSceneLoads) {
    const json scene = Document("Scenes/Survival.json");
    // The template path is taken from the controller's own field in the scene, so the test follows
    // the scene if it names another template.
    const std::string music =
        FindComponent(scene["objects"], "GameController")->value("_musicPrefab", "");
    engine::GameObject* instance =
        world.engine().GetSubsystem<engine::Resources>().Instantiate(music, engine::Vec3(0));
    ASSERT_NE(instance, nullptr) << music;
    // This is the name of the created object, which need not match the last part of the template
    // path.
    EXPECT_EQ(instance->Name(), "Music");
    EXPECT_NE(instance->GetComponent<game::DontDestroyOnLoad>(), nullptr);
}

TEST_F(ContentTest, KillTextsRemoveThemselves) {
    for (const char* path : {"TextEffects/GoodKill", "TextEffects/DoubleKill",
                             "TextEffects/TripleKill", "TextEffects/MegaKill"}) {
        // A handle is used instead of a plain pointer because it can still be asked after the
        // object is gone: it tests true while the text exists and false once it has been
        // destroyed.
        engine::Handle<engine::GameObject> text =
            world.engine().GetSubsystem<engine::Resources>().Instantiate(path, engine::Vec3(0));
        ASSERT_TRUE(text) << path;
        // Three seconds of game time is the upper limit for a text to remove itself; a longer
        // effect would fail here.
        world.StepSeconds(3.0f);
        EXPECT_FALSE(text) << path;
    }
}

TEST_F(ContentTest, LevelsHostIsFullyWiredAndEveryLevelHasTheStatesItsPropsPlay) {
    const json host = Document("Scenes/GameLevels.json");
    const json* hud = FindComponent(host["objects"], "GameUIViewLevels");
    ASSERT_NE(hud, nullptr);
    for (const char* field : {"_healthBar", "_textTimeSurvived", "_ammoBar", "_uiGame",
                              "_uiGameOver", "_uiGameWin", "_uiGameComplete", "_uiGamePause",
                              "_weaponShootButton", "ButtonShootGO", "ButtonTurnGO"}) {
        EXPECT_TRUE(hud->contains(field) && !(*hud)[field].is_null()) << field;
    }
    // The position matters as well as the name: the controller must be the first root object in
    // the file.
    EXPECT_EQ(host["objects"][0]["name"], "GameController") << "levels look for it by name";
    EXPECT_TRUE(world.engine().GetSubsystem<engine::Resources>().HasTemplate("Game/Enemy"));

    // Levels are numbered from 1 and the maximum is included, so raising `LevelIndexMax` calls for
    // a scene of the matching name.
    for (int level = 1; level <= game::GameModel::LevelIndexMax; ++level) {
        const std::string name = "Level" + std::to_string(level);
        world.Load(name);
        // Goes through the objects of each loaded scene, not just the one named in the load.
        for (const engine::Scene* scene : world.engine().scenes().LoadedScenes()) {
            for (const auto& object : scene->Objects()) {
                const auto* animator = object->GetComponent<engine::Animator>();
                if (object->GetComponent<game::SceneButton>() != nullptr) {
                    // The null check guards the state lookup, so a button without an animator
                    // fails in the same way as one whose animator lacks the state.
                    EXPECT_TRUE(animator != nullptr && animator->HasState("Press")) << name;
                }
                if (object->GetComponent<game::GateActivator>() != nullptr) {
                    EXPECT_TRUE(animator != nullptr && animator->HasState("Open")) << name;
                }
            }
        }
    }
}

TEST_F(ContentTest, VictorySceneHasItsThreeAnnouncements) {
    const json scene = Document("Scenes/TeamVictory.json");
    const json* screen = FindComponent(scene["objects"], "TeamVictoryUI");
    ASSERT_NE(screen, nullptr);
    for (const char* field : {"_textBlueWins", "_textRedWins", "_textDraw"}) {
        // Each of the three outcomes, blue, red and draw, needs its field in the document; its
        // value is not looked at.
        EXPECT_TRUE(screen->contains(field)) << field;
    }
}

} // namespace
} // namespace game_tests
