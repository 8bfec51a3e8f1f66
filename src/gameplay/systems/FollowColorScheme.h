#pragma once

#include "engine/core/Enum.h"
#include "framework/logging/MBWithLog.h"
#include "shell/managers/MColorSchemes.h"

#include <fmt/format.h>

namespace Vantoru::Pellworth::Systems {

/// Gives `picture` its entry for the current colour scheme, now and at every change, through `apply`. A scheme without
/// an entry is reported and leaves the picture as it is. The subscription ends with the system or the picture.
template <class Picture, class Entries, class Apply>
void FollowColorScheme(const Druskel::Utilities::MBWithLog& system, CompositeDisposable& systemLifetime,
                       AppManagers::MColorSchemes& schemes, Handle<Picture> picture, Entries Picture::* entries,
                       std::string_view entryKind, Apply apply) {
    schemes.CurrentColorScheme()
        .Subscribe([&system, picture, entries, entryKind, apply](Configs::ColorSchemes scheme) {
            if (!picture) {
                return;
            }
            const auto* entry = ((*picture).*entries).Find(scheme);
            if (!entry) {
                system.LogError(fmt::format("[{}]: {} doesn't have {} entry for '{}' color scheme.",
                                            system.Type().Name(), picture->Owner().Name(), entryKind,
                                            EnumName(scheme)));
                return;
            }
            if (picture->imageVariant && picture->targetImage) {
                apply(*picture->targetImage, *entry);
            }
            if (picture->spriteRendererVariant && picture->targetSpriteRenderer) {
                apply(*picture->targetSpriteRenderer, *entry);
            }
        })
        .AddTo(systemLifetime)
        .AddTo(picture->LifetimeDisposables);
}

} // namespace Vantoru::Pellworth::Systems
