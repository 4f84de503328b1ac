/*
 * Builds one JSON object describing the visible state of the running game, for drivers outside it.
 * probeGameState reads the Director, the running scene and the application, then passes a single
 * writer to the helpers, which append their parts in order. Each helper writes keys into whatever
 * object its caller has open, so it must be called between that object's start and end. Positions
 * come from tapPoint in design units, and the frame, origin and scale written first let a driver
 * turn them into output pixels. Parts that do not apply are mostly left out rather than written as
 * null, so a driver tests for a key's presence.
 */
#include "startup/GameProbe.h"

#include "autoplay/SceneLookup.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"
#include "game/BombCatalogue.h"
#include "game/Kinds.h"
#include "game/layer/GameLayer.h"
#include "game/objects/Shark.h"
#include "replay/ReplayControls.h"
#include "screens/MenuLayer.h"
#include "screens/RecordsLayer.h"
#include "screens/popups/PausePopupLayer.h"
#include "startup/AppDelegate.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace com::kolta::deepfin {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Writes a key with a two-number array. The writer must be inside an open object, because a key is
// only valid there.
void writePair(Writer& out, const char* key, float x, float y) {
    out.Key(key);
    out.StartArray();
    out.Double(x);
    out.Double(y);
    out.EndArray();
}

// The scene's screen when it is a `Screen`, else null.
template <typename Screen>
Screen* frontScreen(engine::Scene* scene) {
    // front() on an empty list is undefined, so a scene without children is ruled out first.
    if (!scene || scene->getChildren().empty())
        return nullptr;
    // Only the first child is examined. A first child of another type gives null, which is how the
    // caller tells screens apart.
    return dynamic_cast<Screen*>(scene->getChildren().front().get());
}

// The score comes from the player's running tally, while the session state, tutorial step and
// sharks come from the game layer.
void writeGame(Writer& out, const GameLayer& game, const PlayerData& player) {
    out.Key("game");
    out.StartObject();
    out.Key("state");
    // Every state other than Running is reported as "frozen".
    out.String(game.session().state() == GameState::Running ? "running" : "frozen");
    out.Key("tutorialDone");
    out.Bool(game.session().isTutorialDone());
    out.Key("tutorialStep");
    out.Int(game.tutorial().step());
    out.Key("score");
    out.Int(player.tally().score);
    out.Key("sharks");
    out.StartArray();
    // Sharks that are dead but still in the collection are written as well, so a driver has to
    // read "dead" before aiming at one.
    for (const auto& shark : game.sharks().all()) {
        const engine::Vec2 centre = tapPoint(*shark);
        out.StartObject();
        out.Key("x");
        out.Double(centre.x);
        out.Key("y");
        out.Double(centre.y);
        out.Key("symbols");
        out.StartArray();
        for (const std::string& symbol : shark->getSymbols())
            out.String(symbol.c_str());
        out.EndArray();
        out.Key("dead");
        out.Bool(shark->getState() == SharkState::Dead);
        out.EndObject();
    }
    out.EndArray();
    out.Key("bombButtons");
    out.StartArray();
    for (const BombSpec& bomb : BOMB_CATALOGUE) {
        const engine::Node* button = game.bombButton(bomb.kind);
        // A bomb without a button still gets an entry, a default point, so the index in this array
        // stays the index in BOMB_CATALOGUE.
        const engine::Vec2 centre = button ? tapPoint(*button) : engine::Vec2();
        out.StartArray();
        out.Double(centre.x);
        out.Double(centre.y);
        out.EndArray();
    }
    out.EndArray();
    out.EndObject();
}

// The bomb counts follow BOMB_CATALOGUE, the same order as "bombButtons", so one index serves both
// arrays.
void writePlayer(Writer& out, const PlayerData& player) {
    out.Key("player");
    out.StartObject();
    out.Key("coins");
    out.Int(player.coins());
    out.Key("best");
    out.Int(player.bestScore());
    out.Key("bombs");
    out.StartArray();
    for (const BombSpec& bomb : BOMB_CATALOGUE)
        out.Int(player.bombs(bomb.kind));
    out.EndArray();
    out.Key("tutorialSeen");
    // This flag is read from the settings store, not from PlayerData, and is false while nothing
    // is stored under the key.
    out.Bool(engine::Settings::instance().getBool("tut", false));
    out.EndObject();
}

// Leaves the key out altogether when the node is null or not shown, so a key that is present names
// something on the screen.
void writeTapPoint(Writer& out, const char* key, const engine::Node* node) {
    if (!node || !shownOnScreen(node))
        return;
    const engine::Vec2 centre = tapPoint(*node);
    writePair(out, key, centre.x, centre.y);
}

// Adds a condition to writeTapPoint: a disabled button is left out too, even when it is visible.
void writeWatchButton(Writer& out, const char* key, const engine::MenuItemImage* button) {
    if (button && button->isEnabled())
        writeTapPoint(out, key, button);
}

// Written only while a watch is in progress. "controls" is missing until the player has its
// controls, and it can be an empty object when none of the buttons is shown.
void writeWatch(Writer& out, const ReplayPlayer& watch) {
    out.Key("watch");
    out.StartObject();
    out.Key("paused");
    out.Bool(watch.isPaused());
    out.Key("speed");
    out.Int(watch.speed());
    out.Key("finished");
    out.Bool(watch.isFinished());
    if (const ReplayControls* controls = watch.controls()) {
        using Control = ReplayControls::Control;
        out.Key("controls");
        out.StartObject();
        // The first of each pair is the key a driver sees, so renaming one changes the output
        // format.
        const std::pair<const char*, Control> named[] = {{"pause", Control::Pause},
                                                         {"back", Control::Back},
                                                         {"1x", Control::Speed1},
                                                         {"2x", Control::Speed2},
                                                         {"4x", Control::Speed4}};
        for (const auto& [key, control] : named)
            writeTapPoint(out, key, controls->button(control));
        out.EndObject();
    }
    out.EndObject();
}

}  // namespace

std::string probeGameState(const AppDelegate& app) {
    // Before the launch there is no context and so no player data to read. The early return also
    // keeps the code below from dereferencing null.
    if (!app.context())
        return "{}";
    const PlayerData& player = app.context()->player;
    engine::Director& director = engine::Director::instance();
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.StartObject();
    const engine::Size output = director.getOutputSize();
    // The view is computed from the same output size that is written as "frame", so the numbers
    // agree with each other. With origin (0, 0), scale 2 and an output 1080 pixels high, the
    // design point (100, 50) lies at x = 100 * 2 = 200 and y = 1080 - 50 * 2 = 980 from the top.
    const engine::Director::FrameView view = director.getFrameView(output);
    writePair(out, "frame", output.width, output.height);
    writePair(out, "origin", view.origin.x, view.origin.y);
    out.Key("scale");
    out.Double(view.pixelsPerUnit);
    if (director.isFrameSizeHeld()) {
        writePair(out, "heldFrame", director.getFrameSize().width, director.getFrameSize().height);
        const engine::Rect& picture = view.picture;
        out.Key("picture");
        out.StartArray();
        for (float value : {picture.minX(), picture.minY(), picture.size.width, picture.size.height})
            out.Double(value);
        out.EndArray();
    }
    out.Key("frames");
    out.Uint64(director.getTotalFrames());

    engine::Scene* scene = director.getRunningScene();
    // During a transition the menu and records lookups are skipped, so no menu or records button
    // is offered as a target. The game lookup is not held back this way.
    const MenuLayer* menu = director.isInTransition() ? nullptr : frontScreen<MenuLayer>(scene);
    const engine::Node* play = menu ? menu->getPlayButton() : nullptr;
    const GameLayer* game = frontScreen<GameLayer>(scene);
    RecordsLayer* records = game || director.isInTransition() ? nullptr : frontScreen<RecordsLayer>(scene);
    out.Key("screen");
    // Tested in this order: game, then a shown play button, then records. A menu whose play button
    // is hidden therefore reads "other".
    out.String(game ? "game" : play && shownOnScreen(play) ? "menu" : records ? "records" : "other");
    // A non-null play implies a non-null menu, which the records line relies on. "play" is written
    // without the visibility check that writeTapPoint makes for "records", so "screen" tells
    // whether the button is shown.
    if (play) {
        const engine::Vec2 centre = tapPoint(*play);
        writePair(out, "play", centre.x, centre.y);
        writeTapPoint(out, "records", menu->getScoreButton());
    }
    if (records) {
        writeWatchButton(out, "watchBest", records->getWatchBestButton());
        writeWatchButton(out, "watchLast", records->getWatchLastButton());
    }
    if (game) {
        writeGame(out, *game, player);
        // The cast gives null both when no popup is open and when the popup is of another type,
        // and "home" is then left out.
        if (const auto* pause = dynamic_cast<const PausePopupLayer*>(game->pausePopup()))
            writeTapPoint(out, "home", pause->getHomeItem());
    }
    if (const ReplayPlayer* watch = app.replays().watchInProgress())
        writeWatch(out, *watch);
    if (const std::string& watched = app.replayWatchInApp().lastWatchedSummary(); !watched.empty()) {
        out.Key("watched");
        // The summary is already JSON text, so it is inserted as it stands. Writing it with String
        // would quote and escape it into a string value.
        out.RawValue(watched.c_str(), watched.size(), rapidjson::kObjectType);
    }
    writePlayer(out, player);
    out.EndObject();
    // The result is a copy made with an explicit length, since the buffer ends with this call.
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace com::kolta::deepfin
