// Content as a modder or a bad build gives it: every case is one clear content error and the
// rest of the file still loads, never a crash, a hang or a runaway recursion.
#include "engine/content/ComponentRegistry.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SceneLoader.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

class Marker : public engine::Component {
public:
    int _count = 0;
};

struct BrokenCase {
    const char* name;
    std::string scene;
    // Further files below the assets folder: path, text.
    std::vector<std::pair<std::string, std::string>> files;
    // Expected in the last content error.
    std::string problem;
    // An object the rest of the file still builds, if any.
    const char* survivor = "Kept";
    // The whole file is refused: the scene does not load.
    bool refused = false;
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<std::string> ContentErrors(const engine::CaptureSink& log) {
    std::vector<std::string> errors;
    for (const std::string& line : log.Lines()) {
        if (line.starts_with("Content error: ")) {
            errors.push_back(line);
        }
    }
    return errors;
}

std::string Nested(const std::string& open, const std::string& close, int depth,
                   const std::string& inner = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    text += inner;
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

// A template of `depth` levels of objects, `leaf` (an object entry) the deepest.
std::string DeepTemplate(int depth, const std::string& leaf) {
    return R"({"object": )" + Nested(R"({"name": "Level", "children": [)", "]}", depth - 1, leaf) +
           "}";
}

std::string WithKept(const std::string& object) {
    return R"({"objects": [)" + object + R"(, {"name": "Kept"}]})";
}

std::vector<BrokenCase> Cases() {
    std::vector<std::pair<std::string, std::string>> chain;
    for (int i = 0; i < 10; ++i) {
        chain.emplace_back("Resources/Chain" + std::to_string(i) + ".json",
                           R"({"object": {"name": "Link", "children": [{"template": "Chain)" +
                               std::to_string(i + 1) + R"("}]}})");
    }
    return {
        {"NumberBeyondDouble",
         WithKept(R"({"name": "A", "position": [1e400, 0, 0]})"),
         {},
         "number overflow parsing '1e400'",
         nullptr,
         true},
        {"NumberBeyondFloat",
         WithKept(R"({"name": "A", "position": [1e39, 0, 0]})"),
         {},
         "object \"A\": position: number 1e+39 is out of the float range"},
        {"LayerBeyondInt",
         WithKept(R"({"name": "A", "layer": 1e10})"),
         {},
         "object \"A\": layer: number 10000000000.0 is out of the int range"},
        {"LayerOutOfRange",
         WithKept(R"({"name": "A", "layer": 32})"),
         {},
         "object \"A\": layer: a layer is 0 to 31, not 32"},
        {"NameNotAString",
         WithKept(R"({"name": 5})"),
         {},
         "object \"Object\": name: expected a string"},
        {"ComponentTypeNotAString",
         WithKept(R"({"name": "A", "components": [{"type": 7}]})"),
         {},
         "object \"A\": a component entry needs a \"type\" name"},
        {"ComponentsNotAList",
         WithKept(R"({"name": "A", "components": 3})"),
         {},
         "object \"A\": \"components\" must be a list"},
        {"FieldBeyondInt",
         WithKept(R"({"name": "A", "components": [{"type": "Marker", "_count": 1e300}]})"),
         {},
         "A: Marker._count: number 1e+300 is out of the int range"},
        {"IdUsedTwice",
         WithKept(R"({"name": "A", "id": 1}, {"name": "B", "id": 1})"),
         {},
         "object \"B\": id: 1 is used twice in the file"},
        {"ObjectsNotAList",
         R"({"objects": {"name": "A"}})",
         {},
         "\"objects\" must be a list",
         nullptr},
        {"TemplateIncludesItself",
         WithKept(R"({"template": "Loop"})"),
         {{"Resources/Loop.json",
           R"({"object": {"name": "Loop", "children": [{"template": "Loop"}]}})"}},
         "template \"Loop\" includes itself (Loop > Loop); left out"},
        {"TemplatesNestTooDeep", WithKept(R"({"template": "Chain0"})"), chain,
         "templates nest deeper than 8 levels"},
        {"ChildrenNestedTwentyThousandDeep",
         WithKept(Nested(R"({"name": "A", "children": [)", "]}", 20000)),
         {},
         "nested deeper than 64 levels",
         nullptr,
         true},
        {"ObjectsNestTooDeepAcrossTemplates",
         WithKept(R"({"template": "Deep"})"),
         {{"Resources/Deep.json", DeepTemplate(30, R"({"template": "Deeper"})")},
          {"Resources/Deeper.json", DeepTemplate(30, R"({"name": "Bottom"})")}},
         "objects nest deeper than 48 levels; the deeper ones are left out"},
    };
}

class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContentTest, IsOneContentErrorAndTheRestLoads) {
    const BrokenCase& c = GetParam();
    testing_support::TempDir assets;
    assets.Write("Scenes/Broken.json", c.scene);
    for (const auto& [path, text] : c.files) {
        assets.Write(path, text);
    }
    testing_support::TestWorldOptions options;
    options.assetsDir = assets.Path();
    options.install = [](engine::Engine& e) {
        e.GetSubsystem<engine::ComponentRegistry>().Register<Marker>("Marker").Field(
            "_count", &Marker::_count);
    };
    testing_support::TestWorld world(options);

    const bool loaded = world.engine().scenes().LoadSceneNow("Broken");
    world.Step(2);
    EXPECT_EQ(loaded, !c.refused);
    const std::vector<std::string> errors = ContentErrors(world.log());
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0] + "\n" + errors[1]);
    EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
    if (c.survivor != nullptr) {
        EXPECT_NE(world.engine().FindObject(c.survivor), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenContentTest, ::testing::ValuesIn(Cases()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(JsonDepthTest, TheTooDeepBracketIsNamedByLineAndColumn) {
    const std::string text = "{\"a\":\n" + Nested("[", "]", 70) + "}";
    const engine::JsonResult parsed = engine::ParseJson(text, "deep.json");
    ASSERT_FALSE(parsed.document);
    // Level 65 is the 64th bracket of the second line.
    EXPECT_EQ(parsed.error, "deep.json:2:64: nested deeper than 64 levels");
    EXPECT_TRUE(engine::ParseJson(Nested("[", "]", 64), "ok.json").document);
}

} // namespace
