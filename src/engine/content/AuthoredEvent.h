#pragma once

#include "engine/reactive/Subject.h"

namespace Engine {

class ContentNode;
struct MethodInfo;
template <class T>
struct Codec;

/// An event that content can bind methods to, authored as a list of "<object path>:<Type>.<Method>", such as
/// [".:Modal.OnClicked"]. The authored calls run before the subscribers; one whose target is gone is skipped.
class AuthoredEvent {
public:
    void Invoke();
    Observable<> Invoked() const { return _invoked; }

private:
    friend struct Codec<AuthoredEvent>;

    struct Call {
        Handle<Object> target;
        const MethodInfo* method = nullptr;
    };

    std::vector<Call> _calls;
    Subject<> _invoked;
};

template <>
struct Codec<AuthoredEvent> {
    static void Read(const ContentNode& node, AuthoredEvent& event);
    static void Copy(const AuthoredEvent& from, AuthoredEvent& to, const CopyMap& copies);
};

} // namespace Engine
