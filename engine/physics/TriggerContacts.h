#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace engine {

class Collider;

// Trigger contacts, tracked per pair of colliders and compared from one physics step to the
// next. Enter, stay and exit go to the enabled components of both colliders' objects,
// lower-ordered collider first, pairs in a fixed order; an object destroyed during the frame
// still hears of its contacts until the frame ends. Calls wait in a queue while others run, so a
// call may disable or destroy colliders safely: their contacts end with an exit, and calls still
// queued for a contact that ended are dropped.
class TriggerContacts {
public:
    struct Pair {
        // Orders pairs: the two colliders' registration orders, lower one first.
        std::uint64_t key;
        Collider* first;
        Collider* second;
    };

    static std::uint64_t KeyOf(std::uint32_t firstOrder, std::uint32_t secondOrder);

    // This step's overlapping pairs, in any order.
    void Update(std::vector<Pair> overlapping);
    // Ends every contact of `collider` with an exit now.
    void End(const Collider& collider);
    // Drops every contact of `collider` without telling anyone (teardown).
    void Drop(const Collider& collider);
    std::size_t Count() const { return contacts_.size(); }

private:
    enum class Kind { Enter, Stay, Exit };
    struct Contact {
        Handle<Collider> first;
        Handle<Collider> second;
    };
    struct Call {
        Kind kind;
        std::uint64_t key;
        Contact contact;
        // Exits of a collider leaving the world skip objects that are being destroyed.
        bool spareTheDying;
    };

    void Post(const Call& call);
    void Drain();
    void Deliver(const Call& call);
    static void Notify(const Call& call, const Handle<Collider>& self,
                       const Handle<Collider>& other);

    std::map<std::uint64_t, Contact> contacts_;
    std::deque<Call> queue_;
    bool draining_ = false;
};

} // namespace engine
