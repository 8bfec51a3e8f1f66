#pragma once

#include <cstddef>
#include <utility>

namespace Tarnwick::Common::InfoSystems::SystemImplementation {

/// The hooks of an info system for the infos at position J of its types. Each position has hooks of its own names,
/// so that a type may stand at two positions and a system overrides only the hooks it needs.
template <std::size_t J, class T>
class InfoPosition;

#define INFOSYSTEMS_POSITION(J)                                                                                        \
    template <class T>                                                                                                 \
    class InfoPosition<J, T> {                                                                                         \
    public:                                                                                                            \
        virtual ~InfoPosition() = default;                                                                             \
                                                                                                                       \
    protected:                                                                                                         \
        virtual void OnInfo##J##Registered(T& /*info*/) {}                                                             \
        virtual void OnInfo##J##Removed(T& /*info*/) {}                                                                \
                                                                                                                       \
        static void Registered(InfoPosition& self, T& info) {                                                          \
            self.OnInfo##J##Registered(info);                                                                          \
        }                                                                                                              \
        static void Removed(InfoPosition& self, T& info) {                                                             \
            self.OnInfo##J##Removed(info);                                                                             \
        }                                                                                                              \
    }

INFOSYSTEMS_POSITION(0);
INFOSYSTEMS_POSITION(1);
INFOSYSTEMS_POSITION(2);
INFOSYSTEMS_POSITION(3);
INFOSYSTEMS_POSITION(4);

#undef INFOSYSTEMS_POSITION

/// One `InfoPosition` for each of the types, numbered from 0.
template <class Indices, class... Ts>
class InfoPositions;

template <std::size_t... Js, class... Ts>
class InfoPositions<std::index_sequence<Js...>, Ts...> : public InfoPosition<Js, Ts>... {};

} // namespace Tarnwick::Common::InfoSystems::SystemImplementation
