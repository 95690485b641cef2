// Plays a list of sprites on the image of its own node, frame by frame, at
// FPS frames per second counted in fixed steps (the time beyond a frame's
// length is dropped, so frames follow at just over 1 / FPS).
//
// Without Loop the animation ends with Stop(): frame 0 shown, hidden with
// AutoHide. Start hides a node that does not AutoPlay; a template whose
// first activation is a Play() should therefore set AutoPlay.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace pf {
class Image;
}

namespace gg {

class FrameImage : public pf::Component {
  public:
    pf::Image* ImageSource = nullptr;
    float FPS = 5;
    std::vector<pf::SpriteRef> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;
    bool AutoHide = true;

    int FrameCount() const { return int(SpriteFrames.size()); }
    int CurrentFrame() const { return mCurFrame; }

    // Forwards from the current frame counter, frame 0 shown, node active.
    void Play();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    virtual void Stop();
    void Rewind();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    void ShowFrame(int index);
    void Advance();

    int mCurFrame = 0;
    float mDelta = 0;
};

}  // namespace gg
