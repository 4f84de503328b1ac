#pragma once

#include "engine/event/EventListener.h"

#include <functional>
#include <string>

namespace engine {

// A named event with an optional pointer the sender keeps alive for the duration of the dispatch.
struct EventCustom {
    std::string name;
    void* userData = nullptr;

    const std::string& getEventName() const { return name; }
    void* getUserData() const { return userData; }
};

// Hears the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static Ref<EventListenerCustom> create(const std::string& name, std::function<void(EventCustom&)> fn);
    EventListenerCustom() : EventListener(Type::Custom) {}
    bool init(const std::string& name, std::function<void(EventCustom&)> fn);

    const std::string& getEventName() const { return name_; }

private:
    friend class EventDispatcher;

    std::string name_;
    std::function<void(EventCustom&)> callback_;
};

}  // namespace engine
