/*
 * Installs the UI in an engine: UiSystem goes in as a subsystem, then the component types are
 * handed to the ComponentRegistry, each through its own static RegisterType. The registry is
 * fetched as a subsystem of the same engine, so it has to be there before this runs.
 */
#include "engine/ui/UiModule.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiBar.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiToggle.h"

namespace engine {

void InstallUi(Engine& engine) {
    engine.AddSubsystem<UiSystem>(engine);
    ComponentRegistry& registry = engine.GetSubsystem<engine::ComponentRegistry>();
    UiCanvas::RegisterType(registry);
    UiRect::RegisterType(registry);
    UiImage::RegisterType(registry);
    UiLabel::RegisterType(registry);
    UiBar::RegisterType(registry);
    UiButton::RegisterType(registry);
    UiToggle::RegisterType(registry);
    UiScrollView::RegisterType(registry);
    UiFadeGroup::RegisterType(registry);
}

} // namespace engine
