#pragma once

#include "engine/core/Handle.h"

#include <vector>

namespace Engine {

/// Pairs originals with their copies while a tree is copied, so that references within the tree can be re-pointed.
/// The pairs are noted in the originals themselves, which makes a look-up one load.
class CopyMap {
public:
    CopyMap() = default;
    CopyMap(const CopyMap&) = delete;
    CopyMap& operator=(const CopyMap&) = delete;
    ~CopyMap();

    void Add(Object& original, Object& copy);

    /// Copies the authored fields of every pair.
    void CopyFields() const;

    /// The copy of the target if it is being copied; otherwise the target itself.
    template <class T>
    Handle<T> operator()(Handle<T> reference) const {
        const Object* target = Detail::Find(reference.Id());
        return target && target->_copy ? Handle<T>::Unchecked(target->_copy->Id()) : reference;
    }

private:
    std::vector<Object*> _originals;
};

} // namespace Engine
