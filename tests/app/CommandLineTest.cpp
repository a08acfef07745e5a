#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    const app::CommandLine line = app::ParseCommandLine({"--scene",
                                                         "Survival",
                                                         "--headless",
                                                         "--seconds",
                                                         "900",
                                                         "--dt",
                                                         "0.02",
                                                         "--seed",
                                                         "1",
                                                         "--input",
                                                         "walk.txt",
                                                         "--data-dir",
                                                         "D",
                                                         "--log",
                                                         "L",
                                                         "--assets",
                                                         "A",
                                                         "--deployment",
                                                         "dep.json",
                                                         "--size",
                                                         "800x600",
                                                         "--fullscreen",
                                                         "--screenshot",
                                                         "s.png",
                                                         "--editor"});
    EXPECT_EQ(line.scene, "Survival");
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.seconds, 900.0);
    EXPECT_FLOAT_EQ(line.dt, 0.02f);
    EXPECT_EQ(line.seed, 1u);
    EXPECT_EQ(line.inputScript, "walk.txt");
    EXPECT_EQ(line.size, "800x600");
    EXPECT_TRUE(line.fullscreen && line.editor);
}

TEST(CommandLineTest, UsageErrorsSayWhatIsWrong) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames expects a number"},
        {{"--frames", "-3"}, "--frames must not be negative"},
        {{"--dt", "0"}, "--dt must be above 0"},
        {{"--frames", "1", "--seconds", "1"}, "not both"},
        {{"--size", "big"}, "--size expects WIDTHxHEIGHT"},
        {{"--jump"}, "unknown option \"--jump\""},
    };
    for (const auto& [args, expected] : cases) {
        try {
            app::ParseCommandLine(args);
            ADD_FAILURE() << "accepted " << args.front();
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

} // namespace
