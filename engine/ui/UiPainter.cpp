/*
 * Walks the canvas trees once through VisitUiTree and appends a draw command for each visible
 * image and label, so the order of the visit is the order of drawing. Rectangle, clip and opacity
 * arrive ready in the UiNode; the paint functions add the component's color, picture or text.
 * Fully transparent commands are dropped before they reach the list.
 */
#include "engine/ui/UiPainter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
Vec4 Faded(Vec4 color, float alpha) {
    return {color.x, color.y, color.z, color.w * alpha};
}

// The tint of a control that shows its state on this image; white without one.
Vec4 ControlTint(const GameObject& object) {
    // A disabled control leaves the image in its own color instead of fading it.
    const UiControl* control = object.GetComponent<UiControl>();
    return control != nullptr && control->Enabled() ? control->ImageTint() : Vec4(1.0f);
}

void PaintImage(const UiNode& node, const UiImage& image, UiDrawList& out) {
    UiDrawCommand command;
    command.kind = image.Picture().empty() ? UiDrawCommand::Kind::Rect : UiDrawCommand::Kind::Image;
    command.rect = node.layout.rect;
    // The tint multiplies the color and node.alpha then scales only the opacity: alpha 0.8 with
    // tint alpha 0.5 and node alpha 0.5 ends at 0.2.
    command.color = Faded(image.Color() * ControlTint(node.object), node.alpha);
    command.clip = node.clip;
    command.imagePath = image.Picture();
    if (command.color.w > 0.0f) {
        out.Add(std::move(command));
    }
}

void PaintLabel(const UiNode& node, const UiLabel& label, UiDrawList& out) {
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::Text;
    command.rect = node.layout.rect;
    command.color = Faded(label.Color(), node.alpha);
    command.clip = node.clip;
    command.text = label.Text();
    // Font sizes are in canvas units; size 20 at a vertical scale of 1.5 is drawn at 30 pixels.
    command.fontSize = label.FontSize() * node.layout.scale.y;
    command.alignment = label.Alignment();
    if (command.color.w > 0.0f && !command.text.empty()) {
        out.Add(std::move(command));
    }
}
} // namespace

void PaintUi(std::span<UiCanvas* const> canvases, Vec2 screenPixels, UiDrawList& out) {
    out.Clear();
    VisitUiTree(canvases, screenPixels, [&out](const UiNode& node) {
        if (node.alpha <= 0.0f) {
            return;
        }
        if (const UiImage* image = node.object.GetComponent<UiImage>(); image && image->Enabled()) {
            PaintImage(node, *image, out);
        }
        if (const UiLabel* label = node.object.GetComponent<UiLabel>(); label && label->Enabled()) {
            PaintLabel(node, *label, out);
        }
    });
}

} // namespace engine
