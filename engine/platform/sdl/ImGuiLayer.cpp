#include "engine/platform/sdl/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <span>

namespace engine {

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_GLContext context, bool desktopGl) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // The tools keep no layout between runs.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init(desktopGl ? "#version 330 core" : "#version 300 es");
}

ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::NewFrame() {
    frameReady_ = false;
    if (!ImGui::GetIO().Fonts->IsBuilt()) {
        // Text is laid out from the atlas on the CPU; its texture waits for the first draw.
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    if (overlay_) {
        overlay_();
    }
    ImGui::Render();
    frameReady_ = true;
}

void ImGuiLayer::Draw() {
    ImDrawData* data = ImGui::GetDrawData();
    if (!frameReady_ || data == nullptr || data->TotalVtxCount == 0) {
        return;
    }
    if (!deviceObjectsMade_) {
        MakeDeviceObjects(*data);
    }
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

void ImGuiLayer::MakeDeviceObjects(ImDrawData& data) {
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    deviceObjectsMade_ = true;
    // This frame's text was recorded before the font texture existed; the font is the only
    // texture the tools draw with.
    const ImTextureID font = ImGui::GetIO().Fonts->TexID;
    for (ImDrawList* list :
         std::span(data.CmdLists, static_cast<std::size_t>(data.CmdListsCount))) {
        for (ImDrawCmd& command : list->CmdBuffer) {
            if (command.TextureId == nullptr) {
                command.TextureId = font;
            }
        }
    }
}

} // namespace engine
