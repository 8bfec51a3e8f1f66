#pragma once

#include "framework/ecs/Entity.h"

#include <algorithm>

// Type attributes of systems, which subclasses inherit: `type.Attribute(OnEntitiesWithComponents{TypesOf<A, B>()})`.
namespace Ombrix::Core {

template <class... Types>
TypeList TypesOf() {
    return {&TypeOf<Types>()...};
}

/// The system is added to the systems container's object once the first scene has loaded.
struct RegisterAutomatically {};

struct OnEntitiesWithComponents {
    TypeList RequiredComponents;
};

struct OnEntitiesWithoutComponents {
    TypeList ExcludedComponents;
};

struct SystemTags {
    std::vector<std::string> Tags;
};

/// These systems must be catalogued and enabled; it is an error in the log when one is not.
struct RequireAnotherSystems {
    TypeList RequiredSystems;
};

/// For tools only: systems run in the order of their creation.
struct SystemExecutionOrder {
    static constexpr int Middle = 200;
    static constexpr int Reach = 50;

    explicit SystemExecutionOrder(int order) : ExecutionOrder(Middle + std::clamp(order, -Reach, Reach)) {}

    int ExecutionOrder;
};

/// The items that the type's attributes list in `list`, in order and without repeats.
template <class Attribute, class Item>
std::vector<Item> CollectListed(const TypeInfo& type, std::vector<Item> Attribute::* list) {
    std::vector<Item> items;
    for (const Attribute& attribute : type.Attributes<Attribute>()) {
        for (const Item& item : attribute.*list) {
            if (std::ranges::find(items, item) == items.end()) {
                items.push_back(item);
            }
        }
    }
    return items;
}

} // namespace Ombrix::Core
