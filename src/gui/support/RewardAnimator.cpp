/*
 * Runs each burst as a chain of tweens on pooled icons. Both `SpawnReward` overloads give `Burst`
 * their own way to place an icon, float it up and find the target; `Burst` staggers the pop-ins,
 * and each completion starts the next step, down to `DeactivateFX`, which makes the icon idle
 * again. An icon's `isActive` flag keeps overlapping bursts from sharing it. The burst's two
 * timers are computed from the durations and do not wait for the tweens.
 */
#include "gui/support/RewardAnimator.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Streams.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Common::UI {

namespace {

// Draws from the surrounding square and rejects the corners, which spreads the points evenly over
// the disc. About four draws in five are accepted, so the loop is short.
Vec2 InsideUnitCircle() {
    while (true) {
        const Vec2 point(Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F));
        if (Math::SquaredLength(point) <= 1) {
            return point;
        }
    }
}

} // namespace

ENGINE_DESCRIBE(RewardAnimator, Behaviour, "Tarnwick.Common.UI.RewardAnimator") {
    type.Field("ignoreTimeScale", &RewardAnimator::ignoreTimeScale);
    type.Field("rewardNumber", &RewardAnimator::rewardNumber);
    type.Field("rewardPrefab", &RewardAnimator::rewardPrefab);
    type.Field("rewardParent", &RewardAnimator::rewardParent);
    type.Field("target", &RewardAnimator::target);
    type.Field("spawnRadius", &RewardAnimator::spawnRadius);
    type.Field("spawnTime", &RewardAnimator::spawnTime);
    type.Field("startScale", &RewardAnimator::startScale);
    type.Field("scaleStep", &RewardAnimator::scaleStep);
    type.Field("scaleTime", &RewardAnimator::scaleTime);
    type.Field("floatDistance", &RewardAnimator::floatDistance);
    type.Field("floatTime", &RewardAnimator::floatTime);
    type.Field("moveToTargetTime", &RewardAnimator::moveToTargetTime);
    type.Field("fadeOutTime", &RewardAnimator::fadeOutTime);
    type.Field("finalScale", &RewardAnimator::finalScale);
    type.Field("targetOffset", &RewardAnimator::targetOffset);
    type.Field("scaleEasing", &RewardAnimator::scaleEasing);
}

void RewardAnimator::SpawnReward(std::optional<int> count, std::optional<Vec2> originOffset) {
    const Vec2 origin = originOffset.value_or(Vec2(0));
    Burst(
        count.value_or(rewardNumber),
        [this, origin](RewardFX& icon, Vec2 scatter) {
            icon.rectTransform->SetAnchoredPosition(origin + scatter * spawnRadius);
        },
        [this](RewardFX& icon, std::function<void()> then) {
            // `floatDistance` counts in world units here, but in the parent's local units in the
            // other overload.
            Tweens::MoveY(icon.rectTransform, icon.rectTransform->Position().y + floatDistance, floatTime)
                .SetTimeMode(scheduler)
                .OnComplete(std::move(then))
                .AddTo(*this);
        },
        [this] { return rewardParent->InverseTransformPoint(target->Position()); });
}

void RewardAnimator::SpawnReward(int count, Vec3 spawnPosition, Handle<Transform> flightTarget) {
    Burst(
        count,
        [this, spawnPosition](RewardFX& icon, Vec2 scatter) {
            icon.rectTransform->SetPosition(spawnPosition + Vec3(scatter * spawnRadius, 0));
        },
        [this](RewardFX& icon, std::function<void()> then) {
            Tweens::LocalMoveY(icon.rectTransform, icon.rectTransform->LocalPosition().y + floatDistance, floatTime)
                .SetTimeMode(scheduler)
                .OnComplete(std::move(then))
                .AddTo(*this);
        },
        [this, flightTarget] { return rewardParent->InverseTransformPoint(flightTarget->Position()) + targetOffset; });
}

void RewardAnimator::WhenCreated() {
    pool.clear();
    // Chosen once, so a later change of `ignoreTimeScale` has no effect on running or new bursts.
    scheduler = ignoreTimeScale ? TimeMode::Real : TimeMode::Game;
}

void RewardAnimator::HideBusyIcons() {
    for (const Handle<RewardFX> icon : pool) {
        // During destruction an icon may be gone before the animator, hence the check of the
        // handle.
        if (icon && icon->isActive) {
            icon->isActive = false;
            icon->canvasGroup->SetAlpha(0);
        }
    }
}

void RewardAnimator::Burst(int count, const Placement& place, const Float& floatUp,
                           const std::function<Vec3()>& targetPoint) {
    // The exchange sets the flag and returns its old value, so only the first burst ties the
    // tidying on.
    if (!std::exchange(_tidiesWhenDestroyed, true)) {
        // Tied to the destruction itself: a component on an object that was never active gets no `WhenDestroyed`.
        Disposable::Create([this] { HideBusyIcons(); }).AddTo(*this);
    }
    Streams::Timer(scaleTime + spawnTime, scheduler)
        .Subscribe([this] { _onMoveAnimationStarted.Execute(); })
        .AddTo(_lifetimeDisposables);
    // With the default times this fires at 0.3 + 1 + 0.3 + 0.8 = 2.4 seconds. The last of ten
    // icons starts at 0.9 and lands at 2.3, just before. A burst of no icons still fires both
    // timers.
    Streams::Timer(scaleTime + spawnTime + floatTime + moveToTargetTime, scheduler)
        .Subscribe([this] { _onComplete.Execute(); })
        .AddTo(_lifetimeDisposables);
    float scale = startScale;
    int order = 0;
    for (const Handle<RewardFX> icon : IdleIcons(count)) {
        icon->isActive = true;
        // A reused icon still has the scale its last flight ended with.
        icon->rectTransform->SetLocalScale(Vec3(0));
        icon->canvasGroup->SetAlpha(1);
        place(*icon, InsideUnitCircle());
        // Four icons over a `spawnTime` of 1 start at 0, 0.25, 0.5 and 0.75. The body runs only
        // for a `count` above 0, so the division holds.
        const float delay = spawnTime * static_cast<float>(order) / static_cast<float>(count);
        Tweens::Scale(icon->rectTransform, Vec3(scale, scale, 0), scaleTime)
            .SetDelay(delay)
            .SetTimeMode(scheduler)
            .OnComplete([this, icon, floatUp, targetPoint] {
                // The target point is worked out when the float has ended, so the icon flies to
                // where the target is at that moment and does not follow it afterwards.
                floatUp(*icon, [this, icon, targetPoint] { MoveRewardToTarget(icon, targetPoint()); });
            })
            .AddTo(*this);
        scale -= scaleStep;
        ++order;
    }
}

void RewardAnimator::MoveRewardToTarget(Handle<RewardFX> icon, Vec3 targetPoint) {
    Tweens::Scale(icon->rectTransform, Vec3(finalScale), moveToTargetTime)
        .SetEase(scaleEasing)
        .SetTimeMode(scheduler)
        .AddTo(*this);
    // Timed to end with the flight: 0.8 - 0.1 gives a delay of 0.7 seconds. A fade longer than the
    // flight starts at once.
    Tweens::Fade(icon->canvasGroup, 0.0F, fadeOutTime)
        .SetDelay(std::max(0.0F, moveToTargetTime - fadeOutTime))
        .SetEase(Ease::InSine)
        .SetTimeMode(scheduler)
        .AddTo(*this);
    Tweens::LocalMove(icon->rectTransform, targetPoint, moveToTargetTime)
        .SetEase(Ease::InCubic)
        .SetTimeMode(scheduler)
        .OnComplete([this, icon] { DeactivateFX(*icon); })
        .AddTo(*this);
}

void RewardAnimator::DeactivateFX(RewardFX& icon) {
    // Sent while the icon still counts as busy, so a burst that a handler starts cannot take it
    // and then lose its tweens to the next line.
    _onTargetHit.Emit();
    // A fade longer than the flight would otherwise play on into the icon's next burst.
    Tween::KillAll(icon.Owner());
    icon.isActive = false;
    icon.canvasGroup->SetAlpha(0);
}

std::vector<Handle<RewardFX>> RewardAnimator::IdleIcons(int count) {
    const auto idle = std::ranges::count_if(pool, [](Handle<RewardFX> icon) { return !icon->isActive; });
    // For 10 icons with 6 idle, 4 are made. With more idle than wanted the number is negative and
    // none is made.
    for (auto missing = count - idle; missing > 0; --missing) {
        const Handle<RectTransform> copy = Instantiate(rewardPrefab, Handle<Transform>(rewardParent));
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalRotation(Quat());
        copy->Owner().SetActive(true);
        const Handle<RewardFX> icon = copy->Owner().AddComponent<RewardFX>();
        icon->Init();
        pool.push_back(icon);
    }
    std::vector<Handle<RewardFX>> icons;
    // New icons sit at the end of the pool, so older idle ones are taken first.
    for (const Handle<RewardFX> icon : pool) {
        if (static_cast<int>(icons.size()) < count && !icon->isActive) {
            icons.push_back(icon);
        }
    }
    return icons;
}

} // namespace Tarnwick::Common::UI
