#include "engine/core/Object.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/reactive/Disposable.h"

#include <fmt/format.h>

#include <vector>

namespace Engine {

namespace {

/// Outlives every run, so that a handle kept from an earlier run is dead instead of dangling.
class SlotTable {
public:
    ObjectId Take(Object& object) {
        if (_free.empty()) {
            _free.push_back({static_cast<std::uint32_t>(_slots.size()), 1});
            _slots.push_back({.generation = 1});
            Detail::Slots = _slots.data();
        }
        // The free list knows the generation, so that taking a slot only writes to it: a burst of copies takes
        // slots all over the table, and reading each one would wait on memory.
        const ObjectId id = _free.back();
        _free.pop_back();
        _slots[id.slot].object = &object;
        return id;
    }

    void Free(ObjectId id) {
        Detail::Slot& slot = _slots[id.slot];
        if (slot.generation == id.generation) {
            slot = {.generation = id.generation + 1};
            _free.push_back({id.slot, id.generation + 1});
        }
    }

private:
    std::vector<Detail::Slot> _slots{Detail::EmptySlot};
    std::vector<ObjectId> _free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

} // namespace

void Detail::ThrowDeadHandle(ObjectId id, const std::type_info& type) {
    throw DeadHandleError(
        fmt::format("The {} is {}", FullNameOf(type), id == ObjectId{} ? "not set" : "already destroyed"));
}

const TypeInfo& Object::StaticType() {
    static const TypeInfo type("Engine.Object", nullptr);
    return type;
}

Object::Object() : _id(Table().Take(*this)) {}

Object::~Object() {
    Table().Free(_id);
}

CompositeDisposable& Object::UntilDestroyed() {
    if (!_untilDestroyed) {
        _untilDestroyed = std::make_unique<CompositeDisposable>();
    }
    return *_untilDestroyed;
}

void Object::Retire() {
    if (_untilDestroyed) {
        _untilDestroyed->Dispose();
    }
    Table().Free(_id);
}

} // namespace Engine
