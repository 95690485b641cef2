// Game and real time for one frame loop. Game time follows the time scale
// (0 stops it); unscaled time does not. Fixed steps of `fixedDeltaTime` run
// from an accumulator of game time.
//
// Times since the start are doubles: a game left open for days must still
// tell one fixed step from the next (a float cannot above 2^18 s), while
// per-frame deltas stay floats.
#pragma once

namespace pf {

class Clock {
  public:
    static constexpr float kDefaultFixedStep = 0.02f;
    static constexpr float kMaxDelta = 1.0f / 3.0f;

    double Time() const { return time_; }
    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime : deltaTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double FixedTime() const { return fixedTime_; }
    long FrameCount() const { return frameCount_; }

    // While the app is paused game time stands still whatever the time
    // scale, as a phone stops a paused app's loop; unscaled time goes on.
    void SetPaused(bool paused) { paused_ = paused; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Starts a frame of `realDelta` seconds (capped); returns the number of
    // fixed steps that are due in it.
    int BeginFrame(float realDelta);
    void BeginFixedStep();
    void EndFixedStep();

    float fixedDeltaTime = kDefaultFixedStep;

  private:
    double time_ = 0;
    float deltaTime_ = 0;
    double unscaledTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double fixedTime_ = 0;
    float timeScale_ = 1;
    long frameCount_ = 0;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;
    bool paused_ = false;
};

}  // namespace pf
