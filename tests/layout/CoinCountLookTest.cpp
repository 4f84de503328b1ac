// The coin balance looks the same in its coin box on every screen that shows it.
#include "LayoutFixture.h"
#include "engine/render/nodes/Label.h"
#include "engine/scenefile/SceneReader.h"
#include "screens/MenuLayer.h"
#include "screens/shop/ShopLayer.h"

#include <functional>

namespace layout_test {
namespace {

using namespace com::kolta::deepfin;

class CoinCountLookTest : public LayoutFixture {
protected:
    struct Seen {
        engine::Size size;
        engine::Color4B colour;
        // The count's centre from the box's centre, in box widths and heights.
        engine::Vec2 offset;
    };

    // Shows `count` with the balance "1234" and says how it looks in the screen's one coin box.
    Seen look(engine::Label& count) {
        count.setString("1234");
        const auto boxes = named(screenBoxes(*runner.runningScene()), "img_boxcoin");
        EXPECT_EQ(boxes.size(), 1u);
        const engine::Rect box = boxes.empty() ? engine::Rect() : boxes[0].box;
        const engine::Size size = count.getContentSize();
        const engine::Vec2 centre = count.convertToWorldSpace({size.width / 2, size.height / 2});
        return {size,
                count.getTextColor(),
                {(centre.x - box.midX()) / box.size.width, (centre.y - box.midY()) / box.size.height}};
    }
};

TEST_F(CoinCountLookTest, MenuGameAndShopShowTheBalanceAlike) {
    struct Screen {
        const char* name;
        std::function<engine::Label*()> open;
    };
    const Screen screens[] = {
        {"menu",
         [this] { return static_cast<MenuLayer&>(show(MenuLayer::createScene(context()))).getCoinLabel(); }},
        {"game", [this] { return static_cast<engine::Label*>(startGame().coinLabel()); }},
        {"shop",
         [this] {
             auto& shop = static_cast<ShopLayer&>(show(ShopLayer::createScene(context())));
             return dynamic_cast<engine::Label*>(engine::findByName(shop.sceneRoot, "lb_total_coins"));
         }},
    };
    Seen first{};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        engine::Label* count = screen.open();
        ASSERT_NE(count, nullptr);
        const Seen seen = look(*count);
        if (&screen == &screens[0]) {
            first = seen;
            continue;
        }
        EXPECT_EQ(seen.size, first.size);
        EXPECT_EQ(seen.colour, first.colour);
        EXPECT_NEAR(seen.offset.x, first.offset.x, 0.01f);
        EXPECT_NEAR(seen.offset.y, first.offset.y, 0.01f);
    }
}

}  // namespace
}  // namespace layout_test
