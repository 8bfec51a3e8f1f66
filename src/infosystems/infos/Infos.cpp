/*
 * Keeps the lists in a map keyed by the address of the type's description, so infos are grouped by
 * exactly the type passed in. Additions and removals change the list first and run the matching
 * command afterwards, so a subscriber that reads the list sees the new state.
 */
#include "infosystems/infos/Infos.h"

#include "engine/content/Describe.h"
#include "infosystems/infos/BaseInfoCore.h"

namespace Tarnwick::Common::InfoSystems::SystemImplementation {

ENGINE_DESCRIBE(Infos, Behaviour, "Tarnwick.Common.InfoSystems.SystemImplementation.Infos") {
    type.Field("_logDebug", &Infos::_logDebug);
}

std::string SingletonObjectName(const TypeInfo& type) {
    return type.FullName() + " (Singleton)";
}

std::shared_ptr<InfoListCore> Infos::GetInfosOfType(const TypeInfo& infoType) {
    // Refers to the map's own slot, so the assignment below stores the new list for later
    // requests.
    std::shared_ptr<InfoListCore>& list = _infos[&infoType];
    if (!list) {
        list = std::make_shared<InfoListCore>(infoType);
    }
    return list;
}

void Infos::AddInfo(const TypeInfo& type, Handle<InfoImplementation::BaseInfoCore<void>> info,
                    InfoListCore::NodePtr& node) {
    node = GetInfosOfType(type)->Append(info);
    NewInfoAdded.Execute({&type, info});
    if (_logDebug) {
        Log::Info("[Infos]:\tAdded info of type #{}#", type.FullName());
    }
}

void Infos::RemoveInfo(const TypeInfo& type, Handle<InfoImplementation::BaseInfoCore<void>> info,
                       const InfoListCore::NodePtr& node) {
    // Looks the list up without creating one; a type that has none gets no announcement.
    const std::shared_ptr<InfoListCore>* list = _infos.Find(&type);
    if (!list) {
        return;
    }
    (*list)->Remove(node);
    InfoRemoved.Execute({&type, info});
    if (_logDebug) {
        Log::Info("[Infos]:\tRemoved info of type #{}#", type.FullName());
    }
}

} // namespace Tarnwick::Common::InfoSystems::SystemImplementation
