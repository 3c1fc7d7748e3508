#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currencies/stars/StarsItemsInfo.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "di/Required.h"
#include "ui/items/stars/MetaStarViews.h"

namespace ItemsView {

// What the job cells' star badge and button read of the stars: the stars a job still holds, the
// state of its star and the player's collecting it.
class MetaStarBehaviourInstaller final : public di::IInstaller {
public:
    // None once the item's stars were granted in this life, else the item's stars.
    class Reward final : public MetaStarBehaviour::IReward {
    public:
        using Inject = di::Deps<MetaIntegration::StarsItemsInfo>;

        explicit Reward(di::Required<const MetaIntegration::StarsItemsInfo> info) : m_Info(std::move(info)) {}

        std::uint32_t GetValue(std::string_view itemName) const override {
            return m_Info->IsActivated(itemName) ? 0 : m_Info->GetStarsCount(itemName);
        }

    private:
        std::shared_ptr<const MetaIntegration::StarsItemsInfo> m_Info;
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsView
