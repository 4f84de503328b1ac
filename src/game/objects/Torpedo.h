#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace com::kolta::deepfin {

// A bomb on its way to a shark: a node showing the Item picture of its type, with a dynamic box
// body (tag BODY_TAG_TORPEDO, contact-test mask 2, no gravity, no rotation) of the picture's size.
// A launched torpedo (`primary`) moves by the velocity its creator gives the body; a splash copy
// (`primary` false) moves by the actions its creator runs.
class Torpedo : public engine::Node {
public:
    // Null when the type has no picture or the picture cannot be loaded.
    static engine::Ref<Torpedo> create(int type);

    explicit Torpedo(int type) : type(type) {}

    bool init() override;

    // The shark aimed at; not owned, null when none.
    virtual engine::Node* getTarget() { return target; }
    virtual void setTarget(engine::Node* node) { target = node; }
    virtual int getType() { return type; }
    virtual void setType(int value) { type = value; }
    // The torpedo's own name, empty unless setName was called.
    const std::string& getName() const override { return name; }
    virtual void setName(std::string value) { name = std::move(value); }

    // True for a torpedo launched from the item board, false for a splash copy.
    bool isPrimary() const { return primary; }
    void setPrimary(bool value) { primary = value; }

private:
    bool primary = true;
    engine::Node* target = nullptr;
    int type;
    std::string name;
};

}  // namespace com::kolta::deepfin
