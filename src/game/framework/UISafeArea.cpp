/*
 * Fits the node's anchors to the screen's safe area at start and again on a frame where that area
 * differs from the last one applied.
 */
#include "game/framework/UISafeArea.h"

#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace gg {

void UISafeArea::Awake() {
    m_Panel = GetNode()->Rect();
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
    const pf::Screen& screen = GetScreen();
    pf::Rect area = screen.SafeArea();
    float w = float(screen.Width());
    float h = float(screen.Height());
    // Pixels become fractions of the screen: y 100 and height 1800 on a screen height of 2000 give
    // 0.05 and 0.95.
    m_Panel->SetAnchorMin({area.x / w, area.y / h});
    m_Panel->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
    GetNode()->MarkChanged();
}

}  // namespace gg
