// The progression's corner of the game scene: a started bridge on a
// recording host, the application root, the resource holder (no clips), a
// game screen whose own start is
// skipped, its dialog layer on a 720 x 1280 canvas, the dialog registry
// holding the award, quest and wheel templates, a score panel with just its
// two power-up buttons and flying icons, and the coin counter, award bar and quest manager with
// their labels and dots. Sprites resolve only for names in assets/sprites/manifest.json, so a
// template naming a missing sprite fails the test with an error line.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/bridge/VeltraBridge.h"
#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/dialogs/ResDialog.h"
#include "game/framework/GameApp.h"
#include "game/panel/PuzzleProp.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/AwardDlg.h"
#include "game/progression/AwardMgr.h"
#include "game/progression/CoinMgr.h"
#include "game/progression/QuestDlg.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "game/progression/WheelDlg.h"
#include "game/scene/AwardDlgTemplate.h"
#include "game/scene/QuestDlgTemplate.h"
#include "game/scene/WheelDlgTemplate.h"
#include "platform/core/Log.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIGeometry.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg::test {

// The screen's own start (board, panel, first game) is not under test here.
class ProgressAct : public VantorAct {
  protected:
    void OnCreate() override {}
};

class ProgressionFixture : public pf::test::RuntimeFixture {
  protected:
    void SetUp() override {
        pf::HostChannel::SetCurrent(host);
        LoadManifest();
        BuildScene();
        RunFrames(1);
        host->TakeCalls();
    }
    void TearDown() override {
        if (expectedErrors >= 0) {
            EXPECT_EQ(log.Count(pf::LogLevel::Error), expectedErrors);
        }
        pf::HostChannel::SetCurrent(nullptr);
    }

    void LoadManifest() {
        std::ifstream in(std::string(GEMGRID_ASSET_DIR) + "/sprites/manifest.json");
        nlohmann::json manifest = nlohmann::json::parse(in);
        for (const auto& s : manifest["sprites"]) known.insert(s["name"].get<std::string>());
        for (const std::string& name : missing) known.erase(name);
        runtime.sprites.SetLoader([this](std::string_view name) -> pf::SpriteRef {
            if (!known.contains(std::string(name))) return nullptr;
            pf::Sprite sprite;
            sprite.name = std::string(name);
            sprite.rect = {0, 0, 64, 64};
            return runtime.sprites.Add(sprite);
        });
    }

    virtual std::vector<const pf::Prefab*> Templates() {
        return {&award->Prefab(), &quest->Prefab(), &wheel->Prefab()};
    }

    void BuildScene() {
        award = std::make_unique<AwardDlgTemplate>(runtime.sprites);
        quest = std::make_unique<QuestDlgTemplate>(runtime.sprites);
        wheel = std::make_unique<WheelDlgTemplate>(runtime.sprites);
        runtime.scene.CreateNode("VeltraBridge")->AddComponent<Veltra::VeltraBridge>();
        runtime.scene.CreateNode("GameApp")->AddComponent<GameApp>();
        runtime.scene.CreateNode("ResVantor")->AddComponent<ResVantor>();
        canvas = runtime.scene.CreateNode("Canvas");
        canvas->AddComponent<pf::Canvas>();
        canvas->AddComponent<pf::CanvasScaler>();
        BuildScreen();
        BuildManagers();
    }

    void BuildScreen() {
        auto game = std::make_unique<pf::Node>("Game");
        game->MakeRect().Stretch();
        act = game->AddComponent<ProgressAct>();
        act->table = game->AddComponent<PuzzleTable>();
        act->table->btnHammer = AddProp(*game, "btnHammer", true);
        act->table->btnRefresh = AddProp(*game, "btnRefresh", false);
        act->table->icoMoveHammer = game->CreateChild("icoMoveHammer");
        act->table->icoMoveRefresh = game->CreateChild("icoMoveRefresh");
        act->DlgMgr = game->CreateChild("DlgMgr");
        act->DlgMgr->MakeRect().Stretch();
        registry = game->AddComponent<ResDialog>();
        registry->dialogs = Templates();
        canvas->AddChild(std::move(game));
    }

    void BuildManagers() {
        auto node = std::make_unique<pf::Node>("Progress");
        node->MakeRect();
        coins = node->AddComponent<CoinMgr>();
        coins->label = AddText(*node, "coinLabel");
        awardBar = node->AddComponent<AwardMgr>();
        awardBar->label = AddText(*node, "awardLabel");
        pf::Node* barNode = node->CreateChild("bar");
        barNode->MakeRect().SetSize({504, 30});
        awardBar->bar = barNode->AddComponent<pf::Image>();
        awardBar->bar->SetType(pf::Image::Type::Filled);
        pf::Node* marker = barNode->CreateChild("icon");
        marker->MakeRect().SetSize({60, 60});
        awardBar->icon = marker->AddComponent<pf::Image>();
        quests = node->AddComponent<QuestMgr>();
        quests->redTipQuest = node->CreateChild("redTipQuest")->AddComponent<pf::Image>();
        quests->redTipWheel = node->CreateChild("redTipWheel")->AddComponent<pf::Image>();
        canvas->AddChild(std::move(node));
    }

    // A power-up button as the score panel holds it; its count is in storage.
    static PuzzleProp* AddProp(pf::Node& parent, const std::string& name, bool isHammer) {
        pf::Node* node = parent.CreateChild(name);
        node->MakeRect();
        auto* prop = node->AddComponent<PuzzleProp>();
        prop->isHammer = isHammer;
        return prop;
    }

    static pf::Text* AddText(pf::Node& parent, const std::string& name) {
        pf::Node* node = parent.CreateChild(name);
        node->MakeRect();
        return node->AddComponent<pf::Text>();
    }

    // --- driving -----------------------------------------------------------
    // The host calls since the last look, as "Method arg,arg" (null for none);
    // the running call number is left out.
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (const pf::HostCall& call : host->TakeCalls()) {
            std::string text = call.method;
            for (size_t i = 0; i < call.args.size(); ++i) {
                text += (i == 0 ? " " : ",") + call.args[i].value_or("null");
            }
            out.push_back(text);
        }
        return out;
    }
    using Texts = std::vector<std::string>;
    void Send(const std::string& json) { Veltra::VeltraBridge::Ins()->OnMsgByNative(json); }
    void RewardResult(int isOk) {
        Send(R"({"Method":"CbAdRewardRst","IsOk":)" + std::to_string(isOk) + "}");
    }

    // A finger press and release on the centre of the named node below `root`.
    void Tap(pf::Node* root, const std::string& name) {
        pf::Node* node = root->FindDeep(name);
        ASSERT_NE(node, nullptr) << name;
        pf::Vec2 at = pf::UIGeometry::WorldToScreen(node->WorldPosition());
        runtime.QueueInput({pf::InputEvent::Type::PointerDown, at, pf::Key::Escape, false});
        RunFrames(1);
        runtime.QueueInput({pf::InputEvent::Type::PointerUp, at, pf::Key::Escape, false});
        RunFrames(1);
    }
    void PressBack() {
        runtime.QueueInput({pf::InputEvent::Type::Key, {}, pf::Key::Escape, false});
        RunFrames(1);
    }
    // Past the entry or exit clip of a dialog.
    void Settle() { RunSeconds(0.3f); }

    template <typename T>
    static T* Dlg() {
        return ResDialog::GetDlg<T>();
    }
    static std::string Text(pf::Node* root, const std::string& name) {
        pf::Node* node = root->FindDeep(name);
        pf::Text* text = node ? node->GetComponent<pf::Text>() : nullptr;
        return text ? text->GetText() : "<no label " + name + ">";
    }
    static bool Visible(const pf::Weak<pf::Image>& dot) {
        return dot && dot->GetNode()->ActiveSelf();
    }

    pf::LogCapture log;
    int expectedErrors = 0;
    std::shared_ptr<pf::RecordingHost> host = std::make_shared<pf::RecordingHost>();
    std::set<std::string> known;
    // Sprites to leave out of the art; set before SetUp.
    std::vector<std::string> missing;
    std::unique_ptr<AwardDlgTemplate> award;
    std::unique_ptr<QuestDlgTemplate> quest;
    std::unique_ptr<WheelDlgTemplate> wheel;
    pf::Node* canvas = nullptr;
    ProgressAct* act = nullptr;
    ResDialog* registry = nullptr;
    CoinMgr* coins = nullptr;
    AwardMgr* awardBar = nullptr;
    QuestMgr* quests = nullptr;
};

}  // namespace gg::test
