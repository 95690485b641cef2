#include "platform/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenSlot.h"

namespace pf {
namespace {

// Accumulated frame deltas drift by a few ulps; an end this close counts.
constexpr float kEndTolerance = 1e-5f;
// Far beyond any real count; keeps the conversion to an integer defined.
constexpr double kMaxLoop = 1e15;

}  // namespace

bool TweenPlayer::Walk::Stopped() const {
    if (root->generation != generation) return true;
    return !silent && root->state != TweenSlot::State::Running;
}

bool TweenPlayer::Step(TweenSlot& root, float delta) {
    root.position += delta;
    Walk walk{&root, root.generation, false};
    bool ended = Goto(root, root.position, walk);
    return ended && !walk.Stopped();
}

bool TweenPlayer::JumpToEnd(TweenSlot& root) {
    Walk walk{&root, root.generation, true};
    root.position = root.Span();
    Goto(root, root.position, walk);
    return !walk.Stopped();
}

// True when `s` reached its end.
bool TweenPlayer::Goto(TweenSlot& s, double position, const Walk& walk) {
    if (position < s.delay) return false;
    if (!s.started) {
        s.started = true;
        s.Startup();
    }
    if (s.duration <= 0) return GotoInstant(s, walk);
    bool finished = !s.LoopsForever() && position >= s.Span() - kEndTolerance;
    std::int64_t loop = s.loops - 1;
    float local = s.duration;
    if (!finished) {
        double t = position - s.delay;
        double whole = std::floor(t / s.duration);
        if (!s.LoopsForever()) whole = std::min(whole, double(s.loops - 1));
        loop = std::int64_t(std::min(whole, kMaxLoop));
        local = std::clamp(float(t - double(loop) * s.duration), 0.0f, s.duration);
    }
    while (s.loop < loop) {
        // A sequence plays out the loop it leaves so that its callbacks run.
        if (s.IsSequence()) {
            RenderSequence(s, s.duration, walk);
            if (walk.Stopped()) return false;
            Rewind(s);
        }
        ++s.loop;
    }
    Render(s, local, walk);
    if (walk.Stopped()) return false;
    if (!walk.silent && s.onUpdate) s.onUpdate();
    return finished;
}

// A zero-length tween ends at once; forever-looping, it plays one loop per step.
bool TweenPlayer::GotoInstant(TweenSlot& s, const Walk& walk) {
    std::int64_t last = s.LoopsForever() ? s.loop : s.loops - 1;
    for (;;) {
        Render(s, 0, walk);
        if (walk.Stopped()) return false;
        if (s.loop >= last) break;
        ++s.loop;
        if (s.IsSequence()) Rewind(s);
    }
    if (!walk.silent && s.onUpdate) {
        s.onUpdate();
        if (walk.Stopped()) return false;
    }
    if (!s.LoopsForever()) return true;
    ++s.loop;
    if (s.IsSequence()) Rewind(s);
    return false;
}

void TweenPlayer::Render(TweenSlot& s, float local, const Walk& walk) {
    if (s.IsSequence()) {
        RenderSequence(s, local, walk);
        return;
    }
    float t = s.duration > 0 ? local / s.duration : 1;
    s.Apply(Easing::Evaluate(s.ease, t));
}

void TweenPlayer::RenderSequence(TweenSlot& s, float local, const Walk& walk) {
    float x = local;
    if (s.ease != Ease::Linear && s.duration > 0) {
        x = Easing::Evaluate(s.ease, local / s.duration) * s.duration;
    }
    for (SequenceItem& item : s.items) {
        if (item.done) continue;
        if (x < item.start) break;
        if (!RenderItem(item, x, walk)) return;
    }
}

bool TweenPlayer::RenderItem(SequenceItem& item, float x, const Walk& walk) {
    if (item.child == nullptr) {
        item.done = true;
        if (!walk.silent && item.callback) item.callback();
        return !walk.Stopped();
    }
    TweenSlot& child = *item.child;
    // A nested tween whose target is gone drops out; the sequence goes on.
    if (!child.TargetsAlive()) {
        item.done = true;
        return true;
    }
    bool ended = Goto(child, std::min(x - item.start, item.span), walk);
    if (walk.Stopped()) return false;
    if (!ended) return true;
    item.done = true;
    if (!walk.silent && child.onComplete) child.onComplete();
    return !walk.Stopped();
}

// Back to the start of a loop: every nested tween shows its start value
// again, the earliest item last so that it wins.
void TweenPlayer::Rewind(TweenSlot& s) {
    for (auto it = s.items.rbegin(); it != s.items.rend(); ++it) {
        it->done = false;
        TweenSlot* child = it->child;
        if (child == nullptr) continue;
        child->loop = 0;
        if (child->IsSequence()) {
            Rewind(*child);
        } else if (child->started) {
            child->Apply(0);
        }
    }
}

}  // namespace pf
