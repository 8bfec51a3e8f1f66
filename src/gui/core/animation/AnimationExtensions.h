#pragma once

#include "engine/animation/ClipPlayer.h"
#include "framework/Namespaces.h"

/// Addresses the clips of a player by their place in its list.
namespace Vantoru::Utils::AnimationExtensions {

/// Null for a negative index or one beyond the clips.
std::shared_ptr<ClipState> GetClipByIndex(const ClipPlayer& animation, int index);
/// Lets the player play that clip by itself; false when there is none.
bool PlayClipByIndex(ClipPlayer& animation, int index, PlayMode mode = PlayMode::StopOthers);
bool IsPlayingByIndex(const ClipPlayer& animation, int index);

} // namespace Vantoru::Utils::AnimationExtensions
