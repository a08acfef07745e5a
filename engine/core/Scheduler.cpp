#include "engine/core/Scheduler.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void Scheduler::Schedule(Component& target, std::string method, double dueTime,
                         double repeatEvery) {
    queue_.push(
        Call{Handle<Component>(target), std::move(method), dueTime, repeatEvery, nextOrder_++});
}

void Scheduler::RunDue(double now, const ComponentRegistry& registry, Log& log) {
    while (!queue_.empty() && queue_.top().dueTime <= now) {
        Call call = queue_.top();
        queue_.pop();
        Component* target = call.target.Get();
        if (target == nullptr) {
            continue;
        }
        if (!registry.Call(*target, call.method)) {
            log.Write("Content error: no method \"" + call.method + "\" to call on " +
                      registry.TypeNameOf(*target));
            continue;
        }
        if (call.repeatEvery > 0.0 && call.target) {
            call.dueTime += call.repeatEvery;
            call.order = nextOrder_++;
            queue_.push(std::move(call));
        }
    }
}

} // namespace engine
