/*
 * Runs the stack of GUI controllers: it opens them by type, orders them, hides or closes those
 * that a new one displaces, and hands their instances back to the pool. FirstFrame must run before
 * anything is shown, as it sets the root, the factory and the back key listener. Show makes an
 * instance and InitController places it in `_guiStack`, whose back is the top. Close takes an
 * entry off at once, and CompleteClose brings back what lay hidden beneath once the instance is
 * despawned. One shade, held in `_modal`, is moved beneath the top dialog as dialogs come and go.
 */
#include "gui/core/stack/GuiManager.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/UiRaycaster.h"
#include "framework/contracts/ContractExtension.h"
#include "framework/logging/VantoruLog.h"
#include "framework/modules/Modules.h"
#include "framework/utils/CoroutineManager.h"
#include "gui/core/canvases/DynamicCanvas.h"
#include "gui/core/canvases/StaticCanvas.h"
#include "gui/core/controllers/GuiController.h"
#include "gui/core/factory/GuiFactory.h"
#include "gui/core/stack/BackButtonListener.h"
#include "gui/core/stack/Modal.h"
#include "gui/core/toasts/ScreenMessage.h"

#include <algorithm>

namespace Vantoru::Gui {

namespace {

using Utils::VantoruLog;

// How many names the history of opened controllers keeps.
constexpr std::size_t OpenedGuiLength = 10;

Handle<Canvas> OwnCanvas(const GuiControllerBase& controller) {
    return controller.GetComponent<Canvas>();
}

} // namespace

ENGINE_DESCRIBE(GuiManager, Behaviour, "Vantoru.Gui.GuiManager") {
    type.Field("_staticCanvas", &GuiManager::_staticCanvas);
    type.Field("_dynamicCanvas", &GuiManager::_dynamicCanvas);
}

// Defined where GuiFactory is a complete type, which destroying a unique_ptr to it requires.
GuiManager::GuiManager() = default;
GuiManager::~GuiManager() = default;

void GuiManager::FirstFrame() {
    _contract = Tarnwick::Common::Extensions::ContractExtension::Get<CGUI>(this, "");
    _spawnPool = SpawnPool::Find("GuiPool");
    // A canvas set through the described field wins over the shared instance. The root, and the
    // search for a listener beneath it, depend on this step.
    if (!_staticCanvas) {
        _staticCanvas = Canvases::StaticCanvas::Instance();
    }
    _root = &_staticCanvas->GetTransform();
    _factory = std::make_unique<GuiFactory>();

    _backButtonListener = _root->Owner().GetComponentInChildren<BackButtonListener>();
    if (!_backButtonListener) {
        _backButtonListener = SceneObject::Create("BackButtonListener", _root, TypeOf<RectTransform>())
                                  ->AddComponent<BackButtonListener>();
    }
    // The listener may outlive the stack: it lies under the canvas, and a found one is anybody's.
    _backButtonSubscription =
        _backButtonListener->OnBackButton().Subscribe([this] { OnAndroidBackButtonPressed(); }).AddTo(*this);

    _contract->DoFadeIn.Subscribe([this](const CGUI::Fade& fade) { DoFadeIn(fade); }).AddTo(_lifetimeDisposables);
    _contract->DoFadeOut.Subscribe([this](const CGUI::Fade& fade) { DoFadeOut(fade); }).AddTo(_lifetimeDisposables);
    _contract->GuiManager.SetValue(Handle<IGuiManager>(this));
    Tarnwick::Common::Modules::All().Register(_contract);
}

// Ends the two fade subscriptions. The back key has its own subscription, which lasts until
// Dispose.
void GuiManager::WhenDisabled() {
    _lifetimeDisposables.Clear();
}

void GuiManager::Dispose() {
    _lifetimeDisposables.Clear();
    _backButtonSubscription.Dispose();
}

Observable<> GuiManager::OnBackButton() const {
    return _backButtonListener->OnBackButton();
}

// Offers the key to the controllers from the top of the stack down, and the first one that returns
// true uses it up.
void GuiManager::OnAndroidBackButtonPressed() {
    // A copy, because a handler may close its controller and so change the stack during the walk.
    // An entry whose controller has been destroyed meanwhile is passed over.
    const std::vector<DisplayVO> entries(_guiStack.rbegin(), _guiStack.rend());
    for (const DisplayVO& entry : entries) {
        if (entry.Controller && entry.Controller->OnAndroidBackButton()) {
            return;
        }
    }
    OnAndroidBackButtonPressedAndNobodyCares();
}

// A call counts when its priority is at least that of the last accepted one. After (true, 5), a
// call of (false, 3) is ignored and (false, 5) turns the key on again; the stored priority is then
// still 5.
void GuiManager::DisableBackButtonProcessing(bool value, int priority) {
    if (priority < _priorityOfDisableBackButtonProcessing) {
        return;
    }
    _backButtonListener->DisableProcessing = value;
    _priorityOfDisableBackButtonProcessing = priority;
}

// Sets the flag whatever the stored priority is, and leaves that priority as it was.
void GuiManager::DisableBackButtonProcessing(bool disable) {
    _backButtonListener->DisableProcessing = disable;
}

std::string GuiManager::LastOpenedGui() const {
    // The newest name is at the front. Before the first show there is no history, and the result
    // is empty.
    return _openedGui && !_openedGui->empty() ? _openedGui->front() : "";
}

std::vector<Handle<GuiControllerBase>> GuiManager::GetAll(const ControllerPredicate& accepts) const {
    std::vector<Handle<GuiControllerBase>> found;
    for (const DisplayVO& entry : _guiStack) {
        if (entry.Controller && accepts(*entry.Controller)) {
            found.push_back(entry.Controller);
        }
    }
    return found;
}

// Searches from the bottom up, so the oldest match wins. A controller of a derived type matches
// too.
Handle<GuiControllerBase> GuiManager::TryGet(const TypeInfo& typeToGet) {
    for (const DisplayVO& entry : _guiStack) {
        if (entry.Controller && entry.Controller->Type().IsA(typeToGet)) {
            return entry.Controller;
        }
    }
    return nullptr;
}

// Without waiting, the callback runs before this returns, or not at all when no such controller is
// on the stack. With waiting, it runs once one turns up.
void GuiManager::TryGet(const TypeInfo& typeToGet, InitMethod callback, bool waitForController) {
    if (waitForController) {
        // It runs on the routine host, and ends with the stack that it asks.
        Utils::CoroutineExtention::Run(WaitForController(this, &typeToGet, std::move(callback))).AddTo(*this);
    } else if (const Handle<GuiControllerBase> controller = TryGet(typeToGet); controller && callback) {
        callback(*controller);
    }
}

Routine GuiManager::WaitForController(Handle<GuiManager> manager, const TypeInfo* type, InitMethod callback) {
    for (;;) {
        // The stack is asked before the first wait, so a controller that is already there costs no
        // extra frame. The handle is tested each round because the manager can go away between
        // frames.
        if (const Handle<GuiControllerBase> controller = manager ? manager->TryGet(*type) : nullptr) {
            if (callback) {
                callback(*controller);
            }
            co_return;
        }
        co_await Wait::NextFrame();
    }
}

// An existing controller comes back as it is: `mode` and `initMethod` take effect only when a new
// one has to be made.
Handle<GuiControllerBase> GuiManager::TryGetOrCreate(const TypeInfo& guiType, DisplayMode mode, InitMethod initMethod) {
    const Handle<GuiControllerBase> existing = TryGet(guiType);
    return existing ? existing : Show(guiType, mode, std::move(initMethod));
}

// The full way to open a controller. It adds the log, the caller's initialisation, the history and
// the change event around the two-argument Show. By the time `initMethod` runs, the controller is
// already set up and on the stack.
Handle<GuiControllerBase> GuiManager::Show(const TypeInfo& guiType, DisplayMode mode, InitMethod initMethod) {
    VantoruLog::LogFormat("Show GUI: {} with mode {}", guiType.Name(), EnumName(mode));
    const Handle<GuiControllerBase> controller = UiShow(guiType, mode);
    if (!controller) {
        return nullptr;
    }
    if (initMethod) {
        initMethod(*controller);
    }
    controller->GetTransform().SetLocalRotation(Quat());
    if (mode == DisplayMode::DialogCloseOthers) {
        if (const Handle<GuiController> dialog = controller.As<GuiController>()) {
            dialog->ResetSortingOrder();
            // The shade's sorting order is derived from the dialog's, so it has to be worked out
            // again after the reset.
            UpdateModal();
        }
    }
    if (!_openedGui) {
        _openedGui.emplace();
    }
    // Newest first: the eleventh name pushes the oldest one off the end.
    _openedGui->insert(_openedGui->begin(), std::string(controller->Type().Name()));
    if (_openedGui->size() > OpenedGuiLength) {
        _openedGui->pop_back();
    }
    _onGuiStackChanged.Emit({controller, true});
    return controller;
}

Handle<GuiControllerBase> GuiManager::UiShow(const TypeInfo& guiType, DisplayMode mode) {
    return Show(guiType, mode);
}

// Makes the instance and puts it on the stack, without history or change event. Both failures
// return before any other entry is hidden or closed.
Handle<GuiControllerBase> GuiManager::Show(const TypeInfo& guiType, DisplayMode mode) {
    const Handle<SceneObject> instance = _factory->CreateGuiObject(guiType);
    if (!instance) {
        return nullptr;
    }
    const Handle<GuiControllerBase> controller = instance->GetComponent(guiType).As<GuiControllerBase>();
    if (!controller) {
        VantoruLog::LogErrorFormat("The gui template {} has no {}", instance->Name(), guiType.FullName());
        // The instance is already active and is on no stack, so nothing else would return it.
        _spawnPool->Despawn(instance);
        return nullptr;
    }
    // Only once there is something to show, or a missing template would leave no screen to tap.
    if (mode == DisplayMode::DialogHideScreen) {
        SetHide(IsScreen, true);
    } else if (mode == DisplayMode::Screen) {
        // Done before the new controller is added, or the predicate would match the new screen as
        // well.
        CloseInStack(IsScreen);
    }
    controller->AnimateOpen();
    InitController(controller, mode);
    return controller;
}

// Places the controller under the root, sets it up and enters it in the stack. Dialogs already
// there are hidden before the new entry goes in, so that it is not hidden with them.
void GuiManager::InitController(Handle<GuiControllerBase> controller, DisplayMode mode) {
    SetEnvironment(controller);
    ResetRectTransform(controller->Owner());
    const DisplayVO entry{controller, mode};
    controller->Setup(mode);
    const auto persistent = std::ranges::find(_guiStack, DisplayMode::Persistent, &DisplayVO::DisplayMode);
    if (mode == DisplayMode::DialogAddFront || mode == DisplayMode::DialogCloseOthers ||
        mode == DisplayMode::DialogHideScreen) {
        SetHide(IsDialog, true);
    }
    // A new screen goes beneath the first persistent entry, both in the stack and among the
    // siblings. With [P] on the stack, where P is persistent, showing screen B gives [B, P], and B
    // takes P's sibling index. The last entry is unchanged, so returning without a top change is
    // right.
    if (mode == DisplayMode::Screen && persistent != _guiStack.end()) {
        const int below = persistent->Controller->GetTransform().SiblingIndex();
        _guiStack.insert(persistent, entry);
        controller->GetTransform().SetSiblingIndex(below);
        return;
    }
    _guiStack.push_back(entry);
    OnTopChanged();
    if (IsDialogMode(mode)) {
        // Making the shade can fail; UpdateModal then does nothing, and the dialog is shown
        // without one.
        if (!_modal) {
            CreateModal();
        }
        UpdateModal();
    }
    // Runs after the new dialog is on the stack. CompleteClose then finds it as the last dialog,
    // and neither brings a hidden older dialog back nor takes the shade away.
    if (mode == DisplayMode::DialogCloseOthers) {
        CloseInStack(
            [controller](const DisplayVO& other) { return IsDialog(other) && other.Controller != controller; });
    }
}

// A controller that is not a GuiController gets no link to the stack.
void GuiManager::SetEnvironment(Handle<GuiControllerBase> controller) {
    if (const Handle<GuiController> guiController = controller.As<GuiController>()) {
        guiController->SetEnvironment(this);
    }
}

// Puts the instance under the root with a clean position and scale; zero offsets make a rectangle
// end exactly at its anchors. Rotation is left to the callers: Show and InitModal reset it.
void GuiManager::ResetRectTransform(SceneObject& instance) const {
    Transform& transform = instance.GetTransform();
    transform.SetParent(_root, KeepPose::Local);
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalScale(Vec3(1));
    if (const Handle<RectTransform> rect = Handle<Transform>(&transform).As<RectTransform>()) {
        rect->SetOffsets(Vec2(0), Vec2(0));
    }
}

void GuiManager::OnTopChanged() {
    _topChanged.Emit(GetStackLast());
}

void GuiManager::CreateModal() {
    if (_modal) {
        return;
    }
    _modal = _factory->CreateModalObject();
    if (_modal) {
        ResetRectTransform(*_modal);
    }
}

// Places the shade just beneath the dialog with the highest sibling index, and beneath that
// dialog's canvas when it has one of its own. It must run again after dialogs or their sorting
// orders change.
void GuiManager::UpdateModal() {
    if (!_modal) {
        return;
    }
    Transform& shade = _modal->GetTransform();
    // Moved to the end first, so that the shade does not count in the dialogs' indices. From
    // [screen, shade, dialog] this gives [screen, dialog, shade]; the dialog has index 1, and
    // putting the shade at 1 pushes the dialog to 2, just above it.
    shade.SetAsLastSibling();
    Handle<GuiControllerBase> chosen;
    int highest = 0;
    for (const DisplayVO& entry : _guiStack) {
        if (IsDialog(entry) && entry.Controller && entry.Controller->GetTransform().SiblingIndex() > highest) {
            highest = entry.Controller->GetTransform().SiblingIndex();
            chosen = entry.Controller;
        }
    }
    shade.SetSiblingIndex(chosen ? highest : 0);
    InitModal(chosen);

    // Sibling order does not decide between canvases that override sorting, so the newest entry
    // with its own canvas sets the shade's number as well.
    const auto topDialog = std::ranges::find_if(_guiStack.rbegin(), _guiStack.rend(), [](const DisplayVO& entry) {
        const Handle<GuiController> dialog = entry.Controller.As<GuiController>();
        return dialog && dialog->InOwnCanvas();
    });
    if (topDialog == _guiStack.rend()) {
        return;
    }
    if (const Handle<Canvas> dialogCanvas = OwnCanvas(*topDialog->Controller)) {
        const Handle<Canvas> shadeCanvas = _modal->GetOrAddComponent<Canvas>();
        _modal->GetOrAddComponent<UiRaycaster>();
        shadeCanvas->SetOverrideSorting(true);
        // With the dialog at 10 the shade gets 9: beneath the dialog, but above canvases with
        // lower orders.
        shadeCanvas->SetSortingOrder(dialogCanvas->SortingOrder() - 1);
    }
}

// `dialog` is empty when UpdateModal found none to put the shade under. The shade must exist.
void GuiManager::InitModal(Handle<GuiControllerBase> dialog) {
    _modal->GetTransform().SetLocalRotation(Quat());
    if (const Handle<Modal> modal = _modal->GetComponent<Modal>()) {
        modal->Init(this, dialog);
    }
}

// Returns the shade to the pool, or destroys it when the pool is gone. The handle is emptied
// either way, so the next dialog asks the factory for a new shade.
void GuiManager::DespawnModal() {
    if (_modal && _spawnPool) {
        // Taken out of the GUI root first, so that the waiting shade no longer counts among the
        // siblings there.
        _modal->GetTransform().SetParent(&_spawnPool->GetTransform(), KeepPose::Local);
        _spawnPool->Despawn(_modal);
    } else if (_modal) {
        Destroy(_modal);
    }
    _modal = nullptr;
}

// Takes the entry off the stack before the closing animation starts. While it plays, TryGet no
// longer finds the controller, and a second Close ends at the warning below.
void GuiManager::Close(Handle<GuiControllerBase> controller, bool animate) {
    if (!controller) {
        VantoruLog::LogWarning("Cannot close a destroyed screen");
        return;
    }
    VantoruLog::LogFormat("Close GUI: {}", controller->Type().Name());
    const auto found = std::ranges::find(_guiStack, controller, &DisplayVO::Controller);
    if (found == _guiStack.end()) {
        VantoruLog::LogWarningFormat("Cannot close screen {0}. It's not in the GUI stack",
                                     controller->Type().FullName());
        return;
    }
    // Copied because erasing the entry invalidates `found`, and CompleteClose still needs the mode
    // it was shown with.
    const DisplayVO closed = *found;
    _guiStack.erase(found);
    if (animate) {
        // Capturing `this` is enough here: AnimateAndDespawn runs the completion only after
        // checking that the stack still exists.
        AnimateAndDespawn(controller, [this, closed] { CompleteClose(closed); });
    } else {
        Despawn(controller);
        CompleteClose(closed);
    }
}

// Brings back what the closed dialog had covered. Say dialog D1 hid screen S, and D2 then hid D1.
// Closing D2 shows D1 again and moves the shade beneath it; closing D1 then removes the shade and
// shows S. Closing a screen only reports the changes.
void GuiManager::CompleteClose(const DisplayVO& closed) {
    const bool wasDialog = IsDialog(closed);
    if (wasDialog) {
        const std::vector<DisplayVO> dialogs = GetFromStack(IsDialog);
        if (!dialogs.empty() && dialogs.back().Controller->IsHidden()) {
            dialogs.back().Controller->Hide(false);
            dialogs.back().Controller->AnimateOpen();
        }
    }
    OnTopChanged();
    if (wasDialog) {
        if (GetFromStack(IsDialog).empty()) {
            DespawnModal();
            const std::vector<DisplayVO> screens = GetFromStack(IsScreen);
            if (!screens.empty() && screens.back().Controller->IsHidden()) {
                screens.back().Controller->Hide(false);
                screens.back().Controller->AnimateOpen();
            }
        } else {
            UpdateModal();
        }
    }
    // Sent last, when the shade and the uncovered entries are settled. The controller it names has
    // already been despawned.
    _onGuiStackChanged.Emit({closed.Controller, false});
}

// Starts the closing animation and leaves the despawn to OnClose. OnClose is set before the
// animation starts, so it is in place however soon the animation ends. `completion` may be empty.
void GuiManager::AnimateAndDespawn(Handle<GuiControllerBase> controller, std::function<void()> completion) {
    if (!controller) {
        return;
    }
    // The controller may outlive the stack, so the step holds it by handle; and it ends with this show, so that a
    // close of the instance's next show does not despawn it twice.
    controller->OnClose = [stack = Handle<GuiManager>(this), controller, completion = std::move(completion)] {
        controller->OnClose = [] {};
        if (!stack) {
            // Nobody will hand it out again, and left on, faded out, it would still take taps.
            controller->Dispose();
            controller->Owner().SetActive(false);
            return;
        }
        // Despawn comes before the completion, so a controller opened from there can already reuse
        // the pooled instance.
        stack->Despawn(controller);
        if (completion) {
            completion();
        }
    };
    controller->AnimateClose();
}

// Ends a show in one of three ways: a controller that asks to be kept is switched off where it is,
// one without a pool is destroyed, and the others go back to the pool. Dispose runs first in each
// case.
void GuiManager::Despawn(Handle<GuiControllerBase> controller) {
    if (!controller) {
        return;
    }
    controller->Dispose();
    // A pooled instance keeps its state into its next show, where it must not start out of sight.
    if (controller->IsHidden()) {
        controller->Hide(false);
    }
    SceneObject& instance = controller->Owner();
    if (controller->DontDestroyWhenClose()) {
        instance.SetActive(false);
        return;
    }
    if (!_spawnPool) {
        Destroy(&instance);
        return;
    }
    // Moves the instance out of the GUI root, so that it no longer takes up a sibling index there.
    instance.GetTransform().SetParent(&_spawnPool->GetTransform(), KeepPose::Local);
    _spawnPool->Despawn(&instance);
}

void GuiManager::CloseAll() {
    DespawnModal();
    // The stack is emptied before the first animation starts, so code called while closing sees no
    // entries. With no completion given, CompleteClose does not run and hidden entries are not
    // brought back.
    const std::list<DisplayVO> entries = std::exchange(_guiStack, {});
    for (const DisplayVO& entry : entries) {
        AnimateAndDespawn(entry.Controller, {});
    }
}

void GuiManager::CloseAll(const ControllerPredicate& predicate) {
    DespawnModal();
    std::list<DisplayVO> closing;
    for (auto entry = _guiStack.begin(); entry != _guiStack.end();) {
        // Fetched before the splice, which moves the node into `closing`; stepping on from `entry`
        // afterwards would walk that list instead.
        const auto next = std::next(entry);
        if (entry->Controller && predicate(*entry->Controller)) {
            closing.splice(closing.end(), _guiStack, entry);
        }
        entry = next;
    }
    for (const DisplayVO& entry : closing) {
        AnimateAndDespawn(entry.Controller, {});
    }
}

// Animations are turned off first, because CloseAllExcept starts the closing of each controller as
// it reaches it.
void GuiManager::ImmediatelyCloseAllExcept(TypeList except) {
    for (const DisplayVO& entry : _guiStack) {
        if (const Handle<GuiController> controller = entry.Controller.As<GuiController>()) {
            controller->DisableAnimation();
        }
    }
    CloseAllExcept(except);
}

void GuiManager::CloseAllExcept(TypeList except) {
    // Compares the exact type by address, so listing a base type does not keep a derived
    // controller, unlike the match in TryGet.
    const auto listed = [&](const TypeInfo& type) { return std::ranges::find(except, &type) != except.end(); };
    // The shade is not a stack entry, so it is kept by listing Modal among the types.
    if (!listed(TypeOf<Modal>())) {
        DespawnModal();
    }
    // Walks a copy because entries are erased on the way.
    const std::vector<DisplayVO> entries(_guiStack.begin(), _guiStack.end());
    for (const DisplayVO& entry : entries) {
        if (entry.Controller && listed(entry.Controller->Type())) {
            continue;
        }
        AnimateAndDespawn(entry.Controller, {});
        // Erased by controller rather than by position, since the calls above and the event below
        // may change the stack. The event does not wait for the closing animation to end.
        std::erase_if(_guiStack, [&](const DisplayVO& stacked) { return stacked.Controller == entry.Controller; });
        _onGuiStackChanged.Emit({entry.Controller, false});
    }
    OnTopChanged();
}

void GuiManager::CloseAllDialogs() {
    // Each one goes through Close, so the shade is removed and a hidden last screen returns once
    // no dialog is left.
    CloseInStack(IsDialog);
}

void GuiManager::CloseInStack(const std::function<bool(const DisplayVO&)>& predicate) {
    // GetFromStack returns a copy, which lets Close erase from the stack during the loop.
    for (const DisplayVO& entry : GetFromStack(predicate)) {
        Close(entry.Controller, true);
    }
}

void GuiManager::SetHide(const std::function<bool(const DisplayVO&)>& predicate, bool value) {
    for (const DisplayVO& entry : GetFromStack(predicate)) {
        if (entry.Controller) {
            entry.Controller->Hide(value);
        }
    }
}

// Copies matching entries from bottom to top, so back() of the result is the topmost match.
// CompleteClose relies on this order.
std::vector<GuiManager::DisplayVO>
GuiManager::GetFromStack(const std::function<bool(const DisplayVO&)>& predicate) const {
    std::vector<DisplayVO> found;
    std::ranges::copy_if(_guiStack, std::back_inserter(found), predicate);
    return found;
}

Handle<GuiControllerBase> GuiManager::GetStackLast() const {
    return _guiStack.empty() ? nullptr : _guiStack.back().Controller;
}

Handle<GuiControllerBase> GuiManager::GetStackLast(DisplayMode mode) const {
    // Searched from the top, so the newest entry of that mode is found.
    const auto found = std::ranges::find(_guiStack.rbegin(), _guiStack.rend(), mode, &DisplayVO::DisplayMode);
    return found == _guiStack.rend() ? nullptr : found->Controller;
}

std::vector<Handle<GuiControllerBase>> GuiManager::GetStack(DisplayMode mode) const {
    std::vector<Handle<GuiControllerBase>> found;
    for (const DisplayVO& entry : _guiStack) {
        if (entry.DisplayMode == mode) {
            found.push_back(entry.Controller);
        }
    }
    return found;
}

// Goes by whether a controller has its own canvas, whereas ModalWindowOpened goes by the mode it
// was shown with.
bool GuiManager::HasOpenWindows() const {
    return std::ranges::any_of(_guiStack, [](const DisplayVO& entry) {
        const Handle<GuiController> controller = entry.Controller.As<GuiController>();
        return controller && controller->InOwnCanvas();
    });
}

bool GuiManager::ModalWindowOpened() const {
    return std::ranges::any_of(_guiStack, IsDialog);
}

int GuiManager::GetCurrentMaxSortingOrder() const {
    // The result is never below 0, even for an empty stack or for negative orders.
    int highest = 0;
    for (const DisplayVO& entry : _guiStack) {
        if (const Handle<GuiController> controller = entry.Controller.As<GuiController>()) {
            highest = std::max(highest, controller->SortingOrder());
        }
    }
    return highest;
}

// The message layer is made at the first message and reused while it stays on the stack. As a
// persistent entry it keeps later screens beneath it.
Handle<Controllers::ScreenMessage> GuiManager::GetScreenMessage() {
    return TryGetOrCreate<Controllers::ScreenMessage>(DisplayMode::Persistent);
}

void GuiManager::ShowAlert(const std::string& message) {
    // The layer is empty when it could not be made, for instance for want of a template; the
    // message is then dropped.
    if (const Handle<Controllers::ScreenMessage> layer = GetScreenMessage()) {
        layer->ShowAlert(message);
    }
}

void GuiManager::ShowWarning(const std::string& message, float delay) {
    if (const Handle<Controllers::ScreenMessage> layer = GetScreenMessage()) {
        layer->ShowWarning(message, delay);
    }
}

void GuiManager::ShowMessage(const std::string& message) {
    if (const Handle<Controllers::ScreenMessage> layer = GetScreenMessage()) {
        layer->ShowMessage(message);
    }
}

void GuiManager::ShowConnection(bool connecting, const std::string& message) {
    if (const Handle<Controllers::ScreenMessage> layer = GetScreenMessage()) {
        layer->ShowConnection(connecting, message);
    }
}

// Empty, with an error in the log, when either the static canvas or its fade group is missing.
Handle<OpacityGroup> GuiManager::FadeLayer() const {
    const Handle<OpacityGroup> layer = _staticCanvas ? _staticCanvas->FadeCanvasGroup() : nullptr;
    if (!layer) {
        Log::Error("No fade canvas group attached");
    }
    return layer;
}

void GuiManager::DoFadeIn(const CGUI::Fade& fade) {
    const Handle<OpacityGroup> layer = FadeLayer();
    if (!layer) {
        return;
    }
    // As the last sibling, the layer covers what else lies under the same parent.
    layer->GetTransform().SetAsLastSibling();
    if (_contract->IsFadeEffectBlocking.Value()) {
        // Only switched on here; the end of a fade-out switches it off again.
        layer->SetBlocksInput(true);
    }
    // A fade still running would go on pulling the opacity its own way. `done` is copied into the
    // new tween because `fade` need not outlive this call.
    _fadeTweener.Kill();
    _fadeTweener = Tweens::Fade(layer, 1.0F, fade.seconds).SetTimeMode(TimeMode::Real).OnComplete([done = fade.done] {
        if (done) {
            done();
        }
    });
}

void GuiManager::DoFadeOut(const CGUI::Fade& fade) {
    const Handle<OpacityGroup> layer = FadeLayer();
    if (!layer) {
        return;
    }
    _fadeTweener.Kill();
    _fadeTweener =
        Tweens::Fade(layer, 0.0F, fade.seconds).SetTimeMode(TimeMode::Real).OnComplete([layer, done = fade.done] {
            // The layer can be destroyed while the fade runs, so the handle is tested. Input stays
            // blocked until the layer has faded out completely, and is free again before `done`
            // runs.
            if (layer) {
                layer->SetBlocksInput(false);
            }
            if (done) {
                done();
            }
        });
}

} // namespace Vantoru::Gui
