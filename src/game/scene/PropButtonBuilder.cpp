/*
 * Builds the power-up buttons and the loose effects that belong to them. One Build serves both
 * kinds, and isHammer picks the names, the icon, the badge's side and the extra parts only the
 * hammer has. PuzzleProp finds some children by index, so the order in which Build creates them is
 * part of its contract. The smash and the flying icon are separate roots returned hidden, for the
 * caller to place and wire.
 */
#include "game/scene/PropButtonBuilder.h"

#include <string>

#include "game/panel/PuzzleProp.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Text.h"

namespace gg {
namespace {

constexpr float kIconSize = 96;
constexpr float kBadgeSize = 52;
constexpr pf::Vec2 kBadgeAt{50, 50};
constexpr pf::Vec2 kCountSize{80, 40};
constexpr pf::Vec2 kCountAt{0, -58};
// The hammer's head, where a strike lands.
constexpr pf::Vec2 kBombMarkAt{8, 18};
// Reaches 12 units past the 216-unit target frame on each side.
constexpr float kSmashSize = 240;
constexpr float kMoveIconSize = 80;

const char* IconName(bool isHammer) {
    return isHammer ? "icon_hammer" : "icon_refresh";
}

pf::Node* Rect(pf::Node& parent, const char* name, pf::Vec2 size, pf::Vec2 at = {}) {
    pf::Node* node = parent.CreateChild(name);
    node->MakeRect().SetSize(size);
    node->SetLocalPosition({at.x, at.y, 0});
    return node;
}

// Decoration only: touches go through to the button.
pf::Image* Picture(pf::Node& node, pf::SpriteRegistry& sprites, const char* sprite,
                   bool sliced = false) {
    auto* image = node.AddComponent<pf::Image>();
    image->SetSprite(sprites.Find(sprite));
    if (sliced) image->SetType(pf::Image::Type::Sliced);
    image->SetRaycastTarget(false);
    return image;
}

pf::Text* CountLabel(pf::Node& pill) {
    pf::Node* node = Rect(pill, "num", kCountSize);
    auto* label = node->AddComponent<pf::Text>();
    label->SetFontSize(26);
    label->SetAlignment(pf::Text::Alignment::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

std::unique_ptr<pf::Node> PropButtonBuilder::Build(pf::SpriteRegistry& sprites, bool isHammer) {
    auto root = std::make_unique<pf::Node>(isHammer ? "btnHammer" : "btnRefresh");
    root->MakeRect().SetSize({kButtonSize, kButtonSize});
    root->AddComponent<pf::Image>()->SetSprite(sprites.Find("prop_button"));
    auto* prop = root->AddComponent<PuzzleProp>();
    prop->isHammer = isHammer;

    // On the corner towards the tray: the refresh button's outer corner lies
    // past the screen's right edge.
    pf::Vec2 badgeAt = isHammer ? kBadgeAt : pf::Vec2{-kBadgeAt.x, kBadgeAt.y};
    // Must be the first child. Its centre is 50 units out and its half size 26, so it sticks out 8
    // units past the button's edge at 68.
    Picture(*Rect(*root, "badge", {kBadgeSize, kBadgeSize}, badgeAt), sprites, "badge_add");
    pf::Node* pill = Rect(*root, "count", kCountSize, kCountAt);
    Picture(*pill, sprites, "count_pill", true);
    prop->num = CountLabel(*pill);
    pf::Node* icon = Rect(*root, "icon", {kIconSize, kIconSize});
    Picture(*icon, sprites, IconName(isHammer));
    // A bare position without an image. As a child of the icon it moves and scales with it.
    Rect(*icon, "bombMark", {0, 0}, kBombMarkAt);
    // Child 0 is the badge made above; a child inserted before it would be hidden in its place.
    root->GetChild(0)->SetActive(false);

    // The target frame comes after the three common children, so their indices are the same on
    // both buttons. On the refresh button clearTip is not set here.
    if (isHammer) {
        pf::Node* frame = Rect(*root, "clearTip", {kTargetSize, kTargetSize});
        prop->clearTip = Picture(*frame, sprites, "hammer_target", true);
        frame->SetActive(false);
        AddAttention(*root);
    }
    auto* button = root->AddComponent<pf::Button>();
    // The listener captures the component pointer by value; the component sits on the same root as
    // the button.
    button->onClick.AddListener(prop, [prop] { prop->OnBtnProp(); });
    return root;
}

void PropButtonBuilder::AddAttention(pf::Node& button) {
    using P = pf::AnimationClip::Property;
    using E = pf::AnimationClip::Ease;
    // One beat grows the button to 1.1 by 0.3 s, returns it to 1 by 0.6 s and rests until 1.2 s.
    // The first and last keys are equal, so a repeat starts without a jump. At the peak the
    // 136-unit button measures 149.6, and its children scale along with it.
    pf::AnimationClip pulse("attention", 1.2f, true);
    pulse.AddKey(P::Scale, 0, 1, E::QuadOut)
        .AddKey(P::Scale, 0.3f, 1.1f, E::QuadIn)
        .AddKey(P::Scale, 0.6f, 1)
        .AddKey(P::Scale, 1.2f, 1);
    auto* animator = button.AddComponent<pf::Animator>();
    animator->AddClip(std::move(pulse));
    // Must match the name given to the clip above.
    animator->entryClip = "attention";
    // PuzzleProp switches it on while no hammer is left.
    animator->SetEnabled(false);
}

std::unique_ptr<pf::Node> PropButtonBuilder::BuildSmash(pf::SpriteRegistry& sprites) {
    auto root = std::make_unique<pf::Node>("animBomb");
    root->MakeRect().SetSize({kSmashSize, kSmashSize});
    Picture(*root, sprites, "hammer_smash");
    // The picture and the node are one here, so activating the root is enough to show the effect.
    root->SetActive(false);
    return root;
}

std::unique_ptr<pf::Node> PropButtonBuilder::BuildMoveIcon(pf::SpriteRegistry& sprites,
                                                           bool isHammer) {
    auto root = std::make_unique<pf::Node>(isHammer ? "icoMoveHammer" : "icoMoveRefresh");
    root->MakeRect().SetSize({kMoveIconSize, kMoveIconSize});
    Picture(*root, sprites, IconName(isHammer));
    root->SetActive(false);
    return root;
}

}  // namespace gg
