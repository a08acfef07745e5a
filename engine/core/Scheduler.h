#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <vector>

namespace engine {

class Component;
class MethodInvoker;

// Delayed calls of registered component methods, counted in scaled game time. A call whose
// component has been destroyed never runs; nothing else cancels a call.
class Scheduler {
public:
    void Schedule(Component& target, std::string method, double dueTime, double repeatEvery = 0.0);

    // Runs every call due at `now`, in the order they fall due (ties in the order scheduled).
    // Calls scheduled while running wait for a later frame unless they are already due. A call
    // of a method the component's type lacks is reported and dropped.
    void RunDue(double now, const MethodInvoker& methods,
                const std::function<void(std::string_view)>& reportContentError);

    std::size_t PendingCount() const { return queue_.size(); }

private:
    struct Call {
        Handle<Component> target;
        std::string method;
        double dueTime;
        double repeatEvery;
        std::uint64_t order;
    };
    struct LaterFirst {
        bool operator()(const Call& a, const Call& b) const {
            return a.dueTime != b.dueTime ? a.dueTime > b.dueTime : a.order > b.order;
        }
    };

    std::priority_queue<Call, std::vector<Call>, LaterFirst> queue_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace engine
