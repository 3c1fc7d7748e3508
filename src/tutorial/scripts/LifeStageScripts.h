#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "collections/wishes/model/Wishes.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareGroup.h"
#include "frame/UpdateDispatcher.h"
#include "tutorial/items/CoreItemsInfo.h"
#include "tutorial/items/WelfareItemsInfo.h"
#include "tutorial/stages/IScript.h"

namespace Tutorial {

// Little life left: the character's years and where to buy more.
class YearsLeftStageScript final : public IScript {
public:
    // Ready below this many whole years left.
    static constexpr std::uint32_t YearsBound = 50;

    explicit YearsLeftStageScript(std::shared_ptr<const GameCore::LifeTime> lifeTime);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
};

// Health or happiness has fallen low: what it costs in life time.
class LifeTimeStageScript final : public IScript {
public:
    // The target is kept single-precision, as the catalogue gives it, and widened for the test:
    // a welfare of exactly 70 is not below 0.7f.
    LifeTimeStageScript(std::shared_ptr<const GameCore::WelfareGroup> welfare, float targetValue);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const GameCore::WelfareGroup> m_Welfare;
    float m_TargetValue;
};

// Health or happiness below the critical value while a service that restores it can be bought:
// the way to the service, named like the stage ("Health" and then "Health1").
class WelfareStageScript final : public IScript {
public:
    WelfareStageScript(std::string item, std::shared_ptr<const GameCore::Welfare> welfare,
                       std::shared_ptr<const GameCore::WelfareDynamic> dynamic,
                       std::shared_ptr<const WelfareItemsInfo> itemsInfo);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    static engine::Routine Steps(TutorialLayer& layer, std::string item);

    std::string m_Item;
    std::shared_ptr<const GameCore::Welfare> m_Welfare;
    std::shared_ptr<const GameCore::WelfareDynamic> m_Dynamic;
    std::shared_ptr<const WelfareItemsInfo> m_ItemsInfo;
};

// The first wish: a tap on its bubble. Passing the stage opens the sections that wait for it, so
// the screens are refreshed at once.
class WishesStageScript final : public IScript {
public:
    WishesStageScript(std::shared_ptr<const WishesSystem::Wishes> wishes,
                      std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;
    void PostUpdatesToUnlockMaritalSection();

private:
    std::shared_ptr<const WishesSystem::Wishes> m_Wishes;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

// A story told in turns between the character and a family, once the item is held.
class DialogStageScript final : public IScript {
public:
    static constexpr std::string_view ItemName = "Job2.5";

    DialogStageScript(std::shared_ptr<const CoreItemsInfo> itemsInfo, std::string itemName);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const CoreItemsInfo> m_ItemsInfo;
    std::string m_ItemName;
};

// One word about the store the first time it opens.
class StoreStageScript final : public IScript {
public:
    bool IsReady() override { return true; }
    engine::Routine GetSteps(TutorialLayer& layer) override;
};

}  // namespace Tutorial
