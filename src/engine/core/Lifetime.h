#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace Engine {

/// Destroys a scene object with its tree, a component or an asset later in this frame. A false handle is ignored.
void Destroy(Handle<Object> object);

/// Destroys now. The target's memory stays valid until the running callbacks have returned.
void DestroyImmediate(Handle<Object> object);

/// The destructions that wait for their point in the frame, and the dead objects that wait for an empty stack.
class Lifetime {
public:
    static Lifetime& Current();

    void Schedule(Handle<Object> object) { _pending.push_back(object); }
    static void Demolish(Object& object) { object.Demolish(); }
    void Bury(std::unique_ptr<Object> object) { _buried.push_back(std::move(object)); }

    /// Carries out the pending destructions and frees the dead. Only for the frame loop, with no callback running.
    void Flush();

private:
    std::vector<Handle<Object>> _pending;
    std::vector<std::unique_ptr<Object>> _buried;
};

} // namespace Engine
