#pragma once

#include "engine/core/Errors.h"
#include "framework/Namespaces.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <list>
#include <optional>
#include <vector>

namespace Vantoru::Utils {

/// A bounded stack that is open at both ends: adding at one end of a full stack drops an item at the other.
/// Its front is the top.
template <class T>
class ExtendedStack {
public:
    explicit ExtendedStack(int maxSize = std::numeric_limits<int>::max()) : m_MaxSize(maxSize) {}

    auto begin() const { return m_InternalCollection.begin(); }
    auto end() const { return m_InternalCollection.end(); }
    int Count() const { return static_cast<int>(m_InternalCollection.size()); }
    bool Contains(const T& item) const { return std::ranges::find(*this, item) != end(); }
    std::vector<T> ToArray() const { return {begin(), end()}; }

    void Push(T item) {
        m_InternalCollection.push_front(std::move(item));
        if (Count() > m_MaxSize) {
            m_InternalCollection.pop_back();
        }
    }

    /// Adds at the bottom.
    void Add(T item) {
        m_InternalCollection.push_back(std::move(item));
        if (Count() > m_MaxSize) {
            m_InternalCollection.pop_front();
        }
    }

    std::optional<T> Peek() const { return Count() == 0 ? std::nullopt : std::optional(m_InternalCollection.front()); }

    T Pop() {
        if (Count() == 0) {
            throw InvalidOperationError("The stack is empty");
        }
        T top = std::move(m_InternalCollection.front());
        m_InternalCollection.pop_front();
        return top;
    }

    /// Replaces the top.
    void PushOverride(T item) {
        Pop();
        m_InternalCollection.push_front(std::move(item));
    }

    /// Removes the first occurrence.
    void Remove(const T& item) {
        if (const auto found = std::ranges::find(*this, item); found != end()) {
            m_InternalCollection.erase(found);
        }
    }

    /// An empty predicate accepts everything.
    void RemoweAll(const std::function<bool(const T&)>& predicate) {
        for (const T& item : ToArray()) {
            if (!predicate || predicate(item)) {
                Remove(item);
            }
        }
    }

    void Clear() { m_InternalCollection.clear(); }

private:
    int m_MaxSize;
    std::list<T> m_InternalCollection;
};

} // namespace Vantoru::Utils
