// Whole sessions of the real executable, checked from what it leaves behind: the analytics record,
// the log, the autoplay summary and the settings file.
#include "LaunchFixture.h"
#include "TextFile.h"

namespace deepfin_e2e {
namespace {

using Trail = std::vector<std::string>;
using TourTest = LaunchFixture;
using AutoplayRunTest = LaunchFixture;
using RelaunchTest = LaunchFixture;

constexpr int FIRST_LAUNCH_COINS = 100;
constexpr int FIRST_LAUNCH_BOMBS = 3;
constexpr int SLOW_BOMB_PRICE = 7;

// The tour of seed 1 is back on the menu after about 130 s of game time.
const char* const TOUR = "--autoplay-tour --seed 1 --seconds 240";

TEST_F(TourTest, GoesFromTheSplashThroughTwoGamesAndTheShopBackToTheMenu) {
    const Launch run = launch(TOUR);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(analyticsTrail(), (Trail{"Splash Screen",
                                       "MenuScene",
                                       "MenuScene:play",
                                       "Game Screen",
                                       "GameOver Screen",
                                       "Game Screen",
                                       "GameOver Screen",
                                       "MenuScene",
                                       "MenuScene:store",
                                       "Shop Screen",
                                       "Shop Screen:Weapon Tab:Buy Weapon Slow Torpedo",
                                       "MenuScene",
                                       "MenuScene:highscore",
                                       "Records Screen",
                                       "Records Screen:Close",
                                       "MenuScene",
                                       "MenuScene:practice",
                                       "Practice Screen",
                                       "Practice Screen:Keep",
                                       "Practice Screen:Close",
                                       "MenuScene",
                                       "MenuScene:settings",
                                       "MenuScene:moreSettings",
                                       "Settings Screen",
                                       "Settings Screen:Close",
                                       "MenuScene"}));
    EXPECT_EQ(run.logLines("ERROR"), Trail{});

    const rapidjson::Document summary = run.summary();
    ASSERT_TRUE(summary.IsObject()) << run.out;
    const rapidjson::Value& tour = summary["tour"];
    Trail steps;
    for (const auto& step : tour["steps"].GetArray())
        steps.push_back(step.GetString());
    EXPECT_EQ(steps, (Trail{"menu",
                            "play",
                            "game",
                            "game_over",
                            "replay",
                            "game",
                            "game_over",
                            "home",
                            "menu",
                            "store",
                            "shop",
                            "buy",
                            "close",
                            "menu",
                            "trophy",
                            "records",
                            "close",
                            "menu",
                            "practice_button",
                            "practice",
                            "keep",
                            "close",
                            "menu",
                            "more_settings",
                            "settings",
                            "close",
                            "menu"}));
    const std::vector<int> scores = intList(summary["scores"]);
    EXPECT_EQ(summary["games"].GetInt(), 2);
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(summary["best"].GetInt(), maxOf(scores));

    // What the two games left: the starting coins and bombs, plus what the sharks dropped, less the
    // bombs fired (the tour takes no rescue and leaves the pearl alone).
    const int coinsLeft = tour["coins_before"].GetInt();
    const int slowLeft = tour["slow_before"].GetInt();
    EXPECT_EQ(summary["continues"].GetInt(), 0);
    EXPECT_EQ(summary["pearl_rewards"].GetInt(), 0);
    EXPECT_EQ(coinsLeft, FIRST_LAUNCH_COINS + tour["coins_collected"].GetInt());
    EXPECT_EQ(slowLeft, FIRST_LAUNCH_BOMBS - tour["bombs_used_by_kind"]["slow"].GetInt());
    // The shop's labels and the menu's coin figure showed the same balance.
    EXPECT_EQ(tour["price_shown"].GetInt(), SLOW_BOMB_PRICE);
    EXPECT_EQ(tour["balance_shown"].GetInt(), coinsLeft);
    const int coinsAfter = coinsLeft - SLOW_BOMB_PRICE;
    EXPECT_EQ(intList(tour["menu_coins"]), (std::vector<int>{FIRST_LAUNCH_COINS, coinsLeft, coinsAfter,
                                                             coinsAfter, coinsAfter, coinsAfter}));

    const rapidjson::Document saved = settings();
    ASSERT_TRUE(saved.IsObject());
    EXPECT_EQ(saved["key_best_score"].GetInt(), maxOf(scores));
    EXPECT_EQ(saved["key_total_coin"].GetInt(), coinsLeft - SLOW_BOMB_PRICE);
    EXPECT_EQ(saved["key_slow_count"].GetInt(), slowLeft + 1);
    EXPECT_EQ(tour["coins_after"].GetInt(), coinsLeft - SLOW_BOMB_PRICE);
    EXPECT_EQ(tour["slow_after"].GetInt(), slowLeft + 1);
    EXPECT_TRUE(saved["tut"].GetBool());

    // The stroke kept on the practice screen is in the player's template file for the next launch.
    const std::string personal = readTextFile(dataFile("personal_gesture_templates.json"));
    EXPECT_NE(personal.find("\"name\": \"V\""), std::string::npos) << personal;
}

TEST_F(AutoplayRunTest, TenMinutesPlaySeveralGamesWithStrokesRecognisedAsMeant) {
    const Launch run = launch("--autoplay --seconds 600 --seed 1");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.logLines("ERROR"), Trail{});
    const rapidjson::Document summary = run.summary();
    ASSERT_TRUE(summary.IsObject()) << run.out;
    const std::vector<int> scores = intList(summary["scores"]);
    EXPECT_GE(summary["games"].GetInt(), 5);
    EXPECT_EQ(static_cast<int>(scores.size()), summary["games"].GetInt());
    const int strokes = summary["strokes"].GetInt();
    EXPECT_GT(strokes, 100);
    EXPECT_GE(summary["recognized_right"].GetInt() * 100, strokes * 95);
    EXPECT_EQ(summary["best"].GetInt(), maxOf(scores));
    const rapidjson::Document saved = settings();
    ASSERT_TRUE(saved.IsObject());
    EXPECT_EQ(saved["key_best_score"].GetInt(), maxOf(scores));
    EXPECT_TRUE(saved["tut"].GetBool());
}

// The second launch starts from what the first saved: its menu shows the first's coins, a short run
// leaves the settings as they were, and a game below the first's best keeps that best.
TEST_F(RelaunchTest, ASecondLaunchCarriesOnFromTheFirstsCoinsBombsAndBest) {
    // A first launch whose best (51, its first game) the second launch's games stay below.
    ASSERT_EQ(launch("--autoplay --seed 3 --seconds 120").status, 0);
    const rapidjson::Document first = settings();
    ASSERT_TRUE(first.IsObject());
    const int coins = first["key_total_coin"].GetInt();
    const int best = first["key_best_score"].GetInt();
    const int slow = first["key_slow_count"].GetInt();

    const Launch glance = launch("--autoplay-tour --seed 2 --seconds 3");
    ASSERT_EQ(glance.status, 0) << glance.err;
    EXPECT_EQ(intList(glance.summary()["tour"]["menu_coins"]), std::vector<int>{coins});
    EXPECT_TRUE(settings() == first);

    const Launch game = launch("--autoplay-tour --seed 2 --seconds 60");
    ASSERT_EQ(game.status, 0) << game.err;
    const rapidjson::Document summary = game.summary();
    const rapidjson::Value& tour = summary["tour"];
    const std::vector<int> scores = intList(summary["scores"]);
    ASSERT_FALSE(scores.empty());
    ASSERT_LT(maxOf(scores), best) << "pick a seed whose games stay below the first launch's best";
    const rapidjson::Document saved = settings();
    EXPECT_EQ(saved["key_best_score"].GetInt(), best);
    EXPECT_EQ(saved["key_total_coin"].GetInt(), coins + tour["coins_collected"].GetInt());
    EXPECT_EQ(saved["key_slow_count"].GetInt(), slow - tour["bombs_used_by_kind"]["slow"].GetInt());
    EXPECT_EQ(intList(tour["menu_coins"]).front(), coins);
}

}  // namespace
}  // namespace deepfin_e2e
