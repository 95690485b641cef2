#include "game/framework/UISafeArea.h"

#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace gg {

void UISafeArea::Awake() {
    m_Panel = GetNode()->Rect();
    if (m_Panel == nullptr)
        pf::Log::Error("UISafeArea: node '" + Name() + "' has no layout rectangle; give it one");
}

void UISafeArea::Start() {
    ApplySafeArea(GetScreen().SafeArea());
}

void UISafeArea::Update() {
    pf::Rect area = GetScreen().SafeArea();
    if (area != m_LastSafeArea) ApplySafeArea(area);
}

void UISafeArea::ApplySafeArea(pf::Rect rect) {
    m_LastSafeArea = rect;
    if (m_Panel == nullptr) return;
    const pf::Screen& screen = GetScreen();
    pf::Rect area = screen.SafeArea();
    float w = float(screen.Width());
    float h = float(screen.Height());
    m_Panel->anchorMin = {area.x / w, area.y / h};
    m_Panel->anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
    GetNode()->MarkChanged();
}

}  // namespace gg
