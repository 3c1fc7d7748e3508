/*
 * Declares the warning about a character's last years, the booster that answers it, the ticket
 * price of that booster's video, and the behaviours that show them in a dialog. At a month start
 * the component refreshes the shared LifeTimeAlert, and the dialog's formatter later reads the
 * level stored there. The reward activator and the button both end in the same
 * LifeTimeBooster::Activate. The dialog behaviours take optional dependencies and test each one
 * before use, so they also work where some are not bound.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareDynamic.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionHandler.h"
#include "ui/alerts/MonthlyAlertComponent.h"
#include "ui/character/CharacterInfo.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "values/RangeArray.h"

namespace GameView {

// How little life is left: 0 with plenty of years (or an immortal character), higher with fewer.
class LifeTimeAlert {
public:
    // Evaluates at once, so the provider must already be able to give the years left. At least one
    // bound is expected.
    LifeTimeAlert(std::shared_ptr<const CharacterInfoProvider> infoProvider,
                  const std::vector<std::uint32_t>& levels);

    // The level of the last evaluation, which can lag behind the character's real years until
    // Update is called.
    std::uint32_t CurrentLevel() const { return m_CurrentLevel; }
    // Evaluates again; true when the level rose.
    bool Update();

private:
    // Works out the level without storing it, so the constructor and Update can share the rule.
    std::uint32_t Evaluate() const;

    std::shared_ptr<const CharacterInfoProvider> m_InfoProvider;
    // Filled in the constructor and left unchanged after that.
    ProjectUtils::RangeArray<std::uint32_t> m_Levels;
    std::uint32_t m_LevelsCount = 0;
    // Written by the constructor and by Update only. The formatter reads it through CurrentLevel.
    std::uint32_t m_CurrentLevel = 0;
};

// Three more months of life energy, as the alert's rewarded video grants.
class LifeTimeBooster {
public:
    // The value is in months of life energy and must be above zero.
    LifeTimeBooster(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                    std::shared_ptr<GameCore::LifeTime> lifeTime, double value);

    double Value() const { return m_Value; }
    // Adds the full value on every call and keeps no record of earlier ones: two calls with a
    // value of 3 add 6.
    void Activate();

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<GameCore::LifeTime> m_LifeTime;
    // Held as a double because the life energy takes one; the dialog's text shows it as whole
    // months.
    double m_Value;
};

// The tickets a life-time video costs instead: the start cost, plus one from the start age and one
// more for every further period of years.
struct LifeTimeTicketsCostSettings {
    std::uint32_t StartCost = 2;
    // The first age at which the cost is above the start cost.
    std::uint32_t CostIncreaseStartAge = 50;
    // Years between two further increases. A period of 0 switches the increases off in GetCost,
    // but the cost component expects all three settings to be non-zero.
    std::uint32_t CostIncreasePeriod = 10;

    // The cost has no upper limit and grows by 1 with each full period after the start age.
    std::uint32_t GetCost(std::uint32_t age) const;
};

class LifeTimeTicketsCostComponent final : public Ads::ITicketsCostComponent {
public:
    LifeTimeTicketsCostComponent(std::shared_ptr<const GameCore::LifeTime> lifeTime,
                                 LifeTimeTicketsCostSettings settings);

    // The price also covers the store's life-time video, although the activator below answers for
    // the alert's video only.
    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::LifeTimeAlert, Ads::RewardedVideoLocation::LifeTimeStore};
    }
    // The request is not looked at: both locations cost the same at a given age.
    std::uint32_t GetRequiredTicketsCount(const Ads::RewardedVideoRequest& request) const override;

private:
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    // A copy of its own, so the settings are fixed once the component is built.
    LifeTimeTicketsCostSettings m_Settings;
};

// The video of the life-time alert (or its tickets) activates the booster.
class LifeTimeBoosterRewardedVideoRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<LifeTimeBooster>;
    explicit LifeTimeBoosterRewardedVideoRewardActivator(std::shared_ptr<LifeTimeBooster> booster);

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::LifeTimeAlert};
    }
    // The arguments are ignored, so each call grants the same amount however the reward was
    // earned.
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override { m_Booster->Activate(); }

private:
    std::shared_ptr<LifeTimeBooster> m_Booster;
};

class LifeTimeAlertInstaller final : public di::IInstaller {
public:
    // Bounds in years left, not in months as for the balance alert.
    static inline const std::vector<std::uint32_t> Levels{10, 1};
    // Passed to the one shared booster, so a change here alters both the reward and the text that
    // announces it.
    static constexpr double BoosterValue = 3.0;
    static constexpr LifeTimeTicketsCostSettings CostSettings{2, 50, 10};

    void InstallBindings(di::Container& container) override;
};

// At a month start queues "LifeTimeAlert" when the level has risen above the highest queued since
// the last reset (load, new life, new session). Nothing is saved.
class LifeTimeAlertPerformerInstaller final : public di::IInstaller {
public:
    // The alert is taken as non-const, unlike the balance one, because reading the level also
    // updates it.
    class LifeTimeAlertComponent final
        : public MonthlyAlert<LifeTimeAlert, AlertType::LifeTime, AlertRepeat::WhenRising>,
          public SaveSystem::ISaveHandler,
          public ProjectUtils::ISessionHandler {
    public:
        static constexpr std::string_view DialogName = "LifeTimeAlert";

        using MonthlyAlert::MonthlyAlert;

        void Save(SaveSystem::IWriteValueContainer&) override {}
        // Evaluates the alert again as well as resetting, since the loaded character may have a
        // different number of years left.
        void Load(const SaveSystem::IReadValueContainer&) override;
        void Restart(const SaveSystem::RestartSettings&) override;

        // Acts on a new session only; a short pause and return does not bring the same warning
        // back.
        void OnResumeSession(ProjectUtils::SessionStatus status) override;
        void OnPauseSession() override {}

    private:
        // Refreshes the alert before returning its level, which is what keeps the dialog's text in
        // step with the level that queued it.
        std::uint32_t ReadLevel() override;
        // One dialog serves every level; what differs between levels is the text the formatter
        // picks.
        std::string_view DialogFor(std::uint32_t) const override { return DialogName; }
    };

    void InstallBindings(di::Container& container) override;
};

using LifeTimeAlertComponent = LifeTimeAlertPerformerInstaller::LifeTimeAlertComponent;

// The dialog's text for the alert's level, given the critical welfare value in percent.
class LifeTimeAlertFormatterBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<LifeTimeAlertFormatterBehaviour> {
public:
    struct Message {
        // One argument: the critical welfare value in whole percent.
        LocalizationUtils::LocalizedText Text;
        // Compared for equality with the alert's level. A message left at 0 is the one used when
        // there is no alert.
        std::uint32_t Level = 0;
    };

    using Inject = di::Deps<di::Optional<GameCore::WelfareDynamic>, di::Optional<LifeTimeAlert>,
                            di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<GameCore::WelfareDynamic> dynamic, di::Optional<LifeTimeAlert> alert,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Dynamic = std::move(dynamic);
        m_Alert = std::move(alert);
        m_Localization = std::move(localization);
    }

    std::vector<Message> m_Messages;
    engine::Event<std::string> m_OnTextChanged;

    // Without an alert the level is 0, the same as for a character with plenty of years.
    std::uint32_t GetLevel() const { return m_Alert ? m_Alert->CurrentLevel() : 0; }
    std::string GetText() const;

protected:
    // The text is sent once, at the start; a later change of level does not refresh an open
    // dialog.
    void Start() override { m_OnTextChanged.Invoke(GetText()); }

private:
    std::shared_ptr<const GameCore::WelfareDynamic> m_Dynamic;
    std::shared_ptr<const LifeTimeAlert> m_Alert;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// The dialog's booster button.
class LifeTimeBoosterBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<LifeTimeBoosterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LifeTimeBooster>>;
    void Init(di::Optional<LifeTimeBooster> booster) { m_Booster = std::move(booster); }

    // Does nothing when no booster is bound. Otherwise it adds the energy directly, without
    // passing through the reward activator.
    void Activate() {
        if (m_Booster) {
            m_Booster->Activate();
        }
    }

private:
    std::shared_ptr<LifeTimeBooster> m_Booster;
};

// What the booster gives, as a duration in months.
class LifeTimeBoosterFormatterBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<LifeTimeBoosterFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LifeTimeBooster>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LifeTimeBooster> booster,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Booster = std::move(booster);
        m_Localization = std::move(localization);
    }

    engine::Event<std::string> m_OnTextChanged;

    // Falls back to the bare number when there is no localization, so a booster of 3.0 gives "3"
    // without a unit.
    std::string GetText() const;

protected:
    void Start() override { m_OnTextChanged.Invoke(GetText()); }

private:
    // Const, since this behaviour only reads the value; granting it is left to the button and the
    // activator.
    std::shared_ptr<const LifeTimeBooster> m_Booster;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace GameView
