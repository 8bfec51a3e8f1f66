/*
 * Lends pooled count labels and border arrows to crowds. AddCrowd takes a label, ties it to the
 * crowd's screen position and unit count, and takes an arrow too unless the crowd has player
 * input; two maps remember who holds what. Once Init has supplied both cameras, EachFrame aims the
 * lent arrows. The active flag marks an object as lent, so RemoveCrowd and Deinit give objects
 * back by switching them off.
 */
#include "gameplay/views/CrowdInfoView.h"

#include "engine/content/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/components/CPlayerInputHandlingInfo.h"
#include "gameplay/views/PlaceView.h"
#include "gameplay/views/PointerArrow.h"

namespace Vantoru::Pellworth {

using Corvane::Components::CPlayerInputHandlingInfo;

namespace {

/// Labels and arrows made in advance.
constexpr int Pooled = 5;
/// The viewport point from which the arrows point.
constexpr Vec2 PointerCentre{0.5F, 0.45F};

void Tint(const SceneObject& object, Color color) {
    if (const auto image = object.GetComponent<Image>()) {
        image->SetColor(color);
    }
}

// Searches inactive children too, so the number can be written while the text is switched off.
void ShowCount(const SceneObject& label, int count) {
    if (const auto text = label.GetComponentInChildren<Text>(Include::Inactive)) {
        text->SetText(std::to_string(count));
    }
}

} // namespace

ENGINE_DESCRIBE(CrowdInfoView, Behaviour, "Vantoru.Pellworth.CrowdInfoView") {
    type.Field("_countPref", &CrowdInfoView::_countPref);
    type.Field("_pointerArrowPref", &CrowdInfoView::_pointerArrowPref);
    type.Field("_leaders", &CrowdInfoView::_leaders);
}

void CrowdInfoView::WhenCreated() {
    for (int i = 0; i < Pooled; ++i) {
        if (_countPref) {
            const auto label = Instantiate(_countPref, Handle<Transform>(GetTransform()));
            label->SetActive(false);
            _countsList.push_back(label);
        }
        if (_pointerArrowPref) {
            const auto arrow = Instantiate(_pointerArrowPref, Handle<Transform>(GetTransform()));
            arrow->Owner().SetActive(false);
            _pointersList.push_back(arrow);
        }
    }
}

Handle<SceneObject> CrowdInfoView::GetNumbersFromPool() {
    for (const auto label : _countsList) {
        // The test looks at the whole hierarchy, so lent and free labels can be told apart while
        // this view's own object is active.
        if (label && !label->ActiveInHierarchy()) {
            label->SetActive(true);
            return label;
        }
    }
    const auto label = Instantiate(_countPref, Handle<Transform>(GetTransform()));
    _countsList.push_back(label);
    return label;
}

// The flag tested is that of the arrow's owner, not of the holder that SetPointer shows and hides,
// so an arrow whose crowd is on screen still counts as lent.
Handle<PointerArrow> CrowdInfoView::GetPointerFromPool() {
    for (const auto arrow : _pointersList) {
        if (arrow && !arrow->Owner().ActiveInHierarchy()) {
            arrow->Owner().SetActive(true);
            return arrow;
        }
    }
    const auto arrow = Instantiate(_pointerArrowPref, Handle<Transform>(GetTransform()));
    _pointersList.push_back(arrow);
    return arrow;
}

void CrowdInfoView::Init(const std::vector<CrowdHandle>& crowds, Handle<Camera> mainCam, Handle<Camera> extraCam) {
    for (const CrowdHandle& crowd : crowds) {
        AddCrowd(crowd);
    }
    _mainCam = mainCam;
    _extraCam = extraCam;
}

void CrowdInfoView::AddCrowd(const CrowdHandle& crowd) {
    // The template is checked before the pool is asked, because GetNumbersFromPool instantiates it
    // unchecked when no label is free.
    if (!crowd || !_countPref) {
        return;
    }
    const Handle<SceneObject> label = GetNumbersFromPool();
    Tint(*label, crowd->crowdColors.uiColor);
    crowd->InfoScreenPosition
        .Subscribe([label](Vec2 point) {
            if (label) {
                label->GetTransform().SetPosition({point, 0});
            }
        })
        .AddTo(crowd->LifetimeDisposables)
        .AddTo(*label);
    crowd->Units.CountChanged()
        .Subscribe([label](int count) {
            if (label) {
                ShowCount(*label, count);
            }
        })
        .AddTo(crowd->LifetimeDisposables)
        .AddTo(*label);
    // Position and count are also set once directly, so the label is right without waiting for a
    // change.
    label->GetTransform().SetPosition({crowd->InfoScreenPosition.Value(), 0});
    ShowCount(*label, crowd->Units.Count());
    _countsDic[crowd] = label;
    // The label is already in place here, so a player's crowd keeps its count and just goes
    // without an arrow.
    if (crowd->GetComponent<CPlayerInputHandlingInfo>() || !_pointerArrowPref) {
        return;
    }
    const Handle<PointerArrow> arrow = GetPointerFromPool();
    arrow->Owner().SetName(crowd->Owner().Name() + "_Pointer");
    arrow->SetColor(crowd->crowdColors.uiColor);
    _pointersDic[crowd] = arrow;
}

void CrowdInfoView::EachFrame() {
    if (!_mainCam || !_extraCam) {
        return;
    }
    for (const auto& [crowd, arrow] : _pointersDic) {
        if (!crowd || !arrow) {
            continue;
        }
        const Vec3 world = crowd->GetTransform().Position();
        const Vec3 seen = _mainCam->WorldToViewportPoint(world);
        // A coordinate equals its clamped value exactly when it lies in 0 to 1, edges included:
        // 1.2 clamps to 1, differs, and so counts as off screen.
        const bool onScreen = seen.x == Math::Clamp01(seen.x) && seen.y == Math::Clamp01(seen.y);
        // The main camera decides whether the arrow shows; the extra camera's view of the same
        // point decides where it aims.
        const Vec3 mapped = _extraCam->WorldToViewportPoint(world);
        arrow->SetPointer(!onScreen, PointerCentre, {mapped.x, mapped.y});
    }
}

void CrowdInfoView::RenewLeaders(const std::vector<CrowdHandle>& crowds) const {
    for (const auto row : _leaders) {
        if (row) {
            row->Owner().SetActive(false);
        }
    }
    // Row i belongs to rank i: with 3 crowds and 5 rows, rows 3 and 4 stay off, and an empty crowd
    // handle leaves a gap instead of moving later ranks up.
    for (std::size_t i = 0; i < crowds.size() && i < _leaders.size(); ++i) {
        const auto row = _leaders[i];
        if (!row || !crowds[i]) {
            continue;
        }
        Tint(row->Owner(), crowds[i]->crowdColors.uiColor);
        row->RenewData(crowds[i]->userName, crowds[i]->Units.Count());
        row->Owner().SetActive(true);
    }
}

void CrowdInfoView::RemoveCrowd(const CrowdHandle& crowd) {
    // Find points into the map, so the label is switched off before its entry is removed.
    if (const auto* label = _countsDic.Find(crowd)) {
        if (*label) {
            (*label)->SetActive(false);
        }
        _countsDic.Remove(crowd);
    }
    if (const auto* arrow = _pointersDic.Find(crowd)) {
        if (*arrow) {
            (*arrow)->Owner().SetActive(false);
        }
        _pointersDic.Remove(crowd);
    }
}

void CrowdInfoView::Deinit() {
    for (const auto label : _countsList) {
        if (label) {
            label->SetActive(false);
        }
    }
    for (const auto arrow : _pointersList) {
        if (arrow) {
            arrow->Owner().SetActive(false);
        }
    }
    // The pool lists stay filled for the next Init; with the maps empty, EachFrame has nothing to
    // aim.
    _countsDic.Clear();
    _pointersDic.Clear();
}

} // namespace Vantoru::Pellworth
