// The framework's resource holder: the assets framework code uses
// everywhere. Its fields are scene data.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Graphic.h"

namespace gg {

class ResVeltra : public pf::Component {
  public:
    static inline ResVeltra* Ins = nullptr;

    // The layout cloned for every toast.
    const pf::Prefab* layToast = nullptr;
    // The menu click: the back key and buttons without a sound of their own.
    std::shared_ptr<pf::AudioClip> sMenu;
    // Image materials; spmGray shows an image greyed.
    pf::Graphic::Material spmDefault = pf::Graphic::Material::Default;
    pf::Graphic::Material spmGray = pf::Graphic::Material::Grey;
    pf::Graphic::Material spmAdditive = pf::Graphic::Material::Additive;

    void Awake() override { Ins = this; }
    void OnDestroy() override {
        if (Ins == this) Ins = nullptr;
    }
};

}  // namespace gg
