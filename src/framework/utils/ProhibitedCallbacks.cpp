/*
 * Intersects the given set with the callbacks the type declares and returns their names in the
 * order of EnumEntries, or an empty list.
 */
#include "framework/utils/ProhibitedCallbacks.h"

namespace Tarnwick::Common {

std::vector<std::string_view> ProhibitedCallbacks::DeclaredBy(const TypeInfo& type, CallbackSet prohibited) {
    std::vector<std::string_view> names;
    for (const auto& [name, callback] : EnumEntries<Callback>) {
        if (prohibited.Has(callback) && type.DeclaredCallbacks().Has(callback)) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace Tarnwick::Common
