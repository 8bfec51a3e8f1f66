#include "engine/content/Content.h"
#include "engine/ui/RectTransform.h"
#include "gui/RegisterTypes.h"
#include "gui/core/pool/PoolComponent.h"
#include "gui/core/pool/PoolManager.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Vantoru::Gui::GuiPool;
using namespace Testing;
using namespace testing;

namespace {

TEST(GuiPool, HandsOutTheLastFreedCopyAndRefusesStrangers) {
    Harness engine({.registerTypes = Vantoru::Gui::RegisterTypes});
    engine.WriteContent("Cell.json", R"({"components": {"RectTransform": {"anchor": "Stretch", "margins": 8}}})");
    const auto cell = Content::LoadTemplate("Cell.json");
    const auto list = engine.Spawn(R"({"components": {"RectTransform": {"size": 100}}})");

    Pool& pool = PoolManager::GetPool(cell);
    const auto first = PoolManager::Spawn(cell);
    const auto second = pool.SpawnInParent(&list->GetTransform(), true);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetComponent<RectTransform>()->Size(), Vec2(84));

    second->GetComponent<PoolComponent>()->Unspawn();
    PoolManager::Unspawn(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool.Spawn(), first);
    pool.Unspawn(second);
    EXPECT_EQ(pool.FreeCount(), 1U);

    const auto stranger = engine.Spawn("{}");
    PoolManager::Unspawn(stranger);
    engine.Frame();
    EXPECT_FALSE(stranger) << "an object from no pool is destroyed";
}

} // namespace
