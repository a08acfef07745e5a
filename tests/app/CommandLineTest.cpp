/*
 * Checks the command-line parser on its own, without starting the game: a full set of options is
 * read into the right members, bad input is refused with a message that names the problem, and a
 * duration is turned into a frame count.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    const app::CommandLine line = app::ParseCommandLine(
        {"--scene",  "Survival", "--headless", "--seconds",    "900",      "--dt",
         "0.02",     "--seed",   "1",          "--input",      "walk.txt", "--data-dir",
         "D",        "--log",    "L",          "--assets",     "A",        "--deployment",
         "dep.json", "--size",   "800x600",    "--fullscreen", "--editor"});
    EXPECT_EQ(line.scene, "Survival");
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.seconds, 900.0);
    // The step is a float, and 0.02 has no exact binary form, so the comparison allows for
    // rounding; 900 seconds is exact and needs no such allowance.
    EXPECT_FLOAT_EQ(line.dt, 0.02f);
    EXPECT_EQ(line.seed, 1u);
    EXPECT_EQ(line.inputScript, "walk.txt");
    EXPECT_EQ(line.size, "800x600");
    EXPECT_TRUE(line.fullscreen && line.editor);
}

TEST(CommandLineTest, UsageErrorsSayWhatIsWrong) {
    // Each expected text is only a part of the message. Some pairs look alike but fail at
    // different stages: 2147483648 is a readable number one past the limit, while the twenty-digit
    // value does not count as a number at all. 1e-45 is above zero yet far below the smallest
    // step, and 300000 seconds at 0.0001 would be 3000000000 frames.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames expects a number"},
        {{"--frames", "-3"}, "--frames must be from 0 to 2147483647"},
        {{"--dt", "0"}, "--dt must be from 0.0001 to 1 second"},
        {{"--dt", "1e-45"}, "--dt must be from 0.0001 to 1 second"},
        {{"--dt", "nan"}, "--dt must be from 0.0001 to 1 second"},
        {{"--seconds", "inf"}, "--seconds must be a finite number"},
        {{"--seconds", "nan"}, "--seconds must be a finite number"},
        {{"--seconds", "1e300"}, "--seconds at this --dt is more than 2147483647 frames"},
        {{"--dt", "0.0001", "--seconds", "300000"}, "more than 2147483647 frames"},
        {{"--frames", "2147483648"}, "--frames must be from 0 to 2147483647"},
        {{"--frames", "99999999999999999999"}, "--frames expects a number"},
        {{"--scene", "../Resources/Game/Stickman"}, "--scene expects a scene name"},
        {{"--scene", "Scenes/Survival"}, "--scene expects a scene name"},
        {{"--scene", ""}, "--scene expects a scene name"},
        {{"--size", "99999x99999"}, "--size expects WIDTHxHEIGHT, each 1 to 16384"},
        {{"--frames", "1", "--seconds", "1"}, "not both"},
        {{"--size", "big"}, "--size expects WIDTHxHEIGHT"},
        {{"--jump"}, "unknown option \"--jump\""},
        {{"--headless", "--screenshot", "s.png"}, "--screenshot needs a window"},
    };
    for (const auto& [args, expected] : cases) {
        try {
            app::ParseCommandLine(args);
            // Reached only when the parser accepts the arguments, since a refusal leaves the try
            // block by exception.
            ADD_FAILURE() << "accepted " << args.front();
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

// One second at 0.02 is 50 frames. Without --dt, 7200 seconds give 432000 frames, so the default
// is 60 frames a second. With neither a frame count nor a duration there is no limit, which is an
// empty optional and not 0.
TEST(CommandLineTest, SecondsBecomeFramesAtTheTimeStep) {
    EXPECT_EQ(app::ParseCommandLine({"--seconds", "1", "--dt", "0.02"}).FrameCount(), 50);
    EXPECT_EQ(app::ParseCommandLine({"--seconds", "7200"}).FrameCount(), 432000);
    EXPECT_EQ(app::ParseCommandLine({"--frames", "7"}).FrameCount(), 7);
    EXPECT_EQ(app::ParseCommandLine({}).FrameCount(), std::nullopt);
}

} // namespace
