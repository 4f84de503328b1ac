#include "services/desktop/DeferredCalls.h"

#include "engine/platform/Director.h"

#include <string>

namespace com::kolta {

DeferredCalls::DeferredCalls() : target_(engine::makeRef<engine::RefCounted>()) {}

DeferredCalls::~DeferredCalls() {
    engine::Director::instance().getScheduler().unscheduleAllForTarget(target_.get());
}

void DeferredCalls::post(float delaySeconds, std::function<void()> call) {
    // Each call has its own key: posting again must not replace a call still waiting.
    engine::Director::instance().getScheduler().schedule([call = std::move(call)](float) { call(); },
                                                         target_.get(), 0.0f, 0, delaySeconds,
                                                         "deferred#" + std::to_string(nextId_++));
}

}  // namespace com::kolta
