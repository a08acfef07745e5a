/*
 * Holds delayed calls in a queue with the earliest due on top and runs them by method name through
 * the invoker. Handles let it drop calls whose component is gone.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/MethodInvoker.h"

namespace engine {

void Scheduler::Schedule(Component& target, std::string method, double dueTime,
                         double repeatEvery) {
    queue_.push(
        Call{Handle<Component>(target), std::move(method), dueTime, repeatEvery, nextOrder_++});
}

void Scheduler::RunDue(double now, const MethodInvoker& methods,
                       const std::function<void(std::string_view)>& reportContentError) {
    while (!queue_.empty() && queue_.top().dueTime <= now) {
        // Copied and popped before the call, because the called method may schedule more and
        // reorder the queue.
        Call call = queue_.top();
        queue_.pop();
        Component* target = call.target.Get();
        if (target == nullptr) {
            continue;
        }
        if (!methods.Call(*target, call.method)) {
            reportContentError("no method \"" + call.method + "\" to call on " +
                               methods.TypeNameOf(*target));
            continue;
        }
        // The target is checked again, as the method may have destroyed it.
        if (call.repeatEvery > 0.0 && call.target) {
            // Counts from the due time, not `now`, so repeats do not drift: due at 1.0 every 0.5,
            // a run at 2.2 calls three times and leaves 2.5 queued.
            call.dueTime += call.repeatEvery;
            call.order = nextOrder_++;
            queue_.push(std::move(call));
        }
    }
}

} // namespace engine
