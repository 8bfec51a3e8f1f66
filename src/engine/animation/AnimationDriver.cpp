#include "engine/animation/AnimationDriver.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/reactive/Subject.h"

namespace Engine {

namespace {

struct Drivers {
    Subject<> advance;
};

} // namespace

ENGINE_DESCRIBE(AnimationDriver, Behaviour, "Engine.AnimationDriver") {
    type.Field("realTime", &AnimationDriver::_realTime);
}

void AnimationDriver::AdvanceAll() {
    RunState<Drivers>().advance.EmitGuarded({});
}

void AnimationDriver::WhenEnabled() {
    RunState<Drivers>()
        .advance.Subscribe([this] { Advance(Time::Delta(_realTime ? TimeMode::Real : TimeMode::Game)); })
        .AddTo(_whileEnabled);
}

void AnimationDriver::WhenDisabled() {
    _whileEnabled.Clear();
}

} // namespace Engine
