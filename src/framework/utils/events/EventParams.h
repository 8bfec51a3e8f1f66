#pragma once

#include "framework/Namespaces.h"

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vantoru::Utils {

/// The arguments of an event. Copies share the arguments and each has a read cursor of its own, so that every
/// listener reads from where the sender left it.
class EventParams {
public:
    /// A pack without arguments.
    static const EventParams& Empty();

    EventParams() : EventParams(std::vector<std::any>{}) {}
    explicit EventParams(std::vector<std::any> args);
    EventParams(std::initializer_list<std::any> args) : EventParams(std::vector<std::any>(args)) {}

    /// Throws `std::out_of_range` outside the arguments.
    const std::any& operator[](int position) const;

    std::size_t Count() const { return m_Args->size(); }

    /// The argument when it is a T, else T's default; past the end, T's default and an error line.
    template <class T>
    T ElementAt(std::uint32_t index) const {
        if (index >= Count()) {
            ReportOutOfRange(index);
            return T();
        }
        const T* argument = std::any_cast<T>(&(*m_Args)[index]);
        return argument ? *argument : T();
    }

    /// `ElementAt` the cursor, which then moves on by one whatever came of it.
    template <class T>
    T Next() {
        return ElementAt<T>(m_CurrentPosition++);
    }

    /// The first argument that is a T, or T's default.
    template <class T>
    T FirstOf() const {
        for (const std::any& argument : *m_Args) {
            if (const T* match = std::any_cast<T>(&argument)) {
                return *match;
            }
        }
        return T();
    }

    explicit operator const std::vector<std::any>&() const { return *m_Args; }
    auto begin() const { return m_Args->begin(); }
    auto end() const { return m_Args->end(); }

private:
    void ReportOutOfRange(std::uint32_t index) const;

    std::shared_ptr<const std::vector<std::any>> m_Args;
    std::uint32_t m_CurrentPosition = 0;
};

} // namespace Vantoru::Utils
