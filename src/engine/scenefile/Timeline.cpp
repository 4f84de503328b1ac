/*
 * Turns a description of keyframe tracks into property changes on live nodes. Starting on a target
 * resolves each track's name to a node; from then on step() converts accumulated time into a frame
 * within from_..to_, and applyFrame() samples the bound tracks there and writes the results to
 * their nodes. The play calls set the range and restart the pass, before or after the start.
 * passTime_ and firedThisPass_ belong to the current pass and are reset together.
 */
#include "engine/scenefile/Timeline.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/PictureSwap.h"
#include "engine/scenefile/SceneReader.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {
namespace {

// Rounds to nearest after clamping: 127.5 becomes 128, while 255 gives 255.5 and is cut back to
// 255, so the cast stays in range.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The value of `track` at `frame`: the keyframe at or before it, blended towards the next one for
// numbers and pairs. Null before the first keyframe.
struct Sample {
    const Keyframe* at = nullptr;
    const Keyframe* next = nullptr;
    float t = 0;
};

// The keyframes must be sorted by frame. With keys at 0 and 10, frame 4 gives key 0 as the current
// one, key 10 as the next and t = 0.4. From the last key on, or after a step key, next stays null
// and the value holds. The next key lies strictly after the frame, so the divisor is never zero.
Sample sample(const Track& track, int frame) {
    Sample s;
    const auto& keys = track.keyframes;
    auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                  [](int f, const Keyframe& k) { return f < k.frame; });
    if (after == keys.begin())
        return s;
    s.at = &*(after - 1);
    if (after != keys.end() && !s.at->step) {
        s.next = &*after;
        s.t = static_cast<float>(frame - s.at->frame) / static_cast<float>(after->frame - s.at->frame);
    }
    return s;
}

float sampledNumber(const Sample& s) {
    const float a = std::get<float>(s.at->value);
    return s.next ? lerp(a, std::get<float>(s.next->value), s.t) : a;
}

Vec2 sampledPair(const Sample& s) {
    const Vec2 a = std::get<Vec2>(s.at->value);
    if (!s.next)
        return a;
    const Vec2 b = std::get<Vec2>(s.next->value);
    return {lerp(a.x, b.x, s.t), lerp(a.y, b.y, s.t)};
}

}  // namespace

Ref<Timeline> Timeline::create(TimelineDescription description) {
    return makeInitialized(new Timeline, std::move(description));
}

bool Timeline::init(TimelineDescription description) {
    description_ = std::move(description);
    to_ = std::max(description_.duration - 1, 0);
    return true;
}

bool Timeline::hasAnimation(const std::string& name) const {
    return std::any_of(description_.animations.begin(), description_.animations.end(),
                       [&](const AnimationRange& a) { return a.name == name; });
}

bool Timeline::play(const std::string& animation, bool loop) {
    for (const AnimationRange& range : description_.animations) {
        if (range.name == animation) {
            gotoFrameAndPlay(range.from, range.to, loop);
            return true;
        }
    }
    logWarning("timeline: no animation named \"" + animation + "\"");
    return false;
}

void Timeline::gotoFrameAndPlay(int from, bool loop) {
    gotoFrameAndPlay(from, description_.duration - 1, loop);
}

// A negative start becomes 0, and an end before the start collapses to one frame: (5, 3) plays
// frame 5 alone. Before the timeline starts on a node nothing is bound, so applyFrame() just
// records the frame and startWithTarget() shows it.
void Timeline::gotoFrameAndPlay(int from, int to, bool loop) {
    from_ = std::max(from, 0);
    to_ = std::max(to, from_);
    loop_ = loop;
    playing_ = true;
    firedThisPass_ = false;
    passTime_ = 0;
    applyFrame(from_);
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    bindTracks();
    if (playing_)
        applyFrame(currentFrame_);
}

void Timeline::stop() {
    bound_.clear();
    Action::stop();
}

void Timeline::bindTracks() {
    bound_.clear();
    // One line per missing node, however many of its tracks are skipped.
    std::set<std::string> missing;
    for (const Track& track : description_.tracks) {
        Node* node = findByName(target_, track.target);
        if (!node) {
            if (missing.insert(track.target).second)
                logWarning("timeline: track target \"" + track.target +
                           "\" not found; its tracks are skipped");
            continue;
        }
        // The track pointer refers into description_, whose track list must not change while
        // tracks are bound.
        bound_.push_back({&track, Ref<Node>(node)});
    }
}

void Timeline::applyFrame(int frame) {
    currentFrame_ = frame;
    for (const BoundTrack& b : bound_) {
        const Sample s = sample(*b.track, frame);
        if (!s.at)
            continue;
        Node& node = *b.node;
        switch (b.track->property) {
            case TrackProperty::Position:
                node.setPosition(sampledPair(s));
                break;
            case TrackProperty::Scale: {
                const Vec2 scale = sampledPair(s);
                node.setScale(scale.x, scale.y);
                break;
            }
            case TrackProperty::Rotation:
                node.setRotation(sampledNumber(s));
                break;
            case TrackProperty::Opacity:
                node.setOpacity(toByte(sampledNumber(s)));
                break;
            case TrackProperty::Visible:
                // Visibility and pictures are not blended: they hold until the next keyframe is
                // reached.
                node.setVisible(std::get<bool>(s.at->value));
                break;
            case TrackProperty::Picture:
                setNodePicture(node, std::get<std::string>(s.at->value));
                break;
        }
    }
}

bool Timeline::fireLastFrame() {
    // Set before the call, because a callback that plays again resets it for the new pass.
    firedThisPass_ = true;
    if (!lastFrameCallback_)
        return true;
    // The callback may drop the last reference to this timeline, yet target_ is read afterwards.
    Ref<Timeline> keepAlive(this);
    const auto callback = lastFrameCallback_;
    callback();
    return target_ != nullptr;
}

void Timeline::step(float dt) {
    if (!playing_ || !target_)
        return;
    const float frameTime = 1.0f / description_.fps;
    const int passFrames = to_ - from_ + 1;
    passTime_ += dt;
    // The epsilon keeps a time sum that falls a rounding error short of a frame boundary from
    // showing that frame one step late.
    int offset = static_cast<int>(std::floor(passTime_ / frameTime + TIME_EPSILON * description_.fps));
    if (loop_) {
        // In a range of 10 frames an offset of 12 wraps to 2 and the leftover time is kept. The
        // callback fires here only when the pass has not fired it yet.
        while (offset >= passFrames) {
            if (!firedThisPass_ && !fireLastFrame())
                return;
            firedThisPass_ = false;
            passTime_ -= passFrames * frameTime;
            offset -= passFrames;
        }
    } else if (offset >= passFrames - 1) {
        offset = passFrames - 1;
        // Cleared before the callback below, so that the callback can start another range.
        playing_ = false;
    }
    applyFrame(from_ + offset);
    if (from_ + offset == to_ && !firedThisPass_)
        fireLastFrame();
}

}  // namespace engine
