#pragma once

#include "engine/animation/ClipPlayer.h"
#include "framework/Namespaces.h"
#include "gui/core/pool/IPoolable.h"

namespace Vantoru::Utils {

/// Plays a clip of the player on its object by posing it itself, at most one step of 1/30 s a frame in real time,
/// so that the result is the same on every device and goes on while the game is paused.
class GentleAnimation : public Behaviour, public Gui::GuiPool::IPoolable {
    ENGINE_TYPE(GentleAnimation);

public:
    /// Receives the clip's name, or none when there was no clip.
    using ClipCallback = std::function<void(std::optional<std::string> clipName)>;

    /// One step, in seconds: a little longer than 1/30, so that a clip of whole thirtieths gets one step fewer.
    static constexpr float c_FpsFrameRate = 1.0F / 30;

    /// Starts from the first step; a clip that was playing is dropped without its callback. Without such a clip,
    /// `onFinish` is called at once with no name.
    void Play(const std::string& clipName, ClipCallback onFinish);
    /// The same for the clip at that place in the player's list.
    void PlayClipByIndex(int index, ClipCallback onFinish);
    /// Called once, when that share (0…1) of the steps has been posed. It stays for later clips until it is called.
    void SetOnPercentPlayed(ClipCallback onPercentPlayed, float onPercentPlayedValue);
    /// Forgets the clip and both callbacks, calling none.
    void Stop();

    virtual void Dispose();
    void OnSpawn() override {}
    void OnUnspawn() override { Reset(); }

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override { Reset(); }

    void Play(std::shared_ptr<ClipState> state, ClipCallback onFinish);
    void SampleAnimFrame();
    /// Also the engine's hook for a copy read from content, where it clears nothing yet.
    void Reset() override;

    Handle<ClipPlayer> _animation;
    std::shared_ptr<ClipState> _clipState;
    int _framesCount = 0;
    int _currentFrame = 0;
    /// Seconds until the next step.
    float _changeFrameDuration = 0;
    ClipCallback _onFinish;
    ClipCallback _onPercentPlayed;
    float _onPercentPlayedValue = 0;
};

} // namespace Vantoru::Utils
