#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Rect.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class RectTransform;
}

/// Keeps a UI rectangle's anchors on the screen's safe area, looking again every frame. Its offsets stay as they are.
class SafeAreaFitter : public Engine::Behaviour {
    ENGINE_TYPE(SafeAreaFitter);

public:
    enum class TargetPlatforms { All = 0, Android = 1, IOS = 2 };

    /// Always on a desktop, where the game is made; on a phone, when `platforms` names its system.
    bool CorrectPlatform() const;
    /// In screen pixels; an axis that is not fitted spans the whole screen.
    Engine::Rect ProvideSafeArea() const;
    void TryUpdateSafeArea();

private:
    void EachFrame() override { TryUpdateSafeArea(); }

    /// Unset, its own transform.
    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Rect lastSafeArea;
    TargetPlatforms platforms = TargetPlatforms::All;
    bool fitHorizontaly = true;
    bool fitVerticaly = true;
};

ENGINE_ENUM(SafeAreaFitter::TargetPlatforms, All, Android, IOS)
