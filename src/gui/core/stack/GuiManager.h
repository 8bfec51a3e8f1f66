/*
 * Keeps the shown controllers in one bottom-first list, where each entry pairs a controller with
 * the mode it was shown in. Queries return handles or copies instead of the list itself. A full
 * show adds an entry and then announces it, while a plain close removes the entry first and
 * announces only after the animation. Two subjects carry these changes outward, one for the top
 * controller and one for additions and removals. A single shade object serves the dialogs, so its
 * place depends on which dialog is highest.
 */
#pragma once

#include "engine/scene/SpawnPool.h"
#include "engine/tween/Tween.h"
#include "gui/core/stack/CGUI.h"

#include <list>
#include <memory>

namespace Vantoru::Gui {

namespace Canvases {
class DynamicCanvas;
class StaticCanvas;
} // namespace Canvases

namespace Controllers {
class ScreenMessage;
}

class BackButtonListener;
// Stays an incomplete type in this header, which is enough for the `unique_ptr` member as long as
// the constructor and destructor are defined where the full type is known.
class GuiFactory;

/// The screen stack, under the static canvas. On its first frame it publishes `CGUI` with itself as `GuiManager`.
class GuiManager : public Behaviour, public IGuiManager {
    ENGINE_TYPE(GuiManager);

public:
    /// One stack entry.
    struct DisplayVO {
        Handle<GuiControllerBase> Controller;
        /// The mode of the show; it never changes.
        Gui::DisplayMode DisplayMode = Gui::DisplayMode::Persistent;
    };

    GuiManager();
    // Must not be defaulted here: destroying `_factory` needs the complete `GuiFactory`.
    ~GuiManager() override;

    using IGuiManager::Close;
    using IGuiManager::CloseAllExcept;
    using IGuiManager::GetAll;
    using IGuiManager::ImmediatelyCloseAllExcept;
    using IGuiManager::Show;
    using IGuiManager::TryGet;
    using IGuiManager::TryGetOrCreate;

    // The overrides below would otherwise hide the base's overloads of the same name, so without
    // the using-declarations above a call such as `Show<T>(mode)` on a `GuiManager` would not
    // compile.
    Observable<> OnBackButton() const override;
    // Hands out the subject as an `Observable`, so callers subscribe through it while raising
    // stays with this class.
    Observable<Handle<GuiControllerBase>> TopChanged() const override { return _topChanged; }
    Observable<GuiStackChange> OnGuiStackChanged() const override { return _onGuiStackChanged; }

    void OnAndroidBackButtonPressed() override;
    void DisableBackButtonProcessing(bool value, int priority) override;
    void DisableBackButtonProcessing(bool disable) override;

    std::string LastOpenedGui() const override;
    // Refers to the member itself, so a caller that needs the history as it was at one moment has
    // to copy it.
    const std::optional<std::vector<std::string>>& OpenedGui() const override { return _openedGui; }

    // The handles come in a vector of their own, so a caller may close controllers while looping
    // over it; the `Close<T>()` template does just that.
    std::vector<Handle<GuiControllerBase>> GetAll(const ControllerPredicate& accepts) const override;
    Handle<GuiControllerBase> TryGet(const TypeInfo& typeToGet) override;
    void TryGet(const TypeInfo& typeToGet, InitMethod callback, bool waitForController) override;
    Handle<GuiControllerBase> TryGetOrCreate(const TypeInfo& guiType, DisplayMode mode, InitMethod initMethod) override;
    Handle<GuiControllerBase> Show(const TypeInfo& guiType, DisplayMode mode, InitMethod initMethod) override;
    // `Show<T>(mode)` does not end up here: the template passes an `initMethod` even when it is
    // empty, and so picks the overload with history and announcement.
    Handle<GuiControllerBase> Show(const TypeInfo& guiType, DisplayMode mode) override;

    Handle<GuiControllerBase> GetStackLast() const override;
    Handle<GuiControllerBase> GetStackLast(DisplayMode mode) const override;
    std::vector<Handle<GuiControllerBase>> GetStack(DisplayMode mode) const override;
    bool HasOpenWindows() const override;
    bool ModalWindowOpened() const override;
    int GetCurrentMaxSortingOrder() const override;

    void ShowAlert(const std::string& message) override;
    void ShowWarning(const std::string& message, float delay) override;
    void ShowMessage(const std::string& message) override;
    void ShowConnection(bool connecting, const std::string& message) override;

    void Close(Handle<GuiControllerBase> controller, bool animate) override;
    void CloseAll() override;
    void CloseAll(const ControllerPredicate& predicate) override;
    void ImmediatelyCloseAllExcept(TypeList except) override;
    // `except` is a span over an array that the templates build on their own stack, so it is valid
    // only during the call and must not be stored.
    void CloseAllExcept(TypeList except) override;
    void CloseAllDialogs() override;

    void Dispose() override;

    /// Offered to other code; the stack never raises it.
    Observable<bool> PresentationModeChanged() const { return _presentationModeChanged; }
    /// Offered to other code; the stack never reads it.
    bool IsPresentation = false;

protected:
    virtual void SetEnvironment(Handle<GuiControllerBase> controller);
    virtual void InitModal(Handle<GuiControllerBase> dialog);
    /// Puts the shade right under the highest dialog, and its canvas just below the top dialog's.
    virtual void UpdateModal();
    virtual Handle<GuiControllerBase> UiShow(const TypeInfo& guiType, DisplayMode mode);
    // The body is empty, so a subclass can override it without calling the base.
    virtual void OnAndroidBackButtonPressedAndNobodyCares() {}

    /// Closes the matching entries with animation, one by one.
    void CloseInStack(const std::function<bool(const DisplayVO&)>& predicate);
    void SetHide(const std::function<bool(const DisplayVO&)>& predicate, bool value);

    void FirstFrame() override;
    void WhenDisabled() override;

private:
    // This and `IsScreen` have the signature of the stack predicates, so they can be passed as
    // they are to `CloseInStack`, `SetHide` and `GetFromStack`.
    static bool IsDialog(const DisplayVO& entry) { return IsDialogMode(entry.DisplayMode); }
    static bool IsScreen(const DisplayVO& entry) { return entry.DisplayMode == DisplayMode::Screen; }

    void InitController(Handle<GuiControllerBase> controller, DisplayMode mode);
    void OnTopChanged();
    void CreateModal();
    void DespawnModal();
    void AnimateAndDespawn(Handle<GuiControllerBase> controller, std::function<void()> completion);
    void Despawn(Handle<GuiControllerBase> controller);
    void CompleteClose(const DisplayVO& closed);
    void ResetRectTransform(SceneObject& instance) const;
    Handle<Controllers::ScreenMessage> GetScreenMessage();
    void DoFadeIn(const CGUI::Fade& fade);
    void DoFadeOut(const CGUI::Fade& fade);
    Handle<OpacityGroup> FadeLayer() const;
    // Returns copies of the entries, so the stack may change while the result is being walked.
    std::vector<DisplayVO> GetFromStack(const std::function<bool(const DisplayVO&)>& predicate) const;
    // Static, with the manager passed as a handle, because the routine outlives the call and the
    // manager may be gone after a wait. `callback` is taken by value for the same reason, and
    // `type` must point to something that lasts as long.
    static Routine WaitForController(Handle<GuiManager> manager, const TypeInfo* type, InitMethod callback);

    Handle<Canvases::StaticCanvas> _staticCanvas;
    Handle<Canvases::DynamicCanvas> _dynamicCanvas;
    Handle<Transform> _root;
    std::unique_ptr<GuiFactory> _factory;
    /// Bottom first.
    std::list<DisplayVO> _guiStack;
    Handle<SceneObject> _modal;
    Handle<BackButtonListener> _backButtonListener;
    Disposable _backButtonSubscription;
    Tween _fadeTweener;
    Handle<SpawnPool> _spawnPool;
    Subject<Handle<GuiControllerBase>> _topChanged;
    Subject<GuiStackChange> _onGuiStackChanged;
    Subject<bool> _presentationModeChanged;
    CompositeDisposable _lifetimeDisposables;
    std::shared_ptr<CGUI> _contract;
    // Showing A and then B gives "B", "A", and `LastOpenedGui` answers "B". The empty optional
    // means that nothing has been shown yet.
    std::optional<std::vector<std::string>> _openedGui;
    // Starts at 0, so a first request at -1 is not applied. Once one at 5 has been applied, a
    // request at 3 is ignored and another at 5 still counts.
    int _priorityOfDisableBackButtonProcessing = 0;
};

} // namespace Vantoru::Gui
