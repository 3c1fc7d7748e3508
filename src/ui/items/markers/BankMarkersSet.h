#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/navigation/IBankMarkersInfo.h"
#include "shell/navigation/IPetsMarkersInfo.h"
#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// One name, on while a feature's answer says so; off without the feature.
template <class TInfo, bool (TInfo::*Ask)() const>
class InfoMarkersSet final : public IMarkersSet {
public:
    InfoMarkersSet(std::string name, std::shared_ptr<const TInfo> info)
        : m_Name(std::move(name)), m_Info(std::move(info)) {}

    bool IsMarked(std::string_view name) const override {
        return name == m_Name && m_Info && (*m_Info.*Ask)();
    }
    MarkerPtr Resolve(std::string_view name) const override {
        if (name != m_Name || !m_Info) {
            return nullptr;
        }
        return MakeMarker([this] { return (*m_Info.*Ask)(); });
    }
    // A deposit ends on the server's clock.
    bool Follows(std::string_view, ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything;
    }

private:
    std::string m_Name;
    std::shared_ptr<const TInfo> m_Info;
};

// "Bank": while a deposit waits to be collected.
using BankMarkersSet =
    InfoMarkersSet<GameView::IBankMarkersInfo, &GameView::IBankMarkersInfo::HasFinishedDeposits>;
// "Pets": while an owned pet is not fed.
using PetsMarkersSet = InfoMarkersSet<GameView::IPetsMarkersInfo, &GameView::IPetsMarkersInfo::HasHungryPets>;

}  // namespace Markers
