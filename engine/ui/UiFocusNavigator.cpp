/*
 * Runs one frame of key-driven focus. Route collects the controls that can be focused, applies the
 * direction keys to that list, replaces a focus that has dropped out of it, and then turns the
 * submit keys into a press and a lift on the pointer router. A hidden focus is still remembered,
 * and the pressed control is kept apart from the focused one because the focus can move while the
 * submit key is down.
 */
#include "engine/ui/UiFocusNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiPointerRouter.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr UiPointerRouter::PointerId kKeyboardPointer{UiPointerRouter::PointerId::Source::Keyboard,
                                                      0};
// A control sideways of the way the focus moves counts this many times its distance along it,
// so the focus prefers the control straight ahead to a closer one off to the side.
constexpr float kSidewaysWeight = 2.0f;

bool AnyDown(const Input& input, std::span<const std::string_view> keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](std::string_view key) { return input.GetKeyDown(key); });
}

bool AnyUp(const Input& input, std::span<const std::string_view> keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](std::string_view key) { return input.GetKeyUp(key); });
}

Vec2 Centre(const Rect& rect) {
    return rect.Min() + rect.Size() * 0.5f;
}

// The intersection equals the inner rectangle when the outer one cuts nothing off it.
bool Inside(const Rect& inner, const Rect& outer) {
    return Intersection(inner, outer) == inner;
}

UiSelectable* NavigableOn(GameObject& object) {
    for (UiSelectable* control : object.GetComponents<UiSelectable>()) {
        if (control->Navigable() && control->AcceptsInput()) {
            return control;
        }
    }
    return nullptr;
}
} // namespace

void UiFocusNavigator::Route(const Input& input, std::span<UiCanvas* const> canvases,
                             Vec2 screenPixels, UiPointerRouter& router) {
    // Checked before the keys, so an arrow key in the same frame as a mouse press still shows the
    // focus.
    if (PointerUsed(input)) {
        showing_ = false;
    }
    const std::array<std::pair<std::span<const std::string_view>, Vec2>, 4> moves{{
        {kUpKeys, Vec2(0.0f, -1.0f)},
        {kDownKeys, Vec2(0.0f, 1.0f)},
        {kLeftKeys, Vec2(-1.0f, 0.0f)},
        {kRightKeys, Vec2(1.0f, 0.0f)},
    }};
    const bool moving = std::any_of(moves.begin(), moves.end(),
                                    [&](const auto& move) { return AnyDown(input, move.first); });
    // Finding the controls walks every canvas; a hidden focus that no key moves needs none.
    if (!showing_ && !moving) {
        // Still needed with the focus hidden: a control pressed earlier has to be lifted when its
        // key goes up.
        Submit(input, router);
        return;
    }
    const std::vector<Candidate> candidates = Candidates(canvases, screenPixels, router);
    for (const auto& [keys, direction] : moves) {
        if (!AnyDown(input, keys)) {
            continue;
        }
        // With the focus hidden, the first key just shows it where it was. Up and Right in the
        // same frame therefore show it and then move it right.
        if (showing_) {
            Move(direction, candidates);
        }
        showing_ = true;
    }
    // Runs before the submit, so that a press goes to a control that can still be focused this
    // frame.
    KeepFocusOnScreen(candidates);
    Submit(input, router);
}

// The control is not checked here; if it is no candidate, the next Route replaces it.
void UiFocusNavigator::Focus(UiSelectable* control) {
    focused_ = Handle<UiSelectable>(control);
    showing_ = control != nullptr;
}

std::optional<UiFocusNavigator::Frame>
UiFocusNavigator::FocusFrame(std::span<UiCanvas* const> canvases, Vec2 screenPixels) const {
    const UiSelectable* focused = Focused();
    if (focused == nullptr) {
        return std::nullopt;
    }
    std::optional<Frame> frame;
    // Stays empty if the walk never reaches the focused object, and then there is no frame to
    // draw.
    VisitUiTree(canvases, screenPixels, [&](const UiNode& node) {
        if (&node.object == &focused->gameObject()) {
            frame = Frame{node.layout.rect, node.clip};
        }
    });
    return frame;
}

std::vector<UiFocusNavigator::Candidate>
UiFocusNavigator::Candidates(std::span<UiCanvas* const> canvases, Vec2 screenPixels,
                             const UiPointerRouter& router) const {
    std::vector<Candidate> found;
    VisitUiTree(canvases, screenPixels, [&](const UiNode& node) {
        UiSelectable* control = NavigableOn(node.object);
        if (control == nullptr || !node.blocksRaycasts) {
            return;
        }
        const Vec2 centre = Centre(node.layout.rect);
        // A control scrolled out of its view is still a place to go: focusing it scrolls it in.
        const bool scrolledAway = node.clip && !node.clip->Contains(centre);
        // Anything else must be what a tap on its centre would press, not hidden behind a panel.
        if (scrolledAway || router.ControlAt(centre, canvases, screenPixels) == control) {
            found.push_back(Candidate{control, node.layout.rect, node.clip});
        }
    });
    return found;
}

// Counts a touch in the frame it begins, so a finger that stays down does not keep hiding the
// focus.
bool UiFocusNavigator::PointerUsed(const Input& input) const {
    return input.PointerPressedThisFrame() ||
           std::any_of(input.Touches().begin(), input.Touches().end(),
                       [](const Touch& touch) { return touch.phase == Touch::Phase::Began; });
}

void UiFocusNavigator::Move(Vec2 direction, const std::vector<Candidate>& candidates) {
    const auto current = std::find_if(candidates.begin(), candidates.end(),
                                      [&](const Candidate& c) { return focused_ == c.control; });
    // There is no position to move from; KeepFocusOnScreen picks a new control afterwards.
    if (current == candidates.end()) {
        return;
    }
    const Vec2 from = Centre(current->rect);
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& candidate : candidates) {
        const Vec2 offset = Centre(candidate.rect) - from;
        const float along = glm::dot(offset, direction);
        // Drops whatever lies behind or level with the focus, and the focused control itself,
        // whose offset is zero.
        if (along < 1.0f) {
            continue;
        }
        // The direction is a unit axis, so this cross product is the distance off that axis.
        // Moving right, a control at offset (100, 0) scores 100 and one at (40, 40) scores 40 + 2
        // * 40 = 120, so the farther one straight ahead wins.
        const float sideways = std::abs(offset.x * direction.y - offset.y * direction.x);
        const float score = along + kSidewaysWeight * sideways;
        // On equal scores the earlier candidate stays.
        if (score < bestScore) {
            bestScore = score;
            best = &candidate;
        }
    }
    if (best == nullptr) {
        return;
    }
    focused_ = Handle<UiSelectable>(best->control);
    // A control that its clip cuts even partly is scrolled into view; one that is fully visible
    // leaves the scroll position alone.
    if (best->clip && !Inside(best->rect, *best->clip)) {
        if (UiScrollView* scroll =
                best->control->gameObject().GetComponentInParent<UiScrollView>()) {
            scroll->ScrollIntoView(best->rect);
        }
    }
}

void UiFocusNavigator::KeepFocusOnScreen(const std::vector<Candidate>& candidates) {
    if (!showing_ || std::any_of(candidates.begin(), candidates.end(),
                                 [&](const Candidate& c) { return focused_ == c.control; })) {
        return;
    }
    // Candidates come back to front; the first one of the frontmost canvas leads.
    focused_ = Handle<UiSelectable>();
    // The focus is now empty but still showing, so Route keeps looking and takes the first
    // candidate that turns up.
    if (candidates.empty()) {
        return;
    }
    // With candidates A1, A2, B1, B2 from canvases A and B, the last one names B as frontmost and
    // the search below finds B1.
    const Transform& frontCanvas = candidates.back().control->transform().Root();
    const auto first = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) {
        return &c.control->transform().Root() == &frontCanvas;
    });
    focused_ = Handle<UiSelectable>(first->control);
}

void UiFocusNavigator::Submit(const Input& input, UiPointerRouter& router) {
    UiSelectable* focused = Focused();
    // While one press is held, a second submit key starts no other. The control is remembered only
    // if the router accepts the press, so a refused press is never lifted.
    if (focused != nullptr && !pressed_ && AnyDown(input, kSubmitKeys) &&
        router.PressControl(kKeyboardPointer, *focused)) {
        pressed_ = Handle<UiSelectable>(focused);
    }
    // After the press: a tap so quick that the key went down and up within one frame clicks.
    if (AnyUp(input, kSubmitKeys) && pressed_) {
        pressed_ = Handle<UiSelectable>();
        router.Lift(kKeyboardPointer, true);
    }
}

} // namespace engine
