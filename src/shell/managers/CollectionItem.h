#pragma once

#include "engine/render/Sprite.h"
#include "framework/Namespaces.h"
#include "framework/extensions/collections/WeightExtension.h"

namespace Vantoru::Pellworth::AppManagers {

/// A skin of the collection as the player has it now.
class CollectionItem : public Tarnwick::Common::Extensions::IWeighted {
public:
    CollectionItem(int id, Handle<Sprite> preview, int weight, bool isUnlocked)
        : _id(id), _preview(preview), _weight(weight), _isUnlocked(isUnlocked) {}

    /// Runs on across the pages from 0; the index of its entry in the player's skin data.
    int Id() const { return _id; }
    Handle<Sprite> Preview() const { return _preview; }
    int Weight() const override { return _weight; }
    bool IsUnlocked() const { return _isUnlocked; }

private:
    friend class MCollection;

    /// Only the collection unlocks, so that the player's data says the same.
    void SetIsUnlocked(bool isUnlocked) { _isUnlocked = isUnlocked; }

    int _id;
    Handle<Sprite> _preview;
    int _weight;
    bool _isUnlocked;
};

} // namespace Vantoru::Pellworth::AppManagers
