/*
 * Checks the contract container and the lookup of contracts by owner. A contract is created on
 * demand for an owner and an identifier, while a container maps a type to one contract and hands
 * it out directly, through a one-time wait or through a lasting stream. Disposing a contract or a
 * registration takes it out of the lookup again.
 */
#include "framework/contracts/Container.h"
#include "framework/contracts/ContractExtension.h"
#include "support/Harness.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common;
using namespace Testing;
using namespace testing;

namespace Sample {
// The namespace is part of the type name that the container's error message is expected to
// contain.
struct CService : Contract<CService> {};
struct CSpecialService : CService {};
} // namespace Sample

namespace {

using namespace Sample;

TEST(Contract, IsOnePerOwnerAndIdentifier) {
    Harness engine;
    const auto component = engine.Add<Probe>();
    const auto contract = Extensions::ContractExtension::Get<CService>(component);

    // A component and the object that owns it lead to the same contract; a different identifier
    // leads to a separate one.
    EXPECT_EQ(CService::Get(&component->Owner()), contract);
    EXPECT_NE(CService::Get(component, "other"), contract);
    EXPECT_EQ(CService::TryGet(engine.Add<Probe>()), nullptr);
    contract->Dispose();
    EXPECT_EQ(CService::TryGet(component), nullptr);
    EXPECT_THAT([] { CService::Get(Handle<Probe>()); }, ThrowsMessage<ArgumentNullError>(HasSubstr("component")));
}

TEST(Container, RefusesATakenTypeAndAContractItHolds) {
    Container container;
    const auto contract = std::make_shared<CService>();
    const Disposable registration = container.Register(contract);

    EXPECT_THAT(
        [&] { container.Register(std::make_shared<CService>()); },
        ThrowsMessage<InvalidOperationError>("Current type Sample.CService of contract is exists in container"));
    // The type slot is free here, so the refusal comes from the contract itself being registered
    // already.
    EXPECT_THROW(container.Register(contract, typeid(CSpecialService)), InvalidOperationError);
    EXPECT_EQ(container.Resolve<CService>(), contract);

    registration.Dispose();
    EXPECT_EQ(container.Resolve<CService>(), nullptr);
    // Disposing the registration freed both the type and the contract. The entry stays although
    // the returned Disposable is dropped, and resolving it fails on the cast because the object is
    // a plain CService.
    container.Register(contract, typeid(CSpecialService));
    EXPECT_THROW(container.Resolve<CSpecialService>(), std::bad_cast);
}

TEST(Container, WaitsDeliverDerivedContractsOnceAndStreamsDeliverAll) {
    Container container;
    CompositeDisposable subscriptions;
    std::vector<std::shared_ptr<CService>> once;
    std::vector<std::shared_ptr<CService>> all;
    const auto special = std::make_shared<CSpecialService>();
    const auto plain = std::make_shared<CService>();
    container.ResolveAsync<CService>().Subscribe([&](const auto& c) { once.push_back(c); }).AddTo(subscriptions);
    container.ResolveStream<CService>().Subscribe([&](const auto& c) { all.push_back(c); }).AddTo(subscriptions);

    container.Register(special);
    container.Register(plain);
    // A wait that starts late gets the contract registered under exactly CService, which is the
    // plain one, and gets it at once.
    container.ResolveAsync<CService>().Subscribe([&](const auto& c) { once.push_back(c); }).AddTo(subscriptions);

    EXPECT_THAT(once, ElementsAre(special, plain));
    EXPECT_THAT(all, ElementsAre(special, plain));
    // Three subscriptions were added, but both waits ended with their first delivery, which leaves
    // the stream.
    EXPECT_EQ(subscriptions.Count(), 1U);
}

} // namespace
