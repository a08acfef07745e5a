#pragma once

#include <SDL.h>
#include <functional>

struct ImDrawData;

namespace engine {

// Dear ImGui bound to the window and its GL context for the life of this object: it takes the
// window's events and draws what the frame's development tools asked for.
class ImGuiLayer {
public:
    ImGuiLayer(SDL_Window* window, SDL_GLContext context, bool desktopGl);
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;
    ~ImGuiLayer();

    void ProcessEvent(const SDL_Event& event);
    void NewFrame();
    // Finishes the frame begun by NewFrame; Draw() then shows it.
    void EndFrame();
    // Drawn over everything at the end of each frame, by the shell's own overlays.
    void SetOverlay(std::function<void()> overlay) { overlay_ = std::move(overlay); }
    // Draws the last finished frame (again, if asked twice).
    void Draw();

private:
    // Software GL spends megabytes on each shader program, and the tools draw nothing in most
    // runs: their program and font texture are made the first time they do.
    void MakeDeviceObjects(ImDrawData& data);

    bool frameReady_ = false;
    bool deviceObjectsMade_ = false;
    std::function<void()> overlay_;
};

} // namespace engine
