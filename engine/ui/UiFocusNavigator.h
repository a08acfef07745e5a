#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
// Complete, not declared: a handle must see the lifetime of what it points to.
#include "engine/ui/UiSelectable.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Input;
class UiCanvas;
class UiPointerRouter;

// Plays the canvases without a pointer: the arrow keys (or a gamepad's d-pad) move a focus
// between the navigable buttons and toggles on screen, and Enter (or the gamepad's A) presses
// the focused one as a finger would, clicking when the key goes up over it. The focus shows
// only while the keys are in use: a mouse press or a touch hides it until the next arrow key.
// When the focused control goes away (its panel was hidden) the focus moves to the first
// navigable control of the frontmost canvas that has one.
class UiFocusNavigator {
public:
    // Keys by their SDL names and the gamepad's (Input's "Gamepad " keys).
    static constexpr std::array<std::string_view, 2> kUpKeys{"Up", "Gamepad DPadUp"};
    static constexpr std::array<std::string_view, 2> kDownKeys{"Down", "Gamepad DPadDown"};
    static constexpr std::array<std::string_view, 2> kLeftKeys{"Left", "Gamepad DPadLeft"};
    static constexpr std::array<std::string_view, 2> kRightKeys{"Right", "Gamepad DPadRight"};
    static constexpr std::array<std::string_view, 3> kSubmitKeys{"Return", "Keypad Enter",
                                                                 "Gamepad A"};

    // One frame of keys, after the pointers were routed.
    void Route(const Input& input, std::span<UiCanvas* const> canvases, Vec2 screenPixels,
               UiPointerRouter& router);

    // The focused control while the focus shows, else null.
    UiSelectable* Focused() const { return showing_ ? focused_.Get() : nullptr; }
    // Shows the focus on `control` (null hides it).
    void Focus(UiSelectable* control);

    // Where to draw the focus frame, clipped like its control, if it shows.
    struct Frame {
        Rect rect;
        std::optional<Rect> clip;
    };
    std::optional<Frame> FocusFrame(std::span<UiCanvas* const> canvases, Vec2 screenPixels) const;

private:
    struct Candidate {
        UiSelectable* control = nullptr;
        Rect rect;
        std::optional<Rect> clip;
    };

    std::vector<Candidate> Candidates(std::span<UiCanvas* const> canvases, Vec2 screenPixels,
                                      const UiPointerRouter& router) const;
    bool PointerUsed(const Input& input) const;
    void Move(Vec2 direction, const std::vector<Candidate>& candidates);
    void KeepFocusOnScreen(const std::vector<Candidate>& candidates);
    void Submit(const Input& input, UiPointerRouter& router);

    Handle<UiSelectable> focused_;
    Handle<UiSelectable> pressed_;
    bool showing_ = false;
};

} // namespace engine
