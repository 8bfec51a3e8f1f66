#pragma once

#include "engine/reactive/Subject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "gui/support/RewardFX.h"

namespace Tarnwick::Common::UI {

/// Plays a reward burst: icons pop up one after another around a point, each a little smaller, float up, then fly
/// to a target while shrinking and fading. Icons are made from a template as a burst needs them and reused ever
/// after. Disabling drops only the burst's timers; destruction ends its tweens too and hides the busy icons.
class RewardAnimator : public Behaviour {
    ENGINE_TYPE(RewardAnimator);

public:
    /// At `originOffset` in the parent's space, flying to the `target` field; `rewardNumber` icons by default.
    void SpawnReward(std::optional<int> count = {}, std::optional<Vec2> originOffset = {});
    /// At a world position, flying to `flightTarget` plus `targetOffset`.
    void SpawnReward(int count, Vec3 spawnPosition, Handle<Transform> flightTarget);

    /// Once per icon, as it arrives.
    Observable<> OnTargetHit() const { return _onTargetHit; }
    /// Once per burst, when the whole burst should be over.
    Observable<> OnComplete() const { return _onComplete; }
    /// Once per burst, when the flights begin.
    Observable<> OnMoveAnimationStarted() const { return _onMoveAnimationStarted; }

    /// Every icon ever made, busy or idle.
    const std::vector<Handle<RewardFX>>& Pool() const { return pool; }

private:
    void WhenCreated() override;
    void WhenDisabled() override { _lifetimeDisposables.Clear(); }
    /// The icons' tweens end with the animator; icons caught mid-flight would stay where they stopped.
    void HideBusyIcons();

    /// Places the icon that comes `index`-th.
    using Placement = std::function<void(RewardFX&, Vec2 scatter)>;
    /// Floats the icon up; then the flight.
    using Float = std::function<void(RewardFX&, std::function<void()> then)>;

    void Burst(int count, const Placement& place, const Float& floatUp, const std::function<Vec3()>& targetPoint);
    void MoveRewardToTarget(Handle<RewardFX> icon, Vec3 targetPoint);
    void DeactivateFX(RewardFX& icon);
    /// The first `count` idle icons, making those that are missing.
    std::vector<Handle<RewardFX>> IdleIcons(int count);

    bool ignoreTimeScale = false;
    int rewardNumber = 0;
    Handle<RectTransform> rewardPrefab;
    Handle<RectTransform> rewardParent;
    Handle<RectTransform> target;
    float spawnRadius = 0.5F;
    float spawnTime = 1;
    float startScale = 1.8F;
    float scaleStep = 0.1F;
    float scaleTime = 0.3F;
    float floatDistance = 0.2F;
    float floatTime = 0.3F;
    float moveToTargetTime = 0.8F;
    float fadeOutTime = 0.1F;
    float finalScale = 0.5F;
    Vec3 targetOffset{0};
    Ease scaleEasing = DefaultEase;

    Subject<> _onTargetHit;
    ReactiveCommand<> _onComplete;
    ReactiveCommand<> _onMoveAnimationStarted;
    CompositeDisposable _lifetimeDisposables;
    std::vector<Handle<RewardFX>> pool;
    /// Whether its tidying on destruction is tied on yet; it is, at first use.
    bool _tidiesWhenDestroyed = false;
    /// Real time when `ignoreTimeScale` is set.
    TimeMode scheduler = TimeMode::Game;
};

} // namespace Tarnwick::Common::UI
