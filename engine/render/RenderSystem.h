#pragma once

#include "engine/core/Engine.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/ParticleLibrary.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleEmitter;

// Components in the order they became active; a list of what to draw, not an owner.
template <class T>
class ActiveList {
public:
    void Add(T& item) { items_.push_back(&item); }
    void Remove(T& item) { std::erase(items_, &item); }
    void Set(T& item, bool present) { present ? Add(item) : Remove(item); }
    std::span<T* const> Items() const { return items_; }
    T* First() const { return items_.empty() ? nullptr : items_.front(); }

private:
    std::vector<T*> items_;
};

// Components while they are active, in no particular order: one leaves in constant time, where
// erasing it from an ordered list scans the list. A wave of deaths among a few hundred enemies
// takes thousands of mesh renderers out of a list of thousands.
template <class T>
class ActiveSet {
public:
    void Add(T& item) {
        if (slots_.emplace(&item, items_.size()).second) {
            items_.push_back(&item);
        }
    }
    void Remove(T& item) {
        const auto slot = slots_.find(&item);
        if (slot == slots_.end()) {
            return;
        }
        T* const last = items_.back();
        items_[slot->second] = last;
        slots_[last] = slot->second;
        items_.pop_back();
        slots_.erase(&item);
    }
    void Set(T& item, bool present) { present ? Add(item) : Remove(item); }
    std::span<T* const> Items() const { return items_; }

private:
    std::vector<T*> items_;
    std::unordered_map<const T*, std::size_t> slots_;
};

// The scene side of rendering, the same headless and windowed: which renderers, cameras and
// lights are active, the scene's ambient light and fog, the shared materials and particle
// looks, and the particle simulation. A window's renderer reads all of it to draw a frame.
class RenderSystem final : public Subsystem {
public:
    explicit RenderSystem(Engine& engine);

    RenderSettings& Settings() { return settings_; }
    const RenderSettings& Settings() const { return settings_; }
    MaterialLibrary& materials() { return materials_; }
    ParticleLibrary& particles() { return particles_; }

    // The size of what the main camera draws into, in pixels; the window keeps it current.
    void SetViewportSize(Vec2 pixels);
    Vec2 ViewportSize() const { return viewport_; }
    float AspectRatio() const { return viewport_.x / viewport_.y; }

    // The active camera tagged "MainCamera", else the first active camera; null without any.
    Camera* MainCamera() const;
    // The first active light; null when only ambient light shines.
    Light* MainLight() const { return lights_.First(); }
    std::span<MeshRenderer* const> MeshRenderers() const { return meshes_.Items(); }
    std::span<ParticleEmitter* const> ParticleEmitters() const { return emitters_.Items(); }

    void AfterLateUpdate() override;
    void OnSceneLoaded(Scene& scene) override;

    // Components join while active and enabled; a no-op when the module is not installed.
    template <class T>
    static void Track(T& component, bool tracked);

private:
    void SetTracked(MeshRenderer& renderer, bool tracked);
    void SetTracked(ParticleEmitter& emitter, bool tracked);
    void SetTracked(Camera& camera, bool tracked);
    void SetTracked(Light& light, bool tracked);

    Engine& engine_;
    RenderSettings settings_;
    MaterialLibrary materials_;
    ParticleLibrary particles_;
    // Effects draw from a stream of their own so they never shift the game's random rolls.
    Random effectsRandom_;
    Vec2 viewport_{1280.0f, 720.0f};
    // Draws are sorted by material and distance, so the renderers need no order of their own.
    ActiveSet<MeshRenderer> meshes_;
    ActiveList<ParticleEmitter> emitters_;
    ActiveList<Camera> cameras_;
    ActiveList<Light> lights_;
};

template <class T>
void RenderSystem::Track(T& component, bool tracked) {
    if (auto* system = component.engine().template FindSubsystem<RenderSystem>()) {
        system->SetTracked(component, tracked);
    }
}

} // namespace engine
