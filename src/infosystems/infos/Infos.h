#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reactive/Subject.h"
#include "infosystems/infos/InfoList.h"
#include "infosystems/infos/Singleton.h"

namespace Tarnwick::Common::InfoSystems::SystemImplementation {

/// What the registry announces: the type under which an info joined or left, and the info.
struct InfoAnnouncement {
    const TypeInfo* Type = nullptr;
    Handle<InfoImplementation::BaseInfoCore<void>> Info;
};

/// The enabled infos, one list per exact type. Only the info bases add and remove; systems read the lists and hear
/// the announcements.
class Infos : public Singleton<Infos> {
    ENGINE_TYPE(Infos);

public:
    /// Appends the info to the list of T, not of its run-time class. `node` is set before the announcement, in
    /// which the info may already leave again.
    template <class T>
    void AddInfo(T& newInfo, InfoListCore::NodePtr& node) {
        AddInfo(TypeOf<T>(), Handle<InfoImplementation::BaseInfoCore<void>>(newInfo), node);
    }

    template <class T>
    void RemoveInfo(T& info, const InfoListCore::NodePtr& node) {
        RemoveInfo(TypeOf<T>(), Handle<InfoImplementation::BaseInfoCore<void>>(info), node);
    }

    /// Never empty: a type that was never seen gets an empty list, which is kept.
    std::shared_ptr<InfoListCore> GetInfosOfType(const TypeInfo& infoType);

    template <class T>
    InfoList<T> GetInfosOfType() {
        return InfoList<T>(GetInfosOfType(TypeOf<T>()));
    }

    /// After the info has joined its list.
    ReactiveCommand<InfoAnnouncement> NewInfoAdded;
    /// After the info has left its list.
    ReactiveCommand<InfoAnnouncement> InfoRemoved;

private:
    void AddInfo(const TypeInfo& type, Handle<InfoImplementation::BaseInfoCore<void>> info,
                 InfoListCore::NodePtr& node);
    void RemoveInfo(const TypeInfo& type, Handle<InfoImplementation::BaseInfoCore<void>> info,
                    const InfoListCore::NodePtr& node);

    /// Writes every addition and removal to the log.
    bool _logDebug = false;
    OrderedMap<const TypeInfo*, std::shared_ptr<InfoListCore>> _infos;
};

} // namespace Tarnwick::Common::InfoSystems::SystemImplementation
