// A runtime with a recording mixer, a registered sound manager and the
// manager's static state (levels, listeners) back at its start values.
#pragma once

#include <memory>
#include <string>

#include "game/framework/SoundMgr.h"
#include "platform/audio/NullMixer.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg::test {

class SoundFixture : public pf::test::RuntimeFixture {
  protected:
    void SetUp() override { ResetStatics(); }
    void TearDown() override { ResetStatics(); }

    static void ResetStatics() {
        SoundMgr::OnMusicVolChangeCB = nullptr;
        SoundMgr::OnSoundVolChangeCB = nullptr;
        SoundMgr::SetGlobalVol(1);
        SoundMgr::SetMusicVol(1);
        SoundMgr::SetSoundVol(1);
    }

    // Built detached so that `count` is set before the creation step runs.
    SoundMgr* CreateMgr(int count = 5, bool persistent = false) {
        auto node = std::make_unique<pf::Node>("SoundMgr");
        auto* mgr = node->AddComponent<SoundMgr>();
        mgr->count = count;
        mgr->isNotDestroyOnLoad = persistent;
        runtime.scene.AddRoot(std::move(node));
        return mgr;
    }

    pf::NullMixer& Mixer() { return static_cast<pf::NullMixer&>(runtime.Mixer()); }
    std::shared_ptr<pf::AudioClip> Clip(const std::string& name, float length = 1) {
        return Mixer().AddClip(name, length);
    }
    int PlayedCount() { return int(Mixer().History().size()); }
};

}  // namespace gg::test
