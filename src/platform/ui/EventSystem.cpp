#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/MathConstants.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IChildRaycastHint.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IRaycastFilter.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/UIGeometry.h"

namespace pf {
namespace {

// One step of Node::WorldToLocal: a point in the parent's space into the
// node's, the node's local position given. False for a zero scale (the
// node has collapsed).
bool ToLocal(const Node& node, Vec3 position, Vec3 parentPoint, Vec3& local) {
    Vec3 scale = node.LocalScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vec3 d = parentPoint - position;
    float degrees = node.LocalRotationZ();
    if (degrees != 0) {
        float r = -degrees * kDegToRad;
        float c = std::cos(r);
        float s = std::sin(r);
        d = {d.x * c - d.y * s, d.x * s + d.y * c, d.z};
    }
    local = {d.x / scale.x, d.y / scale.y, scale.z == 0 ? 0 : d.z / scale.z};
    return true;
}

template <typename T>
const T* EnabledOn(const Node& node) {
    for (const auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* t = ComponentAs<const T>(c.get())) return t;
    }
    return nullptr;
}

bool HidesRaycasts(const Node& node) {
    if (node.CanvasGroups() == 0) return false;
    for (const auto& c : node.Components()) {
        auto* group = ComponentAs<const CanvasGroup>(c.get());
        if (group && group->Enabled() && !group->blocksRaycasts) return true;
    }
    return false;
}

// Only nodes with this many children or more are asked for a hint: for
// fewer the walk is cheaper than the question.
constexpr int kHintedChildren = 16;

// Narrows [first, last] to the one child an IChildRaycastHint names.
void NarrowByHint(const Node& node, Vec2 local, int& first, int& last) {
    const IChildRaycastHint* hint = EnabledOn<IChildRaycastHint>(node);
    if (hint == nullptr) return;
    const int child = hint->ChildAt(local);
    if (child == IChildRaycastHint::kEveryChild) return;
    if (child < first || child > last) {
        last = first - 1;  // none
        return;
    }
    first = last = child;
}

bool Contains(const std::vector<Weak<Node>>& chain, const Node* node) {
    return std::any_of(chain.begin(), chain.end(),
                       [node](const Weak<Node>& w) { return w.Get() == node; });
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {
    hovered_.reserve(32);
    hoverScratch_.reserve(32);
    canvases_.reserve(8);
}

// --- raycast ----------------------------------------------------------------

Node* EventSystem::RaycastAt(Vec2 screen) {
    rayScreen_ = screen;
    rayWorld_ = UIGeometry::ScreenToWorld(screen);
    Canvas::CollectRootCanvases(scene_.Root(), canvases_);
    for (Canvas* canvas : canvases_) canvas->Relayout();
    Node* hit = nullptr;
    for (size_t i = canvases_.size(); i-- > 0 && hit == nullptr;) {
        hit = RaycastCanvas(*canvases_[i], rayWorld_);
    }
    lastHit_ = hit;
    return hit;
}

Node* EventSystem::RaycastCanvas(Canvas& canvas, Vec3 world) {
    Node& node = canvas.node();
    const Node* parent = node.RawParent();
    ParentRect parentRect;
    if (parent && parent->Rect()) parentRect = {parent->Rect(), parent->Rect()->Size()};
    return RaycastNode(node, parent ? parent->WorldToLocal(world) : world, parentRect);
}

// Sizes and anchored positions depend on the parents' sizes; the walk hands
// each node its parent's, which keeps it linear in the number of nodes.
Node* EventSystem::RaycastNode(Node& node, Vec3 parentPoint, ParentRect parent) {
    if (!node.ActiveInHierarchy() || node.RaycastTargets() == 0) return nullptr;
    const RectTransform* rect = node.Rect();
    ParentRect own;
    Vec3 position;
    if (rect != nullptr) {
        own = {rect, rect->SizeIn(parent.size)};
        // Depth is left out: turns are about z only, so it never reaches x and y.
        Vec2 p = rect->AnchoredPosition() + rect->AnchorReferenceIn(parent.rect, parent.size);
        position = {p.x, p.y, 0};
    } else {
        position = node.LocalPosition();
    }
    Vec3 local;
    if (!ToLocal(node, position, parentPoint, local)) return nullptr;
    if (HidesRaycasts(node)) return nullptr;
    // A board cell is a target itself and holds none below: its hidden
    // parts need no look.
    int first = 0;
    int last = node.ChildrenHoldRaycastTargets() ? node.ChildCount() - 1 : -1;
    if (last >= kHintedChildren) NarrowByHint(node, local.XY(), first, last);
    for (int i = last; i >= first; --i) {
        Node& child = *node.GetChild(i);
        // Most children are passed over here: asked before the call.
        if (!child.ActiveInHierarchy() || child.RaycastTargets() == 0) continue;
        if (Node* hit = RaycastNode(child, local, own)) return hit;
    }
    // A node that only holds targets (a layer, a panel) is never hit itself.
    if (node.OwnRaycastTargets() == 0) return nullptr;
    return IsHitAt(node, local.XY(), own.size) ? &node : nullptr;
}

bool EventSystem::IsHitAt(Node& node, Vec2 local, Vec2 size) const {
    const RectTransform* rect = node.Rect();
    if (rect == nullptr) return false;
    // The rectangle first: most nodes of a walk lie elsewhere, and it reads
    // no components.
    if (!rect->LocalRectOf(size).Contains(local)) return false;
    const Graphic* graphic = EnabledOn<Graphic>(node);
    if (graphic == nullptr || !graphic->RaycastTarget()) return false;
    for (const Node* n = &node; n != nullptr; n = n->RawParent()) {
        for (const auto& c : n->Components()) {
            auto* filter = ComponentAs<const IRaycastFilter>(c.get());
            if (filter && c->IsActiveAndEnabled() &&
                !filter->IsRaycastLocationValid(rayScreen_, rayWorld_)) {
                return false;
            }
        }
    }
    return true;
}

// --- handlers ---------------------------------------------------------------

template <typename Handler>
Node* EventSystem::FindHandler(Node* from) {
    for (Node* n = from; n != nullptr && !n->IsSceneRoot(); n = n->RawParent()) {
        if (EnabledOn<Handler>(*n)) return n;
    }
    return nullptr;
}

// Handlers may change or destroy the node: components are re-read by index
// and the walk stops once the node is gone.
template <typename Handler>
void EventSystem::Execute(Node* node, void (Handler::*method)(PointerEventData&)) {
    Weak<Node> alive(node);
    for (size_t i = 0; alive && i < node->Components().size(); ++i) {
        Component* c = node->Components()[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* handler = ComponentAs<Handler>(c)) (handler->*method)(pointer_);
    }
}

void EventSystem::SetSelected(Node* node) {
    if (selecting_) {
        Log::Error("EventSystem: SetSelected called from a select handler; ignored");
        return;
    }
    Node* old = selected_.Get();
    if (old == node) return;
    selecting_ = true;
    selected_ = nullptr;
    if (old) Execute<IDeselectHandler>(old, &IDeselectHandler::OnDeselect);
    selected_ = node;
    if (node) Execute<ISelectHandler>(node, &ISelectHandler::OnSelect);
    selecting_ = false;
}

// Exit for nodes the pointer left, then enter for nodes it came over.
void EventSystem::UpdateHover(Node* hit) {
    if (hit == hoverHit_.Get() && (hit != nullptr || hovered_.empty())) return;
    hoverHit_ = hit;
    hoverScratch_.clear();
    for (Node* n = hit; n != nullptr && !n->IsSceneRoot(); n = n->RawParent()) {
        hoverScratch_.emplace_back(n);
    }
    for (const Weak<Node>& old : hovered_) {
        Node* n = old.Get();
        if (n && !Contains(hoverScratch_, n)) {
            Execute<IPointerExitHandler>(n, &IPointerExitHandler::OnPointerExit);
        }
    }
    for (const Weak<Node>& now : hoverScratch_) {
        Node* n = now.Get();
        if (n && !Contains(hovered_, n)) {
            Execute<IPointerEnterHandler>(n, &IPointerEnterHandler::OnPointerEnter);
        }
    }
    hovered_.swap(hoverScratch_);
}

// --- pointer ----------------------------------------------------------------

// Handlers run inside these; a pointer event sent from a handler would
// rewrite the state being delivered, so it is refused.
bool EventSystem::BeginDispatch(const char* what) {
    if (!dispatching_) {
        dispatching_ = true;
        return true;
    }
    Log::Error(std::string("EventSystem: ") + what + " sent from a pointer handler; ignored");
    return false;
}

void EventSystem::PointerDown(Vec2 screen) {
    if (!BeginDispatch("PointerDown")) return;
    if (down_) Cancel();  // the earlier press's release never came
    Press(screen);
    dispatching_ = false;
}

void EventSystem::PointerMove(Vec2 screen) {
    if (!BeginDispatch("PointerMove")) return;
    Move(screen);
    dispatching_ = false;
}

void EventSystem::PointerUp(Vec2 screen) {
    if (!BeginDispatch("PointerUp")) return;
    Release(screen);
    dispatching_ = false;
}

void EventSystem::Press(Vec2 screen) {
    pointer_.position = screen;
    pointer_.pressPosition = screen;
    pointer_.delta = {};
    pointer_.dragging = false;
    pointer_.eligibleForClick = true;
    Node* hit = RaycastAt(screen);
    pointer_.hit = hit;
    pointer_.rawPressTarget = hit;
    down_ = true;
    UpdateHover(hit);
    hit = pointer_.hit.Get();
    if (FindHandler<ISelectHandler>(hit) != selected_.Get()) SetSelected(nullptr);
    hit = pointer_.hit.Get();
    Node* press = FindHandler<IPointerDownHandler>(hit);
    pointer_.clickTarget = FindHandler<IPointerClickHandler>(hit);
    pointer_.dragTarget = FindHandler<IDragHandler>(hit);
    pointer_.pressTarget = press ? press : pointer_.clickTarget.Get();
    if (press) Execute<IPointerDownHandler>(press, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::Move(Vec2 screen) {
    pointer_.delta = screen - pointer_.position;
    pointer_.position = screen;
    if (!down_) return;
    pointer_.hit = RaycastAt(screen);
    UpdateHover(pointer_.hit.Get());
    ProcessDrag();
}

void EventSystem::ProcessDrag() {
    Node* drag = pointer_.dragTarget.Get();
    if (drag == nullptr) return;
    if (!pointer_.dragging) {
        if (Vec2::Distance(pointer_.pressPosition, pointer_.position) < dragThreshold) return;
        Execute<IBeginDragHandler>(drag, &IBeginDragHandler::OnBeginDrag);
        pointer_.dragging = true;
    }
    Node* press = pointer_.pressTarget.Get();
    if (press && press != pointer_.dragTarget.Get()) {
        pointer_.pressTarget = nullptr;
        pointer_.eligibleForClick = false;
        Execute<IPointerUpHandler>(press, &IPointerUpHandler::OnPointerUp);
    }
    if (Node* target = pointer_.dragTarget.Get()) {
        Execute<IDragHandler>(target, &IDragHandler::OnDrag);
    }
}

void EventSystem::Release(Vec2 screen) {
    if (!down_) return;
    pointer_.delta = screen - pointer_.position;
    pointer_.position = screen;
    pointer_.hit = RaycastAt(screen);
    down_ = false;
    if (Node* press = pointer_.pressTarget.Get()) {
        Execute<IPointerUpHandler>(press, &IPointerUpHandler::OnPointerUp);
    }
    Node* click = pointer_.clickTarget.Get();
    if (click && pointer_.eligibleForClick &&
        FindHandler<IPointerClickHandler>(pointer_.hit.Get()) == click) {
        Execute<IPointerClickHandler>(click, &IPointerClickHandler::OnPointerClick);
    }
    if (pointer_.dragging) {
        if (Node* drag = pointer_.dragTarget.Get()) {
            Execute<IEndDragHandler>(drag, &IEndDragHandler::OnEndDrag);
        }
    }
    ClearPress();
    UpdateHover(nullptr);
}

// Ends the earlier press where it stands, without a click, so that a lost
// finger-up never triggers the button it was lifted from.
void EventSystem::Cancel() {
    pointer_.canceled = true;
    pointer_.delta = {};
    down_ = false;
    if (Node* press = pointer_.pressTarget.Get()) {
        Execute<IPointerUpHandler>(press, &IPointerUpHandler::OnPointerUp);
    }
    if (pointer_.dragging) {
        if (Node* drag = pointer_.dragTarget.Get()) {
            Execute<IEndDragHandler>(drag, &IEndDragHandler::OnEndDrag);
        }
    }
    pointer_.canceled = false;
    ClearPress();
    UpdateHover(nullptr);
}

void EventSystem::ClearPress() {
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
    pointer_.pressTarget = nullptr;
    pointer_.clickTarget = nullptr;
    pointer_.dragTarget = nullptr;
}

}  // namespace pf
