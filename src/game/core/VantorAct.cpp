#include "game/core/VantorAct.h"

#include <algorithm>

#include "game/bridge/VeltraBridge.h"
#include "game/core/Config.h"
#include "game/core/CubeBinder.h"
#include "game/core/CubeBlock.h"
#include "game/core/GameKeeper.h"
#include "game/core/GamePlayer.h"
#include "game/core/GameResume.h"
#include "game/core/ResVantor.h"
#include "game/core/SavedGame.h"
#include "game/dialogs/GameOverDlg.h"
#include "game/dialogs/ResDialog.h"
#include "game/dialogs/ReviveDlg.h"
#include "game/framework/Actions.h"
#include "game/framework/CommUtil.h"
#include "game/framework/ExtNode.h"
#include "game/framework/ExtTween.h"
#include "game/framework/ExtUI.h"
#include "game/framework/GameApp.h"
#include "game/framework/Preference.h"
#include "game/framework/SoundMgr.h"
#include "game/panel/HelpLayer.h"
#include "game/panel/PuzzleProp.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/AwardMgr.h"
#include "game/progression/CoinMgr.h"
#include "game/progression/PlayStats.h"
#include "game/progression/QuestMgr.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace gg {
namespace {

constexpr int kFrameRate = 45;
constexpr float kSplashBeginDelay = 0.1f;
constexpr float kVivoAdvTime = 30;
// A new game brings no interstitial for this much less than the interval.
constexpr float kResetAdvMargin = 5;
constexpr float kLiftedCellScale = 0.94f;
// A dragged piece runs ahead of the finger on its way up to the board.
constexpr float kDragLead = 1.05f;
constexpr float kBigClearShake = 0.25f;
constexpr float kDarken = 0.8f;
constexpr float kDlgDelay = 1.3f;
constexpr float kSkipDlgDelay = 0.5f;
constexpr float kAdAfterClear = 0.4f;
constexpr float kAdAfterDrop = 0.2f;
// The banner's height in canvas units counts only above this base, and
// moves the content only beyond the threshold.
constexpr float kBannerBase = 140;
constexpr float kBannerMin = 30;
// The top bar and, below it, the tray with its power-ups, measured from the
// content's bottom edge: a banner never lifts them off the screen or under the bar.
constexpr float kBannerKeepsRoom = 160 + 425;

constexpr float kTranEnter = 0.35f;
constexpr float kTranExit = 0.3f;
constexpr float kTopShown = 0, kTopHidden = 160;
constexpr float kBottomShown = 140, kBottomHidden = -20;

void SetAnchoredY(pf::Node* node, float y) {
    if (node->Rect() == nullptr) {
        pf::Vec3 p = node->LocalPosition();
        node->SetLocalPosition({p.x, y, p.z});
        return;
    }
    node->Rect()->SetAnchoredPosition({node->Rect()->AnchoredPosition().x, y});
}

float AnchoredY(const pf::Node* node) {
    return node->Rect() ? node->Rect()->AnchoredPosition().y : node->LocalPosition().y;
}

// The anchored y to `y`, tagged with the node as the shortcuts tag.
void MoveAnchoredY(pf::Node* node, float y, float duration) {
    Actions::Tweens(node)
        .FloatTo(
            node, [node] { return AnchoredY(node); }, [node](float v) { SetAnchoredY(node, v); }, y,
            duration)
        .SetTag(Actions::Target(node).tag);
}

void FadeGroup(pf::Node* node, float from, float to, float duration) {
    auto* group = node->GetComponent<pf::CanvasGroup>();
    if (group == nullptr) return;
    if (from >= 0) group->SetAlpha(from);
    Actions::alpha(group, to, duration);
}

void BarIn(pf::Node* bar, float fromY, float toY) {
    if (bar == nullptr) return;
    FadeGroup(bar, 0, 1, kTranEnter);
    if (bar->Rect()) bar->Rect()->SetAnchoredPosition({0, bar->Rect()->AnchoredPosition().y});
    SetAnchoredY(bar, fromY);
    MoveAnchoredY(bar, toY, kTranEnter);
}

void BarOut(pf::Node* bar, float toY) {
    if (bar == nullptr) return;
    FadeGroup(bar, -1, 0, kTranExit);
    MoveAnchoredY(bar, toY, kTranExit);
}

void Play(const ResVantor::Clip& clip) {
    SoundMgr::SoundPlay(clip, 1, 1);
}

}  // namespace

VantorAct::VantorAct() : info_(std::make_unique<GamePlayer>(this)) {}

VantorAct::~VantorAct() = default;

void VantorAct::Awake() {
    Ins = this;
}

void VantorAct::OnDestroy() {
    if (auto* bridge = Veltra::VeltraBridge::Ins()) {
        bridge->CBAdBannerShow.Remove(this, &VantorAct::OnBannerShow);
    }
    if (Ins == this) Ins = nullptr;
}

bool VantorAct::IsInHelp() const {
    return helpLayer != nullptr && helpLayer->GetNode()->ActiveSelf();
}

// --- start-up ----------------------------------------------------------------

void VantorAct::OnCreate() {
    Activity::OnCreate();
    if (Res) Res->colourMarks = Preference::GetColourMarks();
    GetScreen().SetSleepTimeout(pf::Screen::kSystemSetting);
    GetClock().SetTargetFrameRate(kFrameRate);
    helpLayer->OnCreate(this);
    table->OnCreate(this);
    const std::string& id = GetScreen().AppIdentifier();
    if (std::string_view(id).ends_with(OPPO_ID_SUFFIX)) {
        WaitForSplash();
    } else {
        OnBegin();
    }
    if (id == VIVO_AD_CHANNEL_ID) EliminateAdvTime = kVivoAdvTime;
    Veltra::VeltraBridge::Ins()->CBAdBannerShow.Add(this, &VantorAct::OnBannerShow);
}

void VantorAct::WaitForSplash() {
    isOppo = true;
    waitingSplash_ = true;
    Veltra::VeltraBridge::Ins()->CbAdSplashClose = [self = pf::Weak<VantorAct>(this)] {
        if (self) self->OnAdSplashClose();
    };
    GetClock().SetTimeScale(0);
    // Game time stands still until the splash has closed.
    Actions::sequence(this)
        .SetTarget(this)
        .AppendInterval(kSplashBeginDelay)
        .AppendCallback([this] { OnBegin(); });
}

void VantorAct::OnAdSplashClose() {
    if (!waitingSplash_) return;
    waitingSplash_ = false;
    GetClock().SetTimeScale(1);
}

void VantorAct::OnBegin() {
    OnGameStart();
    // A game resumed at its result keeps its bars out.
    if (!IsInHelp() && !Counted()) PlayTranEnter();
    QuestMgr::Ins->OnCreate();
    AwardMgr::Ins->OnCreate();
    CoinMgr::Ins->Refresh();
}

// --- games -------------------------------------------------------------------

void VantorAct::OnGameStart() {
    if (IsInHelp()) {
        helpLayer->tip();
        return;
    }
    std::optional<SavedGame> kept = GameKeeper::Load();
    if (kept && GameResume::Apply(*this, *kept)) return;
    PlayGame(true);
}

void VantorAct::OnHelpEnd() {
    lastEliminate = EliminateAdvTime;
    PlayGame(false);
    if (table) table->ShowProp(true);
}

void VantorAct::PlayGame(bool reset) {
    if (!Counted() && drops_ > 0) CountGame();
    reviveTime = 0;
    isOver_ = false;
    gameEnded_ = false;
    drops_ = 0;
    playing_ = true;
    if (tableLayer != nullptr) {
        tableLayer->SetLocalScale(pf::Vec3::One());
        if (auto* group = tableLayer->GetComponent<pf::CanvasGroup>()) group->SetAlpha(1);
    }
    if (dragLayer != nullptr) ExtNode::ClearChildren(dragLayer, true);
    if (table) table->ResetPlay(reset);
    info_->ResetPlay(true);
    info_->AddDragCubs(false, 0);
    OnResetPlay();
    Veltra::VeltraBridge::Plat()->AdNativeHide("GameStart");
    SaveGame();
}

void VantorAct::OnResetPlay() {
    lastEliminate = std::max(lastEliminate, EliminateAdvTime - kResetAdvMargin);
}

void VantorAct::PlayTranEnter() {
    if (tranTop == nullptr) return;
    BarIn(tranTop, kTopHidden, kTopShown);
    BarIn(tranBottom, kBottomHidden, kBottomShown);
}

void VantorAct::PlayTranExit() {
    if (tranTop == nullptr) return;
    BarOut(tranTop, kTopHidden);
    BarOut(tranBottom, kBottomHidden);
    if (tableLayer == nullptr) return;
    FadeGroup(tableLayer, -1, 0, kTranExit);
    Actions::scaleTo(tableLayer, 0, kTranExit);
}

void VantorAct::ShowColourMarks(bool on) {
    if (Res == nullptr) return;
    Res->colourMarks = on;
    for (const auto& line : info_->blocks()) {
        for (CubeBlock* cell : line) cell->RestoreInsertTmp();
    }
    for (int i = 0; dragLayer != nullptr && i < dragLayer->ChildCount(); ++i) {
        if (auto* piece = dragLayer->GetChild(i)->GetComponent<CubeBinder>())
            piece->SetColor(piece->color());
    }
}

// --- keeping the game ----------------------------------------------------------

SavedGame VantorAct::CaptureGame() const {
    return GameResume::Capture(*this);
}

void VantorAct::SaveGame() {
    if (!playing_ || IsInHelp()) return;
    GameKeeper::Save(CaptureGame());
    FlushPlayTime();
}

void VantorAct::CountGame() {
    PlayStats::OnGameEnd(table ? table->scoreCurr() : 0, drops_);
}

void VantorAct::Update() {
    Activity::Update();
    // Time counts while a game is played, not at its end nor in the tutorial.
    if (playing_ && !gameEnded_ && !IsInHelp())
        unsavedPlaySeconds_ += GetClock().UnscaledDeltaTime();
}

void VantorAct::FlushPlayTime() {
    PlayStats::AddPlayTime(unsavedPlaySeconds_);
    unsavedPlaySeconds_ = 0;
}

void VantorAct::OnAppPause() {
    FlushPlayTime();
}

// --- the turn ----------------------------------------------------------------

pf::Vec3 VantorAct::PointerInTray(const pf::PointerEventData& event,
                                  const CubeBinder& piece) const {
    pf::Camera* camera = pf::Camera::Main();
    pf::Vec3 world =
        camera ? camera->ScreenToWorldPoint(pf::Vec3(event.position)) : pf::Vec3(event.position);
    pf::Node* parent = piece.GetNode()->Parent();
    return parent ? parent->WorldToLocal(world) : world;
}

void VantorAct::OnBinderTouchStart(const pf::PointerEventData& event, CubeBinder* piece) {
    pf::Vec3 p = PointerInTray(event, *piece);
    piece->GetNode()->SetLocalPosition({p.x, p.y + touchDeltaY, 0});
    ExtTween::ClearActions(piece, true);
    float lifted = float(Config::SELECT_CUBE_SCALE);
    piece->GetNode()->SetLocalScale({lifted, lifted, lifted});
    piece->childrenScale(kLiftedCellScale);
    if (Res) Play(Res->acHand);
    OnBinderTouchMove(event, piece);
}

void VantorAct::OnBinderTouchMove(const pf::PointerEventData& event, CubeBinder* piece) {
    pf::Vec3 p = PointerInTray(event, *piece);
    piece->GetNode()->SetLocalPosition({p.x, (p.y + touchDeltaY) * kDragLead, 0});
    OptGridIndex r = info_->checkIsInsetTable(*piece, false);
    piece->childrenScale(r ? 1.0f : kLiftedCellScale);
}

void VantorAct::OnBinderTouchEnd(const pf::PointerEventData& event, CubeBinder* piece) {
    if (event.canceled) {
        CancelDrag(*piece);
        return;
    }
    lastTouchUpPos_ = piece->GetNode()->WorldPosition();
    int blockNum = piece->GetNode()->ChildCount();
    piece->childrenScale(1);
    info_->lastIndex.reset();
    if (Res) Play(Res->acPut);
    if (IsInHelp()) {
        HelpDrop(*piece, blockNum);
        return;
    }
    if (!info_->checkIsInsetTable(*piece, true)) {
        piece->toMini();
        return;
    }
    piece->RemoveSelf();
    int clear = info_->GridClear();
    ++drops_;
    PlayStats::OnClear(clear);
    OnGridClear(blockNum, clear);
    checkIsGameOver();
    if (AwardMgr::Ins) AwardMgr::Ins->Add(blockNum, clear, !isOver_);
    info_->AddDragCubs(false, 1);
    checkAdvertEliminate(clear);
    SaveGame();
}

// A press whose release was lost is no drop: the piece goes back to its
// slot and the board forgets its preview.
void VantorAct::CancelDrag(CubeBinder& piece) {
    piece.childrenScale(1);
    info_->lastIndex.reset();
    info_->resetTmpTable(false);
    piece.toMini();
}

// Only the step's target is accepted, and it scores like a drop; nothing
// else of a turn follows.
void VantorAct::HelpDrop(CubeBinder& piece, int blockNum) {
    OptGridIndex r = info_->checkIsInsetTable(piece, false);
    if (!helpLayer->onDragEnd(r)) {
        info_->resetTmpTable(false);
        piece.toMini();
        return;
    }
    info_->lastIndex.reset();
    info_->checkIsInsetTable(piece, true);
    piece.RemoveSelf();
    OnGridClear(blockNum, info_->GridClear());
}

void VantorAct::OnGridClear(int blockNum, int count) {
    if (count >= 1) {
        int audios = Res ? int(Res->MatchAudios.size()) : 0;
        if (_clearCount < audios - 1) ++_clearCount;
        count = std::min(count, int(Config::EXTRA_ADD_SCORE.size()) - 1);
        int bonus = Config::EXTRA_ADD_SCORE[size_t(count - 1)];
        if (table) table->PlayScoreTipAnim(count);
        blockNum += bonus;
        PlayClearSound(count);
    }
    if (table == nullptr) return;
    table->UpdateScore(blockNum, false);
    table->ShowBlockAddScoreTip(blockNum);
}

void VantorAct::PlayClearSound(int count) {
    if (count < 3 || (count == 3 && IsInHelp())) {
        if (Res && _clearCount < int(Res->MatchAudios.size())) {
            Play(Res->MatchAudios[size_t(_clearCount)]);
        }
        return;
    }
    if (Res) Play(Res->acXiaoPoLie);
    if (table) table->ShakeEffect(kBigClearShake);
}

// --- the end and the revive --------------------------------------------------

bool VantorAct::checkIsGameOver() {
    if (dragLayer == nullptr || dragLayer->ChildCount() == 0) return false;
    bool any = false;
    for (int i = 0; i < dragLayer->ChildCount(); ++i) {
        auto* piece = dragLayer->GetChild(i)->GetComponent<CubeBinder>();
        if (piece == nullptr) continue;
        bool can = info_->CheckInsetCubeType(piece->type());
        piece->OnCanInsertCheck(can);
        any = any || can;
    }
    if (any) return false;
    OnGameOver();
    return true;
}

void VantorAct::OnGameOver() {
    // One end per game over: a second report while it waits changes nothing.
    if (isOver_) return;
    isOver_ = true;
    gameEnded_ = true;
    info_->PlayAnimGameOver(kDarken);
    if (reviveTime <= 0) {
        ShowDlgLater(kDlgDelay, false, false);
        SaveGame();
        return;
    }
    CountGame();
    Invoke("PlayTranExit", kDarken, [this] { PlayTranExit(); });
    ShowDlgLater(kDlgDelay, true, true);
    SaveGame();
}

// A sequence tagged with the board layer; with `endsOver` the game stops
// being over when the dialog opens, so the interstitial timer runs on.
void VantorAct::ShowDlgLater(float delay, bool gameOver, bool endsOver) {
    Actions::sequence(tableLayer)
        .SetTarget(this)
        .AppendInterval(delay)
        .AppendCallback([this, gameOver, endsOver] {
            if (endsOver) isOver_ = false;
            if (gameOver) {
                ResDialog::ShowDlg<GameOverDlg>();
            } else {
                ResDialog::ShowDlg<ReviveDlg>();
            }
        });
}

void VantorAct::OnReviveSkip() {
    if (!isOver_ || reviveTime > 0) return;
    ++reviveTime;
    CountGame();
    PlayTranExit();
    ShowDlgLater(kSkipDlgDelay, true, false);
    SaveGame();
}

void VantorAct::OnReviveOk(float duration) {
    if (!isOver_ || reviveTime > 0) return;
    isOver_ = false;
    gameEnded_ = false;
    ++reviveTime;
    PlayStats::OnRevive();
    if (table && table->btnRefresh) table->btnRefresh->AddProp(1);
    FadeCovers(duration);
    info_->AddDragCubs(true, Config::DRAG_CUBE_TYPE_COUNT);
    QuestMgr::Ins->OnRevive();
    SaveGame();
}

void VantorAct::FadeCovers(float duration) {
    const auto& blocks = info_->blocks();
    for (int x = 0; x < Config::ROWS && x < int(blocks.size()); ++x) {
        for (int y = 0; y < Config::COLUMNS && y < int(blocks[size_t(x)].size()); ++y) {
            pf::Image* cover = blocks[size_t(x)][size_t(y)]->cover;
            if (cover == nullptr || !cover->GetNode()->ActiveSelf()) continue;
            cover->SetAlpha(1);
            cover->GetNode()->SetActive(true);
            pf::Weak<pf::Image> faded(cover);
            Actions::sequence(cover)
                .Append(Actions::alpha(cover, 0, CommUtil::Random() * duration))
                .AppendCallback([faded] {
                    if (faded) faded->GetNode()->SetActive(false);
                });
        }
    }
}

// --- interstitials, banner, back key -----------------------------------------

void VantorAct::FixedUpdate() {
    if (isOver_ || IsInHelp()) return;
    lastEliminate -= GetClock().DeltaTime();
}

void VantorAct::checkAdvertEliminate(int clearCount) {
    if (lastEliminate >= 0) return;
    lastEliminate = EliminateAdvTime;
    GameApp::Ins->PostDelayed(clearCount > 0 ? kAdAfterClear : kAdAfterDrop, [] {
        Veltra::VeltraBridge::Plat()->AdInterstitialShow("Eliminate", nullptr, nullptr);
    });
}

void VantorAct::OnBannerShow(const std::string& /*scene*/, int /*with*/, int height) {
    int screenHeight = GetScreen().Height();
    if (GetNode()->Rect() == nullptr || content == nullptr || content->Rect() == nullptr ||
        screenHeight <= 0) {
        pf::Log::Error("VantorAct: the banner lift needs rect nodes for the activity and content");
        return;
    }
    // The host's report is not trusted: a banner is no taller than the screen.
    float banner = std::clamp(float(height), 0.0f, float(screenHeight));
    float room = ExtUI::GetHeight(GetNode());
    float x = banner / float(screenHeight) * room - kBannerBase;
    if (x <= kBannerMin) return;
    x = std::min(x, room - kBannerKeepsRoom);
    content->Rect()->SetOffsetMin({0, x});
    content->MarkChanged();
}

void VantorAct::OnBackPressed(bool sound) {
    Activity::OnBackPressed(sound);
    Veltra::VeltraBridge::Plat()->AppGameExit();
}

}  // namespace gg
