/*
 * Checks the pool that reuses copies of a template: handing out and taking back, copies that
 * outlive their pool, and the spawn notices. A copy carries a PoolComponent that leads back to its
 * Pool, while PoolManager finds the pool for a template or a copy and destroys objects that belong
 * to none. Noted records the notices so that their number and order can be compared.
 */
#include "engine/content/Content.h"
#include "engine/content/Describe.h"
#include "engine/ui/RectTransform.h"
#include "gui/RegisterTypes.h"
#include "gui/core/pool/IPoolable.h"
#include "gui/core/pool/PoolComponent.h"
#include "gui/core/pool/PoolManager.h"
#include "gui/core/pool/PoolableUtils.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Vantoru::Gui::GuiPool;
using namespace Testing;
using namespace testing;

namespace Testing::Gui {

/// Notes the pool's notices.
class Noted : public Behaviour, public IPoolable {
    ENGINE_TYPE(Noted);

public:
    void OnSpawn() override { notes.emplace_back("spawn"); }
    void OnUnspawn() override { notes.emplace_back("unspawn"); }

    std::vector<std::string> notes;
};

ENGINE_DESCRIBE(Noted, Behaviour, "Testing.Gui.Noted") {}

} // namespace Testing::Gui

namespace {

using Testing::Gui::Noted;

void Register(TypeRegistry& types) {
    Vantoru::Gui::RegisterTypes(types);
    types.Add<Noted>();
}

TEST(GuiPool, HandsOutTheLastFreedCopyAndRefusesStrangers) {
    Harness engine({.registerTypes = Vantoru::Gui::RegisterTypes});
    engine.WriteContent("Cell.json", R"({"components": {"RectTransform": {"anchor": "Stretch", "margins": 8}}})");
    const auto cell = Content::LoadTemplate("Cell.json");
    const auto list = engine.Spawn(R"({"components": {"RectTransform": {"size": 100}}})");

    // There is one pool for the template, so PoolManager::Spawn below draws from this same object.
    Pool& pool = PoolManager::GetPool(cell);
    const auto first = PoolManager::Spawn(cell);
    const auto second = pool.SpawnInParent(&list->GetTransform(), true);
    EXPECT_NE(first, second);
    // The cell stretches to its parent less a margin of 8 on each side: 100 - 2 * 8 = 84.
    EXPECT_EQ(second->GetComponent<RectTransform>()->Size(), Vec2(84));

    // The two copies go back by different routes into the same pool, second before first. The last
    // one freed is the first handed out, so Spawn returns first and second stays free.
    second->GetComponent<PoolComponent>()->Unspawn();
    PoolManager::Unspawn(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool.Spawn(), first);
    // The copy is already free, so returning it again must not enter it twice; otherwise two
    // callers could be given the same object.
    pool.Unspawn(second);
    EXPECT_EQ(pool.FreeCount(), 1U);

    const auto stranger = engine.Spawn("{}");
    PoolManager::Unspawn(stranger);
    engine.Frame();
    EXPECT_FALSE(stranger) << "an object from no pool is destroyed";
}

TEST(GuiPool, ACopyOutlivingItsPoolNoLongerLeadsBackToIt) {
    Harness engine({.registerTypes = Vantoru::Gui::RegisterTypes});
    const auto cell = engine.Spawn(R"({"components": {"RectTransform": {}}})");
    const auto list = engine.Spawn(R"({"components": {"RectTransform": {}}})");
    Handle<SceneObject> copy;
    {
        // The block ends the pool while its copy lives on. The pool has to clear the copy's link
        // as it goes, or the Unspawn below would follow a dangling pointer.
        Pool pool(cell, &list->GetTransform());
        copy = pool.Spawn();
    }
    const auto pooled = copy->GetComponent<PoolComponent>();
    EXPECT_EQ(pooled->Pool, nullptr);
    pooled->Unspawn();
    // Without a pool the component's own Unspawn does nothing, in contrast to
    // PoolManager::Unspawn, which destroys the copy.
    EXPECT_TRUE(copy->ActiveSelf());
    PoolManager::Unspawn(copy);
    engine.Frame();
    EXPECT_FALSE(copy) << "with no pool to go back to it is destroyed";
}

TEST(GuiPool, NoticesReachEveryPoolableOfTheTreeInactiveOnesIncluded) {
    Harness engine({.registerTypes = Register});
    const auto root = engine.Spawn(R"({"components": {"Noted": {}}, "children": [
        {"name": "Off", "active": false, "components": {"Noted": {}}}]})");
    PoolableUtils::NotifySpawn(*root);
    PoolableUtils::NotifyUnspawn(*root);
    // The child is inactive, so a search limited to active objects would leave its notes empty.
    for (const auto& noted : {root->GetComponent<Noted>(), root->Find("Off")->GetComponent<Noted>()}) {
        EXPECT_THAT(noted->notes, ElementsAre("spawn", "unspawn"));
    }
}

} // namespace
