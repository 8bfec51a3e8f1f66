#pragma once

#include "gui/core/controllers/GuiControllerBase.h"

#include <span>

namespace Vantoru::Gui {

/// A controller that has been shown (`added`) or whose close has ended.
struct GuiStackChange {
    Handle<GuiControllerBase> controller;
    bool added = false;
};

/// The screen stack: which screens and dialogs are on screen, in which order, and what becomes of the others when
/// one opens or closes. Controllers are never made directly: showing spawns a fresh one from the template named
/// after its type, and closing hands it back.
class IGuiManager {
public:
    using InitMethod = std::function<void(GuiControllerBase&)>;
    using ControllerPredicate = std::function<bool(GuiControllerBase&)>;
    using TypeList = std::span<const TypeInfo* const>;

    virtual ~IGuiManager() = default;

    /// The back key, unless its processing is switched off.
    virtual Observable<> OnBackButton() const = 0;
    /// With the top controller, or an empty handle when the stack is empty.
    virtual Observable<Handle<GuiControllerBase>> TopChanged() const = 0;
    virtual Observable<GuiStackChange> OnGuiStackChanged() const = 0;

    /// Offers the back key to the controllers from the top down, until one takes it.
    virtual void OnAndroidBackButtonPressed() = 0;
    /// Applies only at a priority no lower than the last applied one.
    virtual void DisableBackButtonProcessing(bool value, int priority) = 0;
    /// Whatever the priorities.
    virtual void DisableBackButtonProcessing(bool disable) = 0;

    /// The newest name of `OpenedGui`, or "".
    virtual std::string LastOpenedGui() const = 0;
    /// The class names of the controllers shown, newest first, at most 10; none before the first show.
    virtual const std::optional<std::vector<std::string>>& OpenedGui() const = 0;

    /// Bottom first.
    virtual std::vector<Handle<GuiControllerBase>> GetAll(const ControllerPredicate& accepts) const = 0;
    /// The lowest live controller that is a `typeToGet`, or an empty handle.
    virtual Handle<GuiControllerBase> TryGet(const TypeInfo& typeToGet) = 0;
    /// Calls `callback` with the controller when there is one; with `waitForController`, as soon as there is one,
    /// looking once a frame without a time limit.
    virtual void TryGet(const TypeInfo& typeToGet, InitMethod callback, bool waitForController) = 0;
    /// The one there is, untouched, or a new one shown with `initMethod`.
    virtual Handle<GuiControllerBase> TryGetOrCreate(const TypeInfo& guiType, DisplayMode mode,
                                                     InitMethod initMethod) = 0;

    /// Opens a new controller of that type, runs `initMethod` on it (its own `Init` has started already), notes it
    /// in the history and announces it. Empty, with nothing changed, when the pool has no such template.
    virtual Handle<GuiControllerBase> Show(const TypeInfo& guiType, DisplayMode mode, InitMethod initMethod) = 0;
    /// The bare step of showing: spawns, opens and places it, without history or announcement.
    virtual Handle<GuiControllerBase> Show(const TypeInfo& guiType, DisplayMode mode) = 0;

    virtual Handle<GuiControllerBase> GetStackLast() const = 0;
    /// The highest entry shown in that mode.
    virtual Handle<GuiControllerBase> GetStackLast(DisplayMode mode) const = 0;
    /// Bottom first.
    virtual std::vector<Handle<GuiControllerBase>> GetStack(DisplayMode mode) const = 0;
    /// A dialog with a canvas of its own is on the stack.
    virtual bool HasOpenWindows() const = 0;
    /// An entry in a dialog mode is on the stack.
    virtual bool ModalWindowOpened() const = 0;
    /// Of the stacked controllers, at least 0.
    virtual int GetCurrentMaxSortingOrder() const = 0;

    // Toasts, through the persistent toast layer, which the first of them puts on the stack.

    virtual void ShowAlert(const std::string& message) = 0;
    /// After `delay` seconds of game time when it is above 0.
    virtual void ShowWarning(const std::string& message, float delay) = 0;
    virtual void ShowMessage(const std::string& message) = 0;
    /// Counts a connection attempt in or out; the indicator shows while the count is above 0.
    virtual void ShowConnection(bool connecting, const std::string& message) = 0;

    /// The entry leaves the stack at once; the announcements follow the close animation.
    virtual void Close(Handle<GuiControllerBase> controller, bool animate) = 0;
    /// Animates every entry out, without announcements.
    virtual void CloseAll() = 0;
    /// Animates out the accepted entries, without announcements, and removes the shade.
    virtual void CloseAll(const ControllerPredicate& predicate) = 0;
    /// The same as `CloseAllExcept`, with every animation switched off for good first.
    virtual void ImmediatelyCloseAllExcept(TypeList except) = 0;
    /// Animates out every entry whose exact type is not listed, announcing each at once, then the new top. The
    /// shade goes too unless `Modal` is listed.
    virtual void CloseAllExcept(TypeList except) = 0;
    virtual void CloseAllDialogs() = 0;

    virtual void Dispose() = 0;

    template <Described T>
    std::vector<Handle<T>> GetAll() const {
        std::vector<Handle<T>> found;
        for (const Handle<GuiControllerBase> controller :
             GetAll([](GuiControllerBase& candidate) { return Cast<T>(candidate) != nullptr; })) {
            found.push_back(controller.template As<T>());
        }
        return found;
    }

    template <Described T>
    Handle<T> TryGet() {
        return TryGet(TypeOf<T>()).template As<T>();
    }

    template <Described T>
    void TryGet(std::function<void(T&)> callback, bool waitForController) {
        TryGet(TypeOf<T>(), Typed(std::move(callback)), waitForController);
    }

    template <Described T>
    Handle<T> TryGetOrCreate(DisplayMode mode, std::function<void(T&)> initMethod = {}) {
        return TryGetOrCreate(TypeOf<T>(), mode, Typed(std::move(initMethod))).template As<T>();
    }

    template <Described T>
    Handle<T> Show(DisplayMode mode, std::function<void(T&)> initMethod = {}) {
        return Show(TypeOf<T>(), mode, Typed(std::move(initMethod))).template As<T>();
    }

    /// Closes every T, one by one, with animation.
    template <Described T>
    void Close() {
        for (const Handle<T> controller : GetAll<T>()) {
            Close(controller, true);
        }
    }

    template <Described... Except>
    void CloseAllExcept() {
        const std::array<const TypeInfo*, sizeof...(Except)> except{&TypeOf<Except>()...};
        CloseAllExcept(except);
    }

    template <Described... Except>
    void ImmediatelyCloseAllExcept() {
        const std::array<const TypeInfo*, sizeof...(Except)> except{&TypeOf<Except>()...};
        ImmediatelyCloseAllExcept(except);
    }

private:
    template <class T>
    static InitMethod Typed(std::function<void(T&)> method) {
        if (!method) {
            return {};
        }
        return [method = std::move(method)](GuiControllerBase& controller) { method(static_cast<T&>(controller)); };
    }
};

} // namespace Vantoru::Gui
