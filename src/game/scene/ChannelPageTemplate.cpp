/*
 * Looks up the page's sprites once and keeps them in a builder that makes a new, inactive channel
 * page each time it runs. The page component is added before the rows and the cross, because their
 * listeners are registered on it. Row clicks go to the page's own methods; a click on the cross
 * switches the root node off.
 */
#include "game/scene/ChannelPageTemplate.h"

#include "game/dialogs/VantorViVo.h"
#include "game/framework/UIButton.h"
#include "game/scene/DialogKit.h"
#include "game/scene/ExtTemplate.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

// Row centres start at 225 and go down by 105, so row 4 sits at 225 - 420 = -195 and the 92-high
// buttons leave 13 between them.
constexpr float kRowTop = 225;
constexpr float kRowStep = 105;

struct Art {
    explicit Art(pf::SpriteRegistry& s)
        : frame(s), blue(s.Find("btn_blue")), close(s.Find("btn_close")) {}
    DialogKit::FrameArt frame;
    pf::SpriteRef blue, close;
};

UIButton* Row(pf::Node* panel, const char* name, const char* caption, int row, const Art& art) {
    return DialogKit::Button(panel, name, {0, kRowTop - kRowStep * float(row)}, {400, 92}, art.blue,
                             caption, 38);
}

void BuildRows(pf::Node* panel, const Art& art, VantorViVo* page) {
    using T = ChannelPageTemplate;
    Row(panel, "OnBtnMail", T::TEXT_MAIL, 0, art)->onClick.AddListener(page, [page] {
        page->OnBtnMail();
    });
    Row(panel, "OnBtnPrivacy", T::TEXT_PRIVACY, 1, art)->onClick.AddListener(page, [page] {
        page->OnBtnPrivacy();
    });
    Row(panel, "OnBtnTermService", T::TEXT_TERMS, 2, art)->onClick.AddListener(page, [page] {
        page->OnBtnTermService();
    });
    Row(panel, "OnCADPA", T::TEXT_CADPA, 3, art)->onClick.AddListener(page, [page] {
        page->OnCADPA();
    });
    UIButton* more = Row(panel, "btnMore", T::TEXT_MORE, 4, art);
    more->onClick.AddListener(page, [page] { page->OnBtnMore(); });
    // The page keeps this row's image, while the whole row node is what gets hidden; as the last
    // row it leaves no gap between the others.
    page->btnMore = more->GetComponent<pf::Image>();
    more->GetNode()->SetActive(false);
}

std::unique_ptr<pf::Node> Build(const Art& art) {
    auto root = std::make_unique<pf::Node>(ChannelPageTemplate::NAME);
    root->MakeRect().Stretch();
    ExtTemplate::AddImage(root.get(), nullptr)->SetColor(ExtTemplate::kDim);
    // AddImage turns touches off, so they are turned on again to stop taps from reaching what lies
    // behind the page.
    root->GetComponent<pf::Image>()->SetRaycastTarget(true);
    auto* page = root->AddComponent<VantorViVo>();
    // Larger than the pause dialog's frame, ribbon included, at either of its heights.
    pf::Node* panel = DialogKit::Framed(root.get(), "panel", {0, 78}, {660, 790}, art.frame,
                                        ChannelPageTemplate::TEXT_TITLE, 370);
    BuildRows(panel, art, page);
    DialogKit::Button(panel, "btnClose", {285, 350}, {84, 84}, art.close, "", 20)
        ->onClick.AddListener(page, [node = root.get()] { node->SetActive(false); });
    root->SetActive(false);
    return root;
}

}  // namespace

ChannelPageTemplate::ChannelPageTemplate(pf::SpriteRegistry& sprites)
    : prefab_(NAME, [art = Art(sprites)] { return Build(art); }) {}

}  // namespace gg
