/*
 * Builds live nodes and timelines from cached scene documents. Each load creates a new tree from
 * the shared description, so changing one tree does not affect another. build() applies the fixed
 * values and goes down through the children; relative positions and sizes are only stored on the
 * nodes at that point. They take effect when relayout() is called with a size, and again on each
 * later call.
 */
#include "engine/scenefile/SceneReader.h"

#include "engine/scene/Sprite.h"
#include "engine/scenefile/RelativeLayout.h"
#include "engine/scenefile/SceneDocumentCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Allocates a Kind (carrying the relative layout when the document gives one, see RelativeLayout.h)
// and runs `init` on it; null when that fails.
template <typename Kind, typename Init>
Ref<Kind> makeNode(const DocumentNode& description, Init init) {
    Kind* raw = nullptr;
    // The extra base class is added only when needed; relayoutChildren() later finds it with a
    // dynamic_cast.
    if (description.relativePosition || description.relativeSize) {
        auto* laidOut = new WithRelativeLayout<Kind>;
        laidOut->relativePosition = description.relativePosition;
        laidOut->relativeSize = description.relativeSize;
        raw = laidOut;
    } else {
        raw = new Kind;
    }
    // Owned before init runs, so a node whose init fails is released on return.
    Ref<Kind> node(raw);
    return init(*node) ? node : nullptr;
}

Ref<Node> makePlain(const DocumentNode& d) {
    return makeNode<Node>(d, [](Node& n) { return n.init(); });
}

Ref<Node> makeText(const DocumentNode& d) {
    Ref<ui::Text> text = makeNode<ui::Text>(d, [&](ui::Text& t) {
        return t.init(d.text, d.font, d.fontSize, Size{}, TextHAlignment::Left, TextVAlignment::Top);
    });
    if (!text)
        return nullptr;
    // Full alpha here; the document's opacity is applied to the whole node in build().
    text->setTextColor({d.color.r, d.color.g, d.color.b, 255});
    if (d.outline) {
        text->enableOutline({d.outline->color.r, d.outline->color.g, d.outline->color.b, 255},
                            d.outline->width);
    }
    return text;
}

// The node for one description, without children; null when its picture or font is missing.
Ref<Node> makeKind(const DocumentNode& d) {
    switch (d.kind) {
        case DocumentNodeKind::Sprite:
            return makeNode<Sprite>(
                d, [&](Sprite& s) { return d.picture.empty() ? s.init() : s.initWithFile(d.picture); });
        case DocumentNodeKind::Button:
            return makeNode<ui::Button>(
                d, [&](ui::Button& b) { return b.init(d.picture, d.pressedPicture, ""); });
        case DocumentNodeKind::Text:
            return makeText(d);
        case DocumentNodeKind::Node:
            break;
    }
    return makePlain(d);
}

Ref<Node> build(const DocumentNode& d) {
    Ref<Node> node = makeKind(d);
    // Decided before the fallback below replaces a null node, so a sprite, button or text that
    // failed to load also counts as plain and gets anchor (0, 0) by default, not (0.5, 0.5).
    const bool plain = !node || d.kind == DocumentNodeKind::Node;
    if (!node)
        node = makePlain(d);  // the loader already logged the missing file
    node->setName(d.name);
    node->setTag(d.tag);
    node->setAnchorPoint(d.anchor.value_or(plain ? Vec2(0, 0) : Vec2(0.5f, 0.5f)));
    // Applied after init, so a size in the document replaces one that init may have set.
    if (d.size)
        node->setContentSize(*d.size);
    node->setPosition(d.position);
    node->setScale(d.scale.x, d.scale.y);
    node->setRotation(d.rotation);
    node->setOpacity(d.opacity);
    node->setVisible(d.visible);
    node->setFlippedX(d.flipX);
    node->setFlippedY(d.flipY);
    for (const DocumentNode& child : d.children)
        node->addChild(build(child), child.z);
    return node;
}

void relayoutChildren(Node& parent) {
    const Size size = parent.getContentSize();
    for (const Ref<Node>& child : parent.getChildren()) {
        if (const auto* layout = dynamic_cast<const RelativeLayout*>(child.get())) {
            // With a parent of 1000 x 500, a relative size of (0.5, 0.2) gives 500 x 100 and a
            // relative position of (0.5, 1) gives (500, 500).
            if (layout->relativeSize) {
                child->setContentSize(
                    {layout->relativeSize->width * size.width, layout->relativeSize->height * size.height});
            }
            if (layout->relativePosition) {
                child->setPosition(layout->relativePosition->x * size.width,
                                   layout->relativePosition->y * size.height);
            }
        }
        // Runs after the child has its new size, because grandchildren are measured against it.
        // Children without a layout are visited too, since nodes below them may have one.
        relayoutChildren(*child);
    }
}

}  // namespace

Ref<Node> loadSceneDocument(const std::string& file) {
    const SceneDocument* document = cachedSceneDocument(file);
    if (!document)
        return Node::create();
    return build(document->root);
}

Ref<Timeline> loadTimeline(const std::string& file) {
    // A missing or broken document gives a timeline made from the default description, without
    // tracks.
    const SceneDocument* document = cachedSceneDocument(file);
    return Timeline::create(document ? document->timeline : TimelineDescription{});
}

Node* findByName(Node* root, const std::string& name) {
    if (!root)
        return nullptr;
    // The root itself is checked first and wins over a descendant of the same name.
    if (root->getName() == name)
        return root;
    return root->findDescendantByName(name);
}

void relayout(Node* root, Size size) {
    if (!root)
        return;
    // Must come first: the children's fractions are taken from this size.
    root->setContentSize(size);
    relayoutChildren(*root);
}

}  // namespace engine
