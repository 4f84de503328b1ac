/*
 * Checks the parser that turns program arguments into launch options. parseCommandLine() returns
 * an action (run, show help or refuse) together with the options and an error text, so the tests
 * need no process or window. Tables of arguments cover accepted values, refused values and
 * combinations that do not go together. The last test checks the frame budget, which is worked out
 * from the seconds at 60 frames each.
 */
#include "startup/CommandLine.h"

#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, ReadsEveryOption) {
    // Mixes the two ways to give a value, as the next argument and after an equals sign. The
    // screenshot is accepted here because --seconds is given too; without it the parser refuses.
    const CommandLine line = parseCommandLine({"--headless", "--seconds", "2.5", "--seed=42", "--data-dir",
                                               "/tmp/d", "--screenshot", "/tmp/menu.png", "--window",
                                               "800x450", "--fullscreen", "--autoplay"});
    ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
    const LaunchOptions& o = line.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seconds, 2.5);
    // 2.5 seconds at 60 frames each make 150.
    EXPECT_EQ(o.frameBudget(), 150);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.screenshotPath, "/tmp/menu.png");
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 450);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(parseCommandLine({"--frame-stats", "/tmp/frames.txt"}).options.frameStatsPath,
              "/tmp/frames.txt");
}

TEST(CommandLineTest, ReadsAReplayToWatch) {
    // The path contains a space and is still one argument. A replay may be combined with
    // --headless and --seconds, but not with --autoplay or --seed.
    const CommandLine line =
        parseCommandLine({"--headless", "--replay", "/tmp/best game.dfreplay", "--seconds=9"});
    ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
    EXPECT_EQ(line.options.replayPath, "/tmp/best game.dfreplay");
    EXPECT_EQ(line.options.seconds, 9.0);
}

TEST(CommandLineTest, NoArgumentsOpenTheDefaultWindowUntilTheGameEnds) {
    const CommandLine line = parseCommandLine({});
    ASSERT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_FALSE(line.options.headless);
    EXPECT_FALSE(line.options.seconds);
    EXPECT_FALSE(line.options.seed);
    EXPECT_EQ(line.options.windowWidth, 1136);
    EXPECT_EQ(line.options.windowHeight, 640);
    EXPECT_FALSE(line.options.autoplay);
    EXPECT_FALSE(line.options.autoplayTour);
}

TEST(CommandLineTest, TheTourIsAnAutoplayThatPlaysTheScriptedSession) {
    struct Case {
        Args args;
        bool autoplay;
        bool tour;
    };
    // The tour switches on both flags, so code that only asks for autoplay also covers it. Adding
    // a plain --autoplay does not cancel the tour.
    const Case cases[] = {
        {{"--autoplay"}, true, false},
        {{"--autoplay-tour"}, true, true},
        {{"--autoplay", "--autoplay-tour"}, true, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        SCOPED_TRACE(c.args.back());
        ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
        EXPECT_EQ(line.options.autoplay, c.autoplay);
        EXPECT_EQ(line.options.autoplayTour, c.tour);
    }
}

TEST(CommandLineTest, HelpWinsOverEverythingAfterIt) {
    EXPECT_EQ(parseCommandLine({"--help"}).action, CommandLine::Action::ShowHelp);
    // Parsing stops at -h, so the unknown option after it is not reported, while the valid one
    // before it does no harm.
    EXPECT_EQ(parseCommandLine({"--headless", "-h", "--bogus"}).action, CommandLine::Action::ShowHelp);
}

TEST(CommandLineTest, RefusesUnknownOptionsAndBadValuesNamingThem) {
    struct Case {
        Args args;
        // Text that the error must contain: the bad value when there is one, the option when its
        // value is missing or not allowed, or the other option involved when two conflict or one
        // requires another.
        const char* named;
    };
    // The large numbers probe limits. 4294967296 is 2^32, one more than a 32-bit unsigned seed can
    // hold. 71582789 seconds make 4,294,967,340 frames, just above 2^32, and 40000000 seconds make
    // 2,400,000,000, above the signed 32-bit maximum of 2,147,483,647.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"play"}, "play"},
        {{"--seconds"}, "--seconds"},
        {{"--seconds", "abc"}, "abc"},
        {{"--seconds", "-1"}, "-1"},
        {{"--seconds", "inf"}, "inf"},
        {{"--seconds", "3s"}, "3s"},
        {{"--seed", "-3"}, "-3"},
        {{"--seed", "4294967296"}, "4294967296"},
        {{"--seed", ""}, "--seed"},
        {{"--data-dir="}, "--data-dir"},
        {{"--window", "800"}, "800"},
        {{"--window", "0x600"}, "0x600"},
        {{"--window", "800x"}, "800x"},
        {{"--window", "20000x600"}, "20000x600"},
        {{"--screenshot", "menu.jpg"}, "menu.jpg"},
        {{"--headless=yes"}, "--headless"},
        {{"--autoplay-tour=1"}, "--autoplay-tour"},
        {{"--screenshot", "menu.png"}, "--seconds"},
        {{"--replay"}, "--replay"},
        {{"--replay="}, "--replay"},
        {{"--replay", "a.dfreplay", "--autoplay"}, "--autoplay"},
        {{"--replay", "a.dfreplay", "--seed", "3"}, "--seed"},
        {{"--frame-stats="}, "--frame-stats"},
        {{"--headless", "--frame-stats", "frames.txt"}, "--headless"},
        // One strict number rule: plain digits (and for seconds one decimal point), within range.
        {{"--seconds", "0x10"}, "0x10"},
        {{"--seconds", " 5"}, " 5"},
        {{"--seconds", "5 "}, "5 "},
        {{"--seconds", "+5"}, "+5"},
        {{"--seconds", "1e3"}, "1e3"},
        {{"--seconds", "1e30"}, "1e30"},
        {{"--seconds", ".5"}, ".5"},
        {{"--seconds", "5."}, "5."},
        {{"--seconds", "71582789"}, "71582789"},
        {{"--seconds", "40000000"}, "40000000"},
        {{"--seed", " 7"}, " 7"},
        {{"--seed", "0x7"}, "0x7"},
        {{"--seed", "99999999999999999999999"}, "99999999999999999999999"},
        {{"--window", "+800x600"}, "+800x600"},
        // An option where a value belongs is not taken as the value.
        {{"--data-dir", "--seconds", "1"}, "--seconds"},
        {{"--screenshot", "--headless"}, "--headless"},
        {{"--recognizer", "fast"}, "fast"},
        {{"--recognizer"}, "--recognizer"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        // Many cases share the same first argument, so the error text printed with a failure is
        // what tells them apart.
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(line.action, CommandLine::Action::Refuse);
        EXPECT_NE(line.error.find(c.named), std::string::npos) << line.error;
    }
}

TEST(CommandLineTest, NumbersAtTheEdgesOfTheRulesAreTaken) {
    struct Case {
        Args args;
        double seconds;
    };
    // Zero and leading zeros are allowed, so "007.50" reads as 7.5. 10000000 seconds make
    // 600,000,000 frames, which still fits in a signed 32-bit number.
    const Case cases[] = {
        {{"--seconds", "0"}, 0},
        {{"--seconds", "10000000"}, 10000000},
        {{"--seconds", "007.50"}, 7.5},
        {{"--seconds=1.25"}, 1.25},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
        EXPECT_EQ(line.options.seconds, c.seconds);
    }
    // After an equals sign the value is taken as it stands, even with leading dashes and a space.
    // As a separate argument, an option in the place of a value is refused.
    EXPECT_EQ(parseCommandLine({"--data-dir=--odd name"}).options.dataDir, "--odd name");
    EXPECT_TRUE(parseCommandLine({"--verbose"}).options.verbose);
    EXPECT_FALSE(parseCommandLine({}).options.verbose);
}

TEST(CommandLineTest, RecognizerTakesAMethodOrItsShortName) {
    EXPECT_EQ(parseCommandLine({}).options.recognizer, "");
    // The short name is turned into the full one during parsing, so later code sees only
    // "goldenSearch" or "boundedCosine"; a full name passes through unchanged. An empty string
    // means that no recognizer was chosen.
    for (const auto& [name, method] : std::vector<std::pair<std::string, std::string>>{
             {"golden", "goldenSearch"}, {"goldenSearch", "goldenSearch"}, {"cosine", "boundedCosine"}}) {
        EXPECT_EQ(parseCommandLine({"--recognizer", name}).options.recognizer, method) << name;
        EXPECT_EQ(parseCommandLine({"--recognizer=" + name}).options.recognizer, method) << name;
    }
}

TEST(CommandLineTest, FrameBudgetRoundsToTheNearestFrame) {
    // 0.01 seconds are 0.6 frames and round up to 1. 1/120 of a second is exactly half a frame and
    // also gives 1, where cutting off the fraction would give 0 for both.
    for (const auto& [seconds, frames] :
         std::vector<std::pair<double, long>>{{3, 180}, {0, 0}, {0.01, 1}, {1.0 / 120, 1}}) {
        LaunchOptions options;
        options.seconds = seconds;
        EXPECT_EQ(options.frameBudget(), frames) << seconds;
    }
}

}  // namespace
}  // namespace com::kolta::deepfin
