/*
 * Steps a frame counter from FixedUpdate and puts the matching sprite on the image. Play,
 * PlayReverse and Rewind set the direction and activate the node; Advance then wraps the counter
 * or ends through Stop, which also resets it. ImageSource is looked up in Awake, and without it
 * ShowFrame does nothing.
 */
#include "game/framework/FrameImage.h"

#include "platform/Runtime.h"
#include "platform/ui/Image.h"

namespace gg {

void FrameImage::Awake() {
    ImageSource = GetComponent<pf::Image>();
}

void FrameImage::Start() {
    if (AutoPlay) {
        IsPlaying = true;
        Foward = true;
        ShowFrame(0);
        GetNode()->SetActive(true);
        return;
    }
    if (AutoHide) GetNode()->SetActive(false);
    IsPlaying = false;
}

void FrameImage::FixedUpdate() {
    // An empty list must not reach Advance, which would have no valid index to wrap to.
    if (!IsPlaying || SpriteFrames.empty()) return;
    mDelta += GetClock().fixedDeltaTime;
    // At 5 FPS the limit is 0.2, so steps of 0.03 change the frame on the seventh, at 0.21.
    if (!(mDelta > 1.0f / FPS)) return;
    mCurFrame += Foward ? 1 : -1;
    mDelta = 0;
    Advance();
}

void FrameImage::Advance() {
    int count = FrameCount();
    if (mCurFrame >= count) {
        if (!Loop) return Stop();
        mCurFrame = 0;
    } else if (mCurFrame < 0) {
        if (!Loop) return Stop();
        // With 4 frames, stepping back from 0 gives -1, which becomes 3.
        mCurFrame = count - 1;
    }
    ShowFrame(mCurFrame);
}

void FrameImage::ShowFrame(int index) {
    if (ImageSource == nullptr || index < 0 || index >= FrameCount()) return;
    ImageSource->SetSprite(SpriteFrames[index]);
    ImageSource->SetNativeSize();
}

void FrameImage::Play() {
    IsPlaying = true;
    Foward = true;
    ShowFrame(0);
    GetNode()->SetActive(true);
}

void FrameImage::PlayReverse() {
    IsPlaying = true;
    Foward = false;
    GetNode()->SetActive(true);
}

void FrameImage::Stop() {
    if (AutoHide) GetNode()->SetActive(false);
    mCurFrame = 0;
    ShowFrame(0);
    IsPlaying = false;
}

void FrameImage::Rewind() {
    mCurFrame = 0;
    ShowFrame(0);
    IsPlaying = true;
    Foward = true;
    GetNode()->SetActive(true);
}

}  // namespace gg
