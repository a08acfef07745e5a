#pragma once

#include "engine/core/Handle.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace game {

// An event of the game model: an ordered list of handlers, each an owner object and one of its
// methods. Raising calls the handlers subscribed at that moment, in subscription order, so a
// handler that subscribes or unsubscribes while the event runs changes only later raises.
// Owners with an engine lifetime (components) are watched: once destroyed, their handlers are
// skipped and dropped, so a forgotten unsubscribe cannot call into freed memory.
template <class... Args>
class GameEvent {
public:
    template <class Owner, class Class>
    requires std::is_base_of_v<Class, Owner>
    void Subscribe(Owner& owner, void (Class::*method)(Args...)) {
        DropDeadHandlers();
        handlers_.push_back(std::make_shared<MemberHandler<Class>>(owner, method, WatchOf(owner)));
    }

    // Removes the most recently added equal handler; does nothing when there is none.
    template <class Owner, class Class>
    requires std::is_base_of_v<Class, Owner>
    void Unsubscribe(Owner& owner, void (Class::*method)(Args...)) {
        const MemberHandler<Class> wanted(owner, method, std::nullopt);
        const auto found = std::find_if(handlers_.rbegin(), handlers_.rend(), [&](const auto& h) {
            return h->Alive() && h->Equals(wanted);
        });
        if (found != handlers_.rend()) {
            handlers_.erase(std::next(found).base());
        }
    }

    void Raise(Args... args) {
        DropDeadHandlers();
        const auto snapshot = handlers_;
        for (const auto& handler : snapshot) {
            // An earlier handler may have destroyed a later owner.
            if (handler->Alive()) {
                handler->Call(args...);
            }
        }
    }

    // Handlers whose owners still exist.
    std::size_t HandlerCount() const {
        return static_cast<std::size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                                      [](const auto& h) { return h->Alive(); }));
    }

private:
    using Watch = std::optional<std::weak_ptr<const char>>;

    class Handler {
    public:
        virtual ~Handler() = default;
        virtual bool Alive() const = 0;
        virtual void Call(Args... args) const = 0;
        virtual bool Equals(const Handler& other) const = 0;
    };

    template <class Class>
    class MemberHandler final : public Handler {
    public:
        MemberHandler(Class& owner, void (Class::*method)(Args...), Watch watch)
            : owner_(&owner)
            , method_(method)
            , watch_(std::move(watch)) {}

        bool Alive() const override { return !watch_ || !watch_->expired(); }
        void Call(Args... args) const override { (owner_->*method_)(args...); }
        bool Equals(const Handler& other) const override {
            const auto* same = dynamic_cast<const MemberHandler*>(&other);
            return same != nullptr && same->owner_ == owner_ && same->method_ == method_;
        }

    private:
        Class* owner_;
        void (Class::*method_)(Args...);
        Watch watch_;
    };

    template <class Owner>
    static Watch WatchOf(const Owner& owner) {
        if constexpr (engine::HasLifetime<Owner>) {
            return owner.lifetime().Watch();
        } else {
            return std::nullopt;
        }
    }

    void DropDeadHandlers() {
        std::erase_if(handlers_, [](const auto& h) { return !h->Alive(); });
    }

    std::vector<std::shared_ptr<const Handler>> handlers_;
};

} // namespace game
