#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/navigation/IMetaMarkersInfo.h"
#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// "Meta": with the spaceport standing, while a new rocket part can be started; before, while the
// spaceport can be paid for or its finished building waits to be confirmed.
class MetaMarkersSet final : public IMarkersSet {
public:
    MetaMarkersSet(std::string name, std::shared_ptr<const GameView::IMetaMarkersInfo> info)
        : m_Name(std::move(name)), m_Info(std::move(info)) {}

    bool IsMarked(std::string_view name) const override {
        if (name != m_Name || !m_Info) {
            return false;
        }
        if (m_Info->IsBuildingConfirmed()) {
            return m_Info->HasAvailableNewQuests();
        }
        return m_Info->IsBuildingFinished() || m_Info->IsBuildingAvailable();
    }
    MarkerPtr Resolve(std::string_view name) const override {
        if (name != m_Name || !m_Info) {
            return nullptr;
        }
        return IMarkersSet::Resolve(name);
    }
    // The spaceport is paid for in coins.
    bool Follows(std::string_view name, ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything || name == m_Name;
    }

private:
    std::string m_Name;
    std::shared_ptr<const GameView::IMetaMarkersInfo> m_Info;
};

}  // namespace Markers
