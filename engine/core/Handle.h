#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// A token that lives exactly as long as the object embedding it. Handles watch it, so they read
// as empty once that object is gone. Copying an object gives the copy a token of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&)
        : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const char> Watch() const { return token_; }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>();
};

template <class T>
concept HasLifetime = requires(const T& t) {
    { t.lifetime() } -> std::convertible_to<const Lifetime&>;
};

// A non-owning reference to a game object or component that reads as empty after the target
// was destroyed. Every reference that is kept across frames is a handle.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target)
        : target_(target) {
        if (target != nullptr) {
            life_ = target->lifetime().Watch();
        }
    }
    Handle(T& target)
        : Handle(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // A handle to the same target as another type, or an empty one when it is not of that type.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const char> life_;
};

} // namespace engine
