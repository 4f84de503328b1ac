#pragma once

#include "engine/action/Action.h"
#include "engine/scenefile/SceneDocument.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

// Plays the keyframe tracks of a scene document on the node tree it runs on. Run it once on the
// document's root (`root->runAction(timeline)`), then call play() or gotoFrameAndPlay() as often as
// needed; it never finishes by itself, so it stays on the node until the node's actions are stopped.
//
// Timing: the playhead starts on the first frame of the range when play is called and moves one
// timeline frame per 1/fps seconds of stepped time (one per game frame at 60 fps). Track targets are
// found by name in the tree (the root included) when the timeline starts on its node; a missing target
// is skipped with one log line. A track leaves its node alone before its first keyframe.
class Timeline : public Action {
public:
    static Ref<Timeline> create(TimelineDescription description);
    bool init(TimelineDescription description);

    // Plays the named animation's frame range once or looping; false (one log line) when the
    // document has no animation of that name.
    bool play(const std::string& animation, bool loop);
    // Plays from `from` to the last frame of the timeline (or to `to`, inclusive).
    void gotoFrameAndPlay(int from, bool loop);
    void gotoFrameAndPlay(int from, int to, bool loop);
    // Called once per pass, on the step that shows the range's last frame (also when a long step
    // jumps over it). The callback may remove the node the timeline runs on.
    void setLastFrameCallback(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }

    int getCurrentFrame() const { return currentFrame_; }
    bool isPlaying() const { return playing_; }
    bool hasAnimation(const std::string& name) const;
    const TimelineDescription& description() const { return description_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

private:
    struct BoundTrack {
        const Track* track;
        Ref<Node> node;  // kept alive so a node removed by game code is never touched after its death
    };

    void bindTracks();
    void applyFrame(int frame);
    // Fires the last-frame callback; false when it stopped this timeline.
    bool fireLastFrame();

    TimelineDescription description_;
    std::vector<BoundTrack> bound_;
    std::function<void()> lastFrameCallback_;
    int from_ = 0;
    int to_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool firedThisPass_ = false;
    float passTime_ = 0;  // seconds since the start of the current pass
    int currentFrame_ = 0;
};

}  // namespace engine
