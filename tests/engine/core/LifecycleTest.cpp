#include "support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::Handle;

// Writes every lifecycle step it receives into a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal)
        , label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) { journal_.push_back(label_ + "." + step); }

    std::vector<std::string>& journal_;
    std::string label_;
};

// Creates a recorder on another object the first time it updates.
class Spawner : public Component {
public:
    explicit Spawner(std::vector<std::string>& journal)
        : journal_(journal) {}
    void Update() override {
        if (!spawned_) {
            spawned_ = true;
            engine().CreateObject("Late").AddComponent<Recorder>(journal_, "late");
        }
    }

private:
    std::vector<std::string>& journal_;
    bool spawned_ = false;
};

// Takes part in LateUpdate only.
class LateRecorder : public Component {
public:
    LateRecorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal)
        , label_(std::move(label)) {}
    void LateUpdate() override { journal_.push_back(label_ + ".LateUpdate"); }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};

// Overrides nothing itself; takes part in what Recorder does.
class QuietRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

// Creates another of itself as it starts, as a spawner in the template it spawns would; it
// gives up by itself after `limit` of them so that a run without a bound still ends.
class SelfSpawner : public Component {
public:
    SelfSpawner(int& made, int limit)
        : made_(made)
        , limit_(limit) {}
    void Start() override {
        if (++made_ < limit_) {
            engine().CreateObject("Again").AddComponent<SelfSpawner>(made_, limit_);
        }
    }

private:
    int& made_;
    int limit_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The journal outlives the world, whose teardown still writes to it.
    std::vector<std::string> journal;
    testing_support::TestWorld world;
};

TEST_F(LifecycleTest, StepsRunInOrderAndStartPrecedesTheFirstUpdate) {
    GameObject& object = world.Create("A");
    object.AddComponent<Recorder>(journal, "a");
    world.Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                 "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    world.Create("Spawner").AddComponent<Spawner>(journal);
    world.Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    world.Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start",
                                                 "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, StartsThatCreateWhatStartsEndWithinTheFrame) {
    // A short chain starts whole in one frame; an endless one stops after 32 links, once.
    for (const auto& [limit, made, errors] : {std::tuple{5, 5, 0}, std::tuple{100000, 33, 1}}) {
        testing_support::TestWorld fresh;
        int count = 0;
        fresh.Create("First").AddComponent<SelfSpawner>(count, limit);
        fresh.Step(3);
        EXPECT_EQ(count, made) << limit;
        EXPECT_EQ(fresh.log().CountStartingWith("Content error: Again: objects that create "
                                                "objects as they start nest deeper than 32"),
                  errors)
            << limit;
    }
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivatedAndToggleEnable) {
    GameObject& parent = world.Create("Parent");
    GameObject& child = world.Create("Child");
    child.transform().SetParent(&parent.transform());
    parent.SetActive(false);
    child.AddComponent<Recorder>(journal, "child");
    world.Step(1);
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    parent.SetActive(false);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStart) {
    auto& recorder = world.Create("A").AddComponent<Recorder>(journal, "a");
    recorder.SetEnabled(false);
    world.Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    recorder.SetEnabled(true);
    world.Step(1);
    EXPECT_EQ(journal.back(), "a.LateUpdate");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a.Start"), journal.end());
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameThenEmptiesHandles) {
    GameObject& parent = world.Create("Parent");
    GameObject& child = world.Create("Child");
    child.transform().SetParent(&parent.transform());
    auto& recorder = child.AddComponent<Recorder>(journal, "child");
    world.Step(1);
    journal.clear();

    Handle<GameObject> parentHandle(parent);
    Handle<Recorder> recorderHandle(recorder);
    world.engine().Destroy(parent);
    EXPECT_TRUE(parentHandle) << "still exists until the frame ends";
    EXPECT_TRUE(parent.IsDestroyed());

    world.Step(1);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(recorderHandle) << "children go with their parent";
    EXPECT_EQ(world.scene().FindObject("Child"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Update", "child.LateUpdate",
                                                 "child.OnDisable", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsItsObject) {
    GameObject& object = world.Create("A");
    auto& doomed = object.AddComponent<Recorder>(journal, "doomed");
    object.AddComponent<Recorder>(journal, "kept");
    world.engine().Destroy(doomed);
    world.Step(1);
    EXPECT_EQ(object.GetComponents<Recorder>().size(), 1u);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "doomed.OnDestroy"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "kept.Update"), journal.end());
}

TEST_F(LifecycleTest, FrameStepsVisitOnlyWhatEachTypeOverridesInCreationOrder) {
    using Step = Component::Step;
    GameObject& object = world.Create("A");
    auto& first = object.AddComponent<Recorder>(journal, "first");
    auto& late = object.AddComponent<LateRecorder>(journal, "late");
    auto& quiet = object.AddComponent<QuietRecorder>(journal, "quiet");
    // Made without Component::Make, a component takes part in every step.
    auto& unknown = static_cast<LateRecorder&>(
        object.AddComponent(std::make_unique<LateRecorder>(journal, "unknown")));
    EXPECT_TRUE(first.TakesPart(Step::Update) && first.TakesPart(Step::LateUpdate));
    EXPECT_FALSE(first.TakesPart(Step::Gui));
    EXPECT_FALSE(late.TakesPart(Step::Update) || late.TakesPart(Step::Gui));
    EXPECT_TRUE(late.TakesPart(Step::LateUpdate));
    EXPECT_TRUE(quiet.TakesPart(Step::Update) && quiet.TakesPart(Step::LateUpdate));
    EXPECT_TRUE(unknown.TakesPart(Step::Update) && unknown.TakesPart(Step::Gui) &&
                unknown.TakesPart(Step::TriggerContacts));
    EXPECT_FALSE(first.TakesPart(Step::TriggerContacts));

    world.Step(1);
    journal.clear();
    world.Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Update", "quiet.Update", "first.LateUpdate",
                                                 "late.LateUpdate", "quiet.LateUpdate",
                                                 "unknown.LateUpdate"}));

    // The lists close up behind a destroyed component and take new ones at their end.
    world.engine().Destroy(first);
    world.Step(1);
    object.AddComponent<Recorder>(journal, "last");
    journal.clear();
    world.Step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"last.Start", "quiet.Update", "last.Update",
                                                 "late.LateUpdate", "quiet.LateUpdate",
                                                 "unknown.LateUpdate", "last.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsMarkedToSurviveOutliveASceneLoad) {
    GameObject& music = world.Create("Music");
    world.Create("Prop");
    world.engine().DontDestroyOnLoad(music);
    world.engine().scenes().CreateScene("Next");
    EXPECT_NE(world.engine().FindObject("Music"), nullptr);
    EXPECT_EQ(world.engine().FindObject("Prop"), nullptr);
}

// A level spawns into the active (host) scene and parents the object under one of its own: the
// child must go with the level, and unloading both must free it exactly once.
TEST_F(LifecycleTest, AChildPutUnderAnotherScenesObjectGoesWithThatScene) {
    engine::Scene& level =
        world.engine().scenes().CreateScene("Level", engine::SceneLoadMode::Additive);
    GameObject& holder = world.Create("Spawner");
    world.engine().MoveToScene(holder, level);
    // New objects go to the active scene, the first one loaded.
    GameObject& pickup = world.Create("Pickup");
    ASSERT_EQ(&pickup.scene(), &world.scene());
    pickup.AddComponent<Recorder>(journal, "pickup");
    Handle<GameObject> pickupHandle(pickup);
    pickup.transform().SetParent(&holder.transform());
    EXPECT_EQ(&pickup.scene(), &level);

    world.engine().scenes().CreateScene("Next");
    EXPECT_FALSE(pickupHandle);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "pickup.OnDestroy"), 1);
}

} // namespace
