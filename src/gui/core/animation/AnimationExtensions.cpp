/*
 * Selects a clip by its place in the player's state list, then plays or queries it through the
 * player under the state's name. An index without a state gives null or false.
 */
#include "gui/core/animation/AnimationExtensions.h"

namespace Vantoru::Utils::AnimationExtensions {

std::shared_ptr<ClipState> GetClipByIndex(const ClipPlayer& animation, int index) {
    const auto& states = animation.States();
    return index < 0 || static_cast<std::size_t>(index) >= states.size() ? nullptr
                                                                         : states[static_cast<std::size_t>(index)];
}

bool PlayClipByIndex(ClipPlayer& animation, int index, PlayMode mode) {
    const std::shared_ptr<ClipState> state = GetClipByIndex(animation, index);
    // The null test comes first, because the name is read through the state.
    return state && animation.Play(state->Name(), mode);
}

bool IsPlayingByIndex(const ClipPlayer& animation, int index) {
    const std::shared_ptr<ClipState> state = GetClipByIndex(animation, index);
    return state && animation.IsPlaying(state->Name());
}

} // namespace Vantoru::Utils::AnimationExtensions
