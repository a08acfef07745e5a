/*
 * Walks each canvas depth first and calls the visitor on a node before its children. Layout,
 * alpha, press blocking and clip travel down by value in UiNode, so what one branch changes never
 * reaches its siblings.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"

namespace engine {

namespace {
class TreeWalk {
public:
    explicit TreeWalk(const std::function<void(const UiNode&)>& visit)
        : visit_(visit) {}

    void Visit(GameObject& object, const UiNode& parent) {
        if (!object.ActiveSelf()) {
            return;
        }
        const UiRect* rect = object.GetComponent<UiRect>();
        UiNode node{object, rect != nullptr ? rect->Place(parent.layout) : parent.layout,
                    parent.alpha, parent.blocksRaycasts, parent.clip};
        ApplyFadeGroups(node);
        visit_(node);
        VisitChildren(node);
    }

    void VisitChildren(const UiNode& node) {
        UiNode inner = node;
        const UiScrollView* scroll = node.object.GetComponent<UiScrollView>();
        if (scroll != nullptr && scroll->Enabled()) {
            // Only the children get the narrowed clip; the scroll view itself was visited with its
            // parent's. A viewport spanning x 50 to 150 inside one spanning 0 to 100 leaves 50 to
            // 100.
            inner.clip = node.clip ? Intersection(*node.clip, node.layout.rect) : node.layout.rect;
        }
        for (Transform* child : node.object.transform().Children()) {
            Visit(child->gameObject(), inner);
        }
    }

    static void ApplyFadeGroups(UiNode& node) {
        for (const UiFadeGroup* group : node.object.GetComponents<UiFadeGroup>()) {
            if (group->Enabled()) {
                node.alpha *= group->Alpha();
                // Two groups of alpha 0.5 give 0.25, while blocking, once false, stays false for
                // the whole subtree.
                node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts();
            }
        }
    }

private:
    const std::function<void(const UiNode&)>& visit_;
};
} // namespace

void VisitUiTree(std::span<UiCanvas* const> canvases, Vec2 screenPixels,
                 const std::function<void(const UiNode&)>& visit) {
    TreeWalk walk(visit);
    for (UiCanvas* canvas : canvases) {
        GameObject& object = canvas->gameObject();
        // The walk never sees a canvas's ancestors, so the whole chain is tested here; below it,
        // ActiveSelf is enough.
        if (!object.ActiveInHierarchy()) {
            continue;
        }
        UiNode root{object, canvas->RootLayout(screenPixels), 1.0f, true, std::nullopt};
        TreeWalk::ApplyFadeGroups(root);
        visit(root);
        walk.VisitChildren(root);
    }
}

} // namespace engine
