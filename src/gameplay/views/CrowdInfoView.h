#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Vantoru::Corvane::Components {
class CCrowdInfo;
}

namespace Vantoru::Pellworth {

class PlaceView;
class PointerArrow;

/// The game screen's views of the crowds: a count label that follows each crowd, the leaderboard rows, and a border
/// arrow towards each bot crowd that is off screen. Labels and arrows are pooled and reused across rounds.
class CrowdInfoView : public Behaviour {
    ENGINE_TYPE(CrowdInfoView);

public:
    using CrowdHandle = Handle<Corvane::Components::CCrowdInfo>;

    void Init(const std::vector<CrowdHandle>& crowds, Handle<Camera> mainCam, Handle<Camera> extraCam);
    void AddCrowd(const CrowdHandle& crowd);
    /// Hides the crowd's label and arrow and forgets both; a crowd it does not know is ignored.
    void RemoveCrowd(const CrowdHandle& crowd);
    /// Fills the rows from crowds in rank order; rows beyond them stay off.
    void RenewLeaders(const std::vector<CrowdHandle>& crowds) const;
    void Deinit();

    /// The first free label, switched on; a new one when all are in use.
    Handle<SceneObject> GetNumbersFromPool();
    Handle<PointerArrow> GetPointerFromPool();

private:
    void WhenCreated() override;
    void EachFrame() override;

    Handle<SceneObject> _countPref;
    Handle<PointerArrow> _pointerArrowPref;
    std::vector<Handle<PlaceView>> _leaders;
    std::vector<Handle<SceneObject>> _countsList;
    std::vector<Handle<PointerArrow>> _pointersList;
    OrderedMap<CrowdHandle, Handle<SceneObject>> _countsDic;
    OrderedMap<CrowdHandle, Handle<PointerArrow>> _pointersDic;
    Handle<Camera> _mainCam;
    Handle<Camera> _extraCam;
};

} // namespace Vantoru::Pellworth
