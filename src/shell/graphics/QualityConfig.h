#pragma once

#include "engine/content/Asset.h"
#include "engine/core/OrderedMap.h"
#include "framework/Namespaces.h"
#include "shell/graphics/Quality.h"
#include "shell/graphics/QualityData.h"

namespace Vantoru::GameGraphics {

using QualitySettingsDict = OrderedMap<Quality, QualityData>;

/// The settings of every quality level, authored by the level's name. A level without a record is an error at load.
class QualityConfig : public Asset {
    ENGINE_TYPE(QualityConfig);

public:
    QualitySettingsDict qualitySettingsDict;

private:
    void Validate() override;
};

} // namespace Vantoru::GameGraphics
