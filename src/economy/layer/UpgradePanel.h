#pragma once

#include <cstdint>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"

namespace BusinessSystem::UI {

// The upgrade dialog: what the business pays now and after the upgrade, the price, and the
// counter of upgrades toward the next milestone, 1 to 15 and round again.
class UpgradePanel final : public engine::Behaviour, public ProjectUtils::Injectable<UpgradePanel> {
public:
    static constexpr std::uint32_t MilestoneLength = 15;
    static constexpr std::string_view CurrentIncomeKey = "GUI/BusinessCurrentIncome";
    static constexpr std::string_view IncomeGrowthKey = "GUI/BusinessIncomeGrowth";
    static constexpr std::string_view LevelKey = "Formats/BusinessLevel";
    static constexpr std::string_view UpgradesInfoKey = "GUI/BusinessUpgradesInfo";

    // The upgrades counted toward the milestone for the next upgrade number.
    static std::uint32_t MilestoneCount(std::uint32_t level);

    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* CurrentIncome = nullptr;
    engine::widgets::Text* IncomeGrowth = nullptr;
    engine::widgets::Button* BuyButton = nullptr;
    engine::widgets::Text* BuyCost = nullptr;
    engine::widgets::Button* GreyButton = nullptr;
    engine::widgets::Text* GreyCost = nullptr;
    engine::widgets::Button* CloseButton = nullptr;
    engine::widgets::Text* Level = nullptr;
    engine::widgets::Text* Counter = nullptr;
    engine::widgets::Image* CounterBar = nullptr;
    engine::widgets::Text* CounterTarget = nullptr;

    engine::Event<> OnBuy;
    engine::Event<> OnClose;

    void SetInfo(const std::string& businessName, std::uint32_t level, const std::string& upgradeCost,
                 const std::string& totalIncome, const std::string& incomeGrowth, bool isEnoughCurrency);
    // The item of the free-upgrade video: this business.
    const std::string& GetVideoItem() const { return m_VideoItem; }
    std::uint32_t GetCount() const { return m_Count; }

private:
    std::string Format(std::string_view key, const TextUtils::FormatArg& arg) const;

    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::string m_VideoItem;
    std::uint32_t m_Count = 0;
};

}  // namespace BusinessSystem::UI
