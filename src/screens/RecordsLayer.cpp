/*
 * Builds the records screen once from the stored records and the routes, then only moves the
 * finished nodes about. init() fills the panel with two titles, the best rows, the lifetime
 * figures and the watch buttons, and ends with layout(), which gives them their places. The panel
 * holds the nodes as children, while the layer's lists and members are plain pointers used for
 * placing them. A watch button asks the routes for its game's replay file twice: while the screen
 * is built, to decide whether it is enabled, and again when it is pressed.
 */
#include "screens/RecordsLayer.h"

#include "app/SoundHelper.h"
#include "data/Records.h"
#include "engine/render/nodes/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/layer/LayerText.h"
#include "screens/popups/PopupWidgets.h"

#include <iterator>
#include <string>

namespace com::kolta::deepfin {
namespace {

constexpr engine::Color3B TITLE_COLOR{247, 117, 11};
constexpr engine::Color3B TEXT_COLOR{29, 111, 168};
constexpr float TITLE_FONT_SIZE = 32;
constexpr float LINE_FONT_SIZE = 25;
// In panel coordinates (900 x 470).
constexpr float BEST_LEFT = 60;
constexpr float FIGURES_LEFT = 520;
constexpr float TITLE_Y = 420;
constexpr float FIRST_LINE_Y = 375;
// Ten best rows run from 375 down to 375 - 9 * 33 = 78, which keeps them inside the panel.
constexpr float LINE_STEP = 33;
constexpr float FIGURE_STEP = 52;
// The watch buttons, side by side below the figures (their centres).
constexpr float WATCH_BEST_X = 610;
constexpr float WATCH_LAST_X = 790;
constexpr float WATCH_Y = 62;
constexpr uint8_t NOT_KEPT_OPACITY = 110;
// Where each column of a best row ends (place, score, speed) or starts (date), from the row's left.
constexpr float COLUMN_X[] = {40, 120, 150, 410};

// Adds one line of text to `panel` and, if given, to the list `into`. Without a label it returns
// null and leaves the list alone, so the lists hold no null entries and layout() can use them
// unchecked.
engine::Node* addLine(engine::Node& panel, const std::string& text, float size, engine::Color3B colour,
                      std::vector<engine::Node*>* into = nullptr) {
    auto label = makeLabel(text, DISPLAY_FONT, size, colour);
    if (!label)
        return nullptr;
    // Anchored at the left edge and half height, a line's position is where its text starts,
    // whatever its length.
    label->setAnchorPoint({0, 0.5f});
    engine::Node* raw = label.get();
    panel.addChild(label);
    if (into)
        into->push_back(raw);
    return raw;
}

}  // namespace

engine::Ref<engine::Scene> RecordsLayer::createScene(GameContext& context) {
    auto scene = engine::Scene::create();
    // When the layer can't be built, the caller still gets a scene, just an empty one.
    if (auto layer = create(context))
        scene->addChild(layer);
    return scene;
}

engine::Ref<RecordsLayer> RecordsLayer::create(GameContext& context) {
    return engine::makeInitialized(new RecordsLayer(context));
}

bool RecordsLayer::init() {
    // This has to come first, since every later step adds its nodes to the panel.
    if (!initFrame("RECORDS", "Records Screen"))
        return false;
    bestTitle = addLine(*panel, "TEN BEST", TITLE_FONT_SIZE, TITLE_COLOR);
    figuresTitle = addLine(*panel, "ALL GAMES", TITLE_FONT_SIZE, TITLE_COLOR);
    addBestRows();
    for (const std::string& line : figureLines())
        addLine(*panel, line, LINE_FONT_SIZE, TEXT_COLOR, &figures);
    addWatchButtons();
    // Nodes are created without a position, so this call must follow the last of them.
    layout();
    return true;
}

// One row per entry with its place, score, date and speed in columns, so the figures line up.
void RecordsLayer::addBestRows() {
    const auto& best = context.records.best();
    if (best.empty()) {
        // With no scores bestLines() holds exactly one line, so front() is valid; that line goes
        // into bestList and is placed like a first row.
        addLine(*panel, bestLines().front(), LINE_FONT_SIZE, TEXT_COLOR, &bestList);
        return;
    }
    for (size_t i = 0; i < best.size(); ++i) {
        auto row = engine::Node::create();
        const std::string cells[] = {std::to_string(i + 1) + ".", std::to_string(best[i].score), best[i].date,
                                     std::to_string(best[i].speedPercent) + " %"};
        for (size_t column = 0; column < std::size(cells); ++column) {
            // Cells are not added to bestList: they are placed here once, relative to their row,
            // and layout() then moves the whole row.
            if (engine::Node* cell = addLine(*row, cells[column], LINE_FONT_SIZE, TEXT_COLOR)) {
                // Numbers end on their column's right edge; the date starts on its left one.
                cell->setAnchorPoint({column == 2 ? 0.0f : 1.0f, 0.5f});
                cell->setPosition(COLUMN_X[column], 0);
            }
        }
        bestList.push_back(row.get());
        panel->addChild(row);
    }
}

void RecordsLayer::addWatchButtons() {
    const SceneRoutes& routes = context.routes;
    // Both routes are needed, one to find the file and one to play it. Without them the two button
    // pointers stay null, which layout() allows for.
    if (!routes.keptReplay || !routes.watchReplay)
        return;
    auto best = captionItem("btn_wide_green.png", "WATCH BEST",
                            [this](engine::MenuItem*) { watch(SceneRoutes::KeptGame::Best); });
    auto last = captionItem("btn_wide_green.png", "WATCH LAST",
                            [this](engine::MenuItem*) { watch(SceneRoutes::KeptGame::Last); });
    for (const auto& [item, game] :
         {std::pair{best, SceneRoutes::KeptGame::Best}, std::pair{last, SceneRoutes::KeptGame::Last}}) {
        // The item is tested first because a button may be missing, and an empty file name means
        // that the game was not kept.
        if (item && routes.keptReplay(game).empty()) {
            item->setEnabled(false);
            item->setOpacity(NOT_KEPT_OPACITY);
        }
    }
    watchBest = best.get();
    watchLast = last.get();
    auto buttons = menuOf({best, last});
    // The menu sits at the panel's origin so that the buttons' positions in layout() count as
    // panel coordinates.
    buttons->setPosition(0, 0);
    panel->addChild(buttons, 1);
}

void RecordsLayer::watch(SceneRoutes::KeptGame game) {
    context.sound.playEffect("sounds/button.wav");
    logButton(game == SceneRoutes::KeptGame::Best ? "Watch Best" : "Watch Last");
    const SceneRoutes& routes = context.routes;
    // The file is looked up afresh because the answer used for enabling the button dates from when
    // the screen was built.
    const std::string file = routes.keptReplay ? routes.keptReplay(game) : std::string();
    if (!file.empty() && routes.watchReplay)
        routes.watchReplay(file);
}

// The same figures as addBestRows() shows, joined into one string per entry; the screen itself
// takes only the text for the empty list from here.
std::vector<std::string> RecordsLayer::bestLines() const {
    const auto& best = context.records.best();
    if (best.empty())
        return {"No scores yet: slash a shark!"};
    std::vector<std::string> lines;
    for (size_t i = 0; i < best.size(); ++i) {
        const RecordEntry& entry = best[i];
        lines.push_back(std::to_string(i + 1) + ".  " + std::to_string(entry.score) + "   " + entry.date +
                        "   " + std::to_string(entry.speedPercent) + " %");
    }
    return lines;
}

std::vector<std::string> RecordsLayer::figureLines() const {
    Records& records = context.records;
    // Six lines for five figures: the streak takes the last two, and layout() relies on that pair
    // staying at the end.
    return {
        "Games: " + std::to_string(records.games()),
        "Sharks slashed: " + std::to_string(records.sharksSlashed()),
        "Coins earned: " + std::to_string(records.coinsEarned()),
        "Bombs used: " + std::to_string(records.bombsUsed()),
        "Games in a row",
        "without a continue: " + std::to_string(records.bestStreak()),
    };
}

void RecordsLayer::layout() {
    SubScreenLayer::layout();
    // Titles are checked because addLine() may have returned null for them.
    if (bestTitle)
        bestTitle->setPosition(BEST_LEFT, TITLE_Y);
    if (figuresTitle)
        figuresTitle->setPosition(FIGURES_LEFT, TITLE_Y);
    for (size_t i = 0; i < bestList.size(); ++i)
        bestList[i]->setPosition(BEST_LEFT, FIRST_LINE_Y - LINE_STEP * static_cast<float>(i));
    if (watchBest)
        watchBest->setPosition(WATCH_BEST_X, WATCH_Y);
    if (watchLast)
        watchLast->setPosition(WATCH_LAST_X, WATCH_Y);
    // The last two lines are one figure: they sit closer together.
    float y = FIRST_LINE_Y;
    for (size_t i = 0; i < figures.size(); ++i) {
        figures[i]->setPosition(FIGURES_LEFT, y);
        // The sum is on the left so that a list shorter than two can't wrap below zero. With six
        // lines the heights are 375, 323, 271, 219, 167 and 134: only the step after the fifth
        // line (i = 4, 4 + 2 = 6) is the short one.
        y -= i + 2 == figures.size() ? LINE_STEP : FIGURE_STEP;
    }
}

}  // namespace com::kolta::deepfin
