#pragma once

#include "engine/scene/Sprite.h"

namespace com::kolta::deepfin {

// A sprite with a kind (`type`) and a life state (`state`, one of the STATE_ values of
// GameConstants.h). Both start at 0; only sharks change the state.
class GameObject : public engine::Sprite {
public:
    virtual int getType() { return type; }
    virtual int getState() { return state; }
    virtual void setType(const int& value) { type = value; }
    virtual void setState(const int& value) { state = value; }
    // The reaction to a slash of the object's current symbol; nothing for a plain object.
    virtual void destroy() {}

protected:
    int state = 0;
    int type = 0;
};

}  // namespace com::kolta::deepfin
