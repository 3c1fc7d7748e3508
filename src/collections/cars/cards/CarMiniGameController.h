#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collections/cars/cards/CarMiniGame.h"
#include "collections/cars/cards/CarMiniGameSettings.h"
#include "collections/cars/cards/CarMiniGameState.h"
#include "collections/cars/catalogue/Item.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "core/speedup/ads/ISpeedUpInfo.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/RecordHandler.h"
#include "minigames/twocards/CardsModel.h"
#include "util/time/IServerTime.h"

namespace GameCollection {

class Transfer;

// The two-cards game's data for the car it is played for.
class CarCardsData final : public MiniGames::Cards::CardsData {
public:
    std::string CarName;
};

// One game record per car played: the attempts that rig a later game, and the wait after each.
class CarMiniGameController {
public:
    using Inject = di::Deps<CarMiniGameSettings, CarCardsData, ProjectUtils::IServerTime>;
    CarMiniGameController(std::shared_ptr<const CarMiniGameSettings> settings,
                          std::shared_ptr<CarCardsData> data,
                          std::shared_ptr<ProjectUtils::IServerTime> time);

    // The player opens the game for the car; a free game starts at once, without the start panel.
    void InitGame(const ItemPtr& reward);
    CarMiniGame& GetGame(std::string_view itemName);
    const ItemPtr& GetReward() const { return m_Reward; }
    void OnGameStarted();
    // Won or lost alike: the wait starts.
    void OnGameFinished();

    bool IsInCooldown() const { return m_CurrentGame && m_CurrentGame->IsInCooldown(); }
    platform::TimeSpan GetCooldownDuration() const;
    platform::TimeSpan GetRemainCooldown() const;
    void ReduceCooldown(platform::TimeSpan duration);

    std::vector<CarMiniGameState> GetState() const;
    void Reset(const std::vector<CarMiniGameState>& items);

private:
    std::shared_ptr<const CarMiniGameSettings> m_Settings;
    std::shared_ptr<CarCardsData> m_GameData;
    std::shared_ptr<ProjectUtils::IServerTime> m_Time;
    // In the order the cars were first played.
    std::vector<std::unique_ptr<CarMiniGame>> m_Games;
    CarMiniGame* m_CurrentGame = nullptr;
    ItemPtr m_Reward;
};

class CarMiniGameControllerCardsEventsHandler final : public MiniGames::Cards::ICardsEventsHandler {
public:
    using Inject = di::Deps<CarMiniGameController>;
    explicit CarMiniGameControllerCardsEventsHandler(std::shared_ptr<CarMiniGameController> controller)
        : m_Controller(std::move(controller)) {}
    void OnGameStarted(std::string_view gameName) override;
    void OnCardOpened(std::string_view, std::uint32_t, bool) override {}
    void OnGameFinished(std::string_view gameName, bool success) override;

private:
    std::shared_ptr<CarMiniGameController> m_Controller;
};

// "CarsCollectionCardsGame": no attempt or wait survives a new life.
class CarMiniGameControllerSaveHandler final
    : public SaveSystem::RecordHandler<CarMiniGameControllerSaveHandler, CarMiniGamesCollectionState> {
public:
    static constexpr std::string_view SaveKey = "CarsCollectionCardsGame";
    using Inject = di::Deps<CarMiniGameController>;
    explicit CarMiniGameControllerSaveHandler(std::shared_ptr<CarMiniGameController> controller)
        : m_Controller(std::move(controller)) {}
    CarMiniGamesCollectionState GetState() const { return {m_Controller->GetState()}; }
    void SetState(std::optional<CarMiniGamesCollectionState> state) {
        m_Controller->Reset(state ? state->GetItems() : std::vector<CarMiniGameState>{});
    }
    void Restart(const SaveSystem::RestartSettings&) override { m_Controller->Reset({}); }

private:
    std::shared_ptr<CarMiniGameController> m_Controller;
};

// The wait of the car being played, shortened by a video at its location.
class CarMiniGameSpeedUpInfo final : public Ads::ISpeedUpInfo {
public:
    using Inject = di::Deps<CarMiniGameController>;
    explicit CarMiniGameSpeedUpInfo(std::shared_ptr<CarMiniGameController> controller)
        : m_Controller(std::move(controller)) {}
    Ads::RewardedVideoLocation Location() const override { return Ads::RewardedVideoLocation::TwoCardsCar; }
    std::pair<platform::TimeSpan, platform::TimeSpan> GetRemainAndTotalDuration(
        const std::string&) const override {
        return {m_Controller->GetRemainCooldown(), m_Controller->GetCooldownDuration()};
    }
    void SpeedUp(const std::string&, platform::TimeSpan duration) override {
        m_Controller->ReduceCooldown(duration);
    }

private:
    std::shared_ptr<CarMiniGameController> m_Controller;
};

// The most games lost for a car still to be won, for the offers.
class CarMiniGameInfo {
public:
    using Inject = di::Deps<CarMiniGameController, CarsCollection>;
    CarMiniGameInfo(std::shared_ptr<CarMiniGameController> controller,
                    std::shared_ptr<CarsCollection> collection)
        : m_Controller(std::move(controller)), m_Collection(std::move(collection)) {}
    std::uint32_t GetMaxFailedAttemptsCount() const;

private:
    std::shared_ptr<CarMiniGameController> m_Controller;
    std::shared_ptr<CarsCollection> m_Collection;
};

// A won car game gives its car, once, and opens the car list on it.
class RewardCarProcessor final : public MiniGames::Cards::IRewardProcessor {
public:
    using Inject = di::Deps<di::Optional<Transfer>, CarMiniGameController, CarsCollectionActivator,
                            di::Optional<ProjectUtils::UpdateDispatcher>>;
    RewardCarProcessor(di::Optional<Transfer> transfer, std::shared_ptr<CarMiniGameController> controller,
                       std::shared_ptr<CarsCollectionActivator> activator,
                       di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher);
    void OnReward() override;

private:
    di::Optional<Transfer> m_Transfer;
    std::shared_ptr<CarMiniGameController> m_Controller;
    std::shared_ptr<CarsCollectionActivator> m_Activator;
    di::Optional<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace GameCollection
