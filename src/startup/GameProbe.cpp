#include "startup/GameProbe.h"

#include "autoplay/SceneLookup.h"
#include "data/GameData.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "game/BombCatalogue.h"
#include "game/Kinds.h"
#include "game/layer/GameLayer.h"
#include "game/objects/Shark.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace com::kolta::deepfin {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writePair(Writer& out, const char* key, float x, float y) {
    out.Key(key);
    out.StartArray();
    out.Double(x);
    out.Double(y);
    out.EndArray();
}

GameLayer* runningGame(engine::Scene* scene) {
    if (!scene || scene->getChildren().empty())
        return nullptr;
    return dynamic_cast<GameLayer*>(scene->getChildren().front().get());
}

void writeGame(Writer& out, const GameLayer& game) {
    out.Key("game");
    out.StartObject();
    out.Key("state");
    out.String(game.session().state() == GameState::Running ? "running" : "frozen");
    out.Key("tutorialDone");
    out.Bool(game.session().isTutorialDone());
    out.Key("tutorialStep");
    out.Int(game.tutorial().step());
    out.Key("score");
    out.Int(GameData::getInstance()->score);
    out.Key("sharks");
    out.StartArray();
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
        const engine::Vec2 centre = button ? tapPoint(*button) : engine::Vec2();
        out.StartArray();
        out.Double(centre.x);
        out.Double(centre.y);
        out.EndArray();
    }
    out.EndArray();
    out.EndObject();
}

void writePlayer(Writer& out) {
    const GameData& data = *GameData::getInstance();
    out.Key("player");
    out.StartObject();
    out.Key("coins");
    out.Int(data.totalCoin);
    out.Key("best");
    out.Int(data.bestScore);
    out.Key("bombs");
    out.StartArray();
    for (const BombSpec& bomb : BOMB_CATALOGUE)
        out.Int(data.*bomb.count);
    out.EndArray();
    out.Key("tutorialSeen");
    out.Bool(engine::Settings::instance().getBool("tut", false));
    out.EndObject();
}

}  // namespace

std::string probeGameState() {
    engine::Director& director = engine::Director::instance();
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.StartObject();
    writePair(out, "frame", director.getFrameSize().width, director.getFrameSize().height);
    writePair(out, "origin", director.getVisibleOrigin().x, director.getVisibleOrigin().y);
    out.Key("scale");
    out.Double(director.getFrameScale());
    out.Key("frames");
    out.Uint64(director.getTotalFrames());

    engine::Scene* scene = director.getRunningScene();
    engine::Node* play =
        scene && !director.isInTransition() ? findPicture(scene, MENU_PLAY_PICTURE) : nullptr;
    const GameLayer* game = runningGame(scene);
    out.Key("screen");
    out.String(game ? "game" : play && shownOnScreen(play) ? "menu" : "other");
    if (play && !game) {
        const engine::Vec2 centre = tapPoint(*play);
        writePair(out, "play", centre.x, centre.y);
    }
    if (game)
        writeGame(out, *game);
    writePlayer(out);
    out.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace com::kolta::deepfin
