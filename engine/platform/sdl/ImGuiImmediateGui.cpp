/*
 * Draws the game's tool controls with ImGui inside one undecorated window that covers the display.
 * Each control is placed from a rectangle in game pixels, tinted with the current color and given
 * an id by its order in the frame. BeginFrame resets the color, the order and the scale, and
 * controls belong between it and EndFrame.
 */
#include "engine/platform/sdl/ImGuiImmediateGui.h"

#include "engine/platform/sdl/ImGuiLayer.h"

#include <array>
#include <imgui.h>
#include <string>

namespace engine {

namespace {

constexpr std::array kTintedColors{ImGuiCol_Text,         ImGuiCol_Button,  ImGuiCol_ButtonHovered,
                                   ImGuiCol_ButtonActive, ImGuiCol_FrameBg, ImGuiCol_CheckMark};

constexpr ImGuiWindowFlags kOverlayFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoMove;

} // namespace

void ImGuiImmediateGui::BeginFrame(Vec2 screenSize) {
    layer_.NewFrame();
    color_ = Vec4(1.0f);
    controlIndex_ = 0;
    // Tools place controls in the pixels of the screen size the game reports; ImGui works in
    // window coordinates.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // A 1280-wide display for a 2560-pixel screen gives 0.5, so x 100 lands at 50; the max avoids
    // a division by zero.
    scale_ = Vec2(display.x, display.y) / glm::max(screenSize, Vec2(1.0f));
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(display);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::Begin("##tools", nullptr, kOverlayFlags);
    ImGui::PopStyleVar();
}

void ImGuiImmediateGui::EndFrame() {
    ImGui::End();
    layer_.EndFrame();
}

void ImGuiImmediateGui::Place(Rect rect) {
    ImGui::SetCursorPos(ImVec2(rect.x * scale_.x, rect.y * scale_.y));
    // The id keeps two controls with the same label apart; the caller pops it. A control added
    // earlier in the frame shifts the ids after it.
    ImGui::PushID(controlIndex_++);
}

void ImGuiImmediateGui::PushTint() {
    const ImGuiStyle& style = ImGui::GetStyle();
    for (const ImGuiCol slot : kTintedColors) {
        // Read from the style in force, so a push without its pop would tint the next control
        // twice.
        const ImVec4 base = style.Colors[slot];
        ImGui::PushStyleColor(slot, ImVec4(base.x * color_.x, base.y * color_.y, base.z * color_.z,
                                           base.w * color_.w));
    }
}

void ImGuiImmediateGui::PopTint() {
    ImGui::PopStyleColor(static_cast<int>(kTintedColors.size()));
}

bool ImGuiImmediateGui::Button(Rect rect, std::string_view label) {
    Place(rect);
    PushTint();
    const bool clicked = ImGui::Button(std::string(label).c_str(),
                                       ImVec2(rect.width * scale_.x, rect.height * scale_.y));
    PopTint();
    ImGui::PopID();
    return clicked;
}

void ImGuiImmediateGui::Label(Rect rect, std::string_view text) {
    Place(rect);
    PushTint();
    ImGui::PushTextWrapPos((rect.x + rect.width) * scale_.x);
    // The end pointer is passed because the view need not be null-terminated.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    PopTint();
    ImGui::PopID();
}

bool ImGuiImmediateGui::Toggle(Rect rect, bool value, std::string_view label) {
    Place(rect);
    PushTint();
    // The checkbox flips the local copy; the caller gets the new state only through the result.
    ImGui::Checkbox(std::string(label).c_str(), &value);
    PopTint();
    ImGui::PopID();
    return value;
}

} // namespace engine
