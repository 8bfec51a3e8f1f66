/*
 * Records the callbacks of all probes in one list per run, so that tests can check their order
 * across objects.
 */
#include "support/Probe.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"

namespace Testing {

namespace {

struct Notes {
    std::vector<std::string> lines;
};

} // namespace

ENGINE_DESCRIBE(Probe, Behaviour, "Testing.Probe") {}

std::vector<std::string> Probe::TakeNotes() {
    return std::exchange(Engine::RunState<Notes>().lines, {});
}

void Probe::Note(std::string text) {
    Engine::RunState<Notes>().lines.push_back(std::move(text));
}

void Probe::Receive(Engine::Callback callback) {
    Note(Owner().Name() + '.' + Engine::EnumName(callback));
    // Noted before the action runs, so notes made inside it come after. The copy lets an action
    // replace itself through `On`.
    if (const std::function<void()> action = _actions[callback]) {
        action();
    }
}

} // namespace Testing
