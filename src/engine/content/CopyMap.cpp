/*
 * Links originals to their copies, then fills the copies in passes; a pair must be added before
 * `CopyFields`, or handles to its original are not re-pointed.
 */
#include "engine/content/CopyMap.h"

#include "engine/content/TypeInfo.h"

namespace Engine {

CopyMap::~CopyMap() {
    for (Object* original : _originals) {
        original->_copy = nullptr;
    }
}

void CopyMap::Add(Object& original, Object& copy) {
    original._copy = &copy;
    _originals.push_back(&original);
}

void CopyMap::CopyFields() const {
    for (const Object* original : _originals) {
        for (const FieldInfo& field : original->Type().Fields()) {
            field.copy(*original, *original->_copy, *this);
        }
    }
    // Waits for the first loop, so that each hook finds the described fields of all copies filled.
    for (const Object* original : _originals) {
        original->_copy->FieldsCopied(*original, *this);
    }
    for (const Object* original : _originals) {
        original->_copy->FieldsAssigned();
    }
}

} // namespace Engine
