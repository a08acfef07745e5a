/*
 * Turns each step's list of overlapping pairs into enter, stay and exit calls by comparing it with
 * the contacts kept from the step before. Update and End change the contact map first and queue
 * the calls; Drain then delivers them one at a time to both objects. Because callbacks may
 * re-enter this class, the map and queue must already be consistent before one runs.
 */
#include "engine/physics/TriggerContacts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

namespace {
// A destroyed ancestor counts too, since the walk goes from the object up to its root.
bool BeingDestroyed(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
        if (t->gameObject().IsDestroyed()) {
            return true;
        }
    }
    return false;
}
} // namespace

std::uint64_t TriggerContacts::KeyOf(std::uint32_t firstOrder, std::uint32_t secondOrder) {
    const auto low = std::min(firstOrder, secondOrder);
    const auto high = std::max(firstOrder, secondOrder);
    // Orders 7 and 3 give 3 * 2^32 + 7 in either argument order, so sorting by key sorts by the
    // lower order first.
    return (std::uint64_t{low} << 32) | high;
}

void TriggerContacts::Update(std::vector<Pair> overlapping) {
    std::sort(overlapping.begin(), overlapping.end(),
              [](const Pair& a, const Pair& b) { return a.key < b.key; });
    // Removing equal neighbours relies on the sort above; a duplicate pair would otherwise enter
    // and stay in one step.
    overlapping.erase(std::unique(overlapping.begin(), overlapping.end(),
                                  [](const Pair& a, const Pair& b) { return a.key == b.key; }),
                      overlapping.end());

    auto next = overlapping.begin();
    // Both sequences ascend by key, so one forward pass finds the ended contacts. With contacts
    // {2, 5} and overlaps {3, 5}, 2 exits and 5 remains; the loop below then enters 3 and posts a
    // stay for 5.
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        while (next != overlapping.end() && next->key < it->first) {
            ++next;
        }
        if (next == overlapping.end() || next->key != it->first) {
            // The call holds its own copy of the contact, which the next line erases.
            Post({Kind::Exit, it->first, it->second, false});
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& pair : overlapping) {
        const auto [it, entered] = contacts_.try_emplace(
            pair.key, Contact{Handle<Collider>(pair.first), Handle<Collider>(pair.second)});
        Post({entered ? Kind::Enter : Kind::Stay, pair.key, it->second, false});
    }
    Drain();
}

void TriggerContacts::End(const Collider& collider) {
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->second.first == &collider || it->second.second == &collider) {
            Post({Kind::Exit, it->first, it->second, true});
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    Drain();
}

void TriggerContacts::Drop(const Collider& collider) {
    std::erase_if(contacts_, [&](const auto& entry) {
        return entry.second.first == &collider || entry.second.second == &collider;
    });
    // Queued calls go as well, including exits already posted.
    std::erase_if(queue_, [&](const Call& call) {
        return call.contact.first == &collider || call.contact.second == &collider;
    });
}

void TriggerContacts::Post(const Call& call) {
    queue_.push_back(call);
}

void TriggerContacts::Drain() {
    // A call that ends contacts posts their exits here; the outer drain delivers them in turn.
    if (draining_) {
        return;
    }
    draining_ = true;
    while (!queue_.empty()) {
        // Copied and popped before delivery, because a callback may add to the queue or, through
        // Drop, erase from it.
        const Call call = queue_.front();
        queue_.pop_front();
        Deliver(call);
    }
    draining_ = false;
}

void TriggerContacts::Deliver(const Call& call) {
    // An exit's contact has left the map before it is queued, so only enter and stay are checked.
    if (call.kind != Kind::Exit && !contacts_.contains(call.key)) {
        return;
    }
    // Both sides hear of a contact that began, even if the first side's call already ended it:
    // its exit is queued behind this call.
    Notify(call, call.contact.first, call.contact.second);
    Notify(call, call.contact.second, call.contact.first);
}

void TriggerContacts::Notify(const Call& call, const Handle<Collider>& self,
                             const Handle<Collider>& other) {
    if (!self || !other || (call.spareTheDying && BeingDestroyed(self->gameObject()))) {
        return;
    }
    // Handles are gathered first so that callbacks can change the component list without
    // disturbing this loop.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : self->gameObject().Components()) {
        if (component->TakesPart(Component::Step::TriggerContacts)) {
            receivers.emplace_back(component.get());
        }
    }
    for (const Handle<Component>& receiver : receivers) {
        // Any call may have destroyed either side; look again before each.
        if (!self || !other || !receiver || !receiver->IsActiveAndEnabled()) {
            continue;
        }
        switch (call.kind) {
        case Kind::Enter:
            receiver->OnTriggerEnter(*other);
            break;
        case Kind::Stay:
            receiver->OnTriggerStay(*other);
            break;
        case Kind::Exit:
            receiver->OnTriggerExit(*other);
            break;
        }
    }
}

} // namespace engine
