#pragma once

#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Namespaces.h"

#include <functional>

namespace Vantoru::Pellworth::Gui {

/// One skin cell of the collection screen: its picture, a lock while locked, a mark while selected, and the border
/// that the purchase roulette flashes.
class UICollectionItem : public Behaviour {
    ENGINE_TYPE(UICollectionItem);

public:
    /// Once, when the page is built; `onClick` runs on taps while the cell is unlocked.
    Task<> Init(int id, Handle<Sprite> previewSprite, std::function<void()> onClick);
    /// Plays the unlock effect and unlocks the cell.
    void Unlock();
    /// Shows the border for `duration` seconds of game time.
    Task<> SetRandomBorder(float duration);
    /// Hides the border at once, whatever flash is on.
    void HideBorder();

    int Id() const { return _id; }
    ReactiveProperty<bool> IsUnlocked{false};

    Handle<Button> button;
    Handle<Image> searchBorder;
    Handle<SceneObject> selectedView;
    Handle<SceneObject> lockedView;
    Handle<Image> preview;
    Handle<SceneObject> unlockFXPrefab;

private:
    void WhenCreated() override;
    void WhenDestroyed() override { _subscriptions.Dispose(); }

    int _id = 0;
    /// The cell's own subscriptions, for as long as it lives.
    CompositeDisposable _subscriptions;
    /// Its taps, bound while unlocked.
    Disposable _click;
    /// Counts the flashes, so that an earlier one ending does not hide a later one.
    int _flash = 0;
};

} // namespace Vantoru::Pellworth::Gui
