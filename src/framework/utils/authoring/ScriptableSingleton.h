#pragma once

#include "engine/content/Content.h"
#include "engine/core/RunState.h"
#include "framework/logging/VantoruLog.h"

namespace Tarnwick::Common {

/// A settings asset of which there is one: "configs/<T's short name>.json", or else one with the default values.
/// It lives for the run.
template <class T>
class ScriptableSingleton : public Asset {
public:
    static std::string FileName() { return std::string(TypeOf<T>().Name()); }
    static std::string ResourcePath() { return FileName(); }

    static Handle<T> Instance() {
        Handle<T>& cachedInstance = RunState<Cache>().cachedInstance;
        if (cachedInstance) {
            return cachedInstance;
        }
        if (const std::string file = "configs/" + ResourcePath() + ".json"; Content::Exists(file)) {
            cachedInstance = Content::Load(file, Asset::StaticType()).template As<T>();
        }
        if (!cachedInstance) {
            Vantoru::Utils::VantoruLog::LogWarning("No instance of " + FileName() + " found, using default values");
            cachedInstance = Assets::Create<T>(FileName());
            static_cast<ScriptableSingleton&>(*cachedInstance).OnCreate();
        }
        return cachedInstance;
    }

protected:
    /// Gives an instance that was made in place of the file its starting values.
    virtual void OnCreate() {}

private:
    struct Cache {
        Handle<T> cachedInstance;
    };
};

} // namespace Tarnwick::Common
