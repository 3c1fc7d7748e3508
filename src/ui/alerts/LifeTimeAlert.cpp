/*
 * Rates the character's remaining years as a level, queues the warning at a month start when that
 * level rises, and grants extra life energy in return for a video or tickets. LifeTimeAlert stores
 * its level and works it out again only in Update, which the component calls when it reads the
 * level, loads or restarts. The dialog's formatter reads that stored level, so its text matches
 * the last evaluation. The booster changes the life time itself and then posts an update, without
 * touching the alert.
 */
#include "ui/alerts/LifeTimeAlert.h"

#include "ui/alerts/BalanceAlert.h"
#include "util/localization/LocalizedTextExtension.h"
#include "values/Assert.h"
#include "values/Duration.h"

namespace GameView {

LifeTimeAlert::LifeTimeAlert(std::shared_ptr<const CharacterInfoProvider> infoProvider,
                             const std::vector<std::uint32_t>& levels)
    : m_InfoProvider(std::move(infoProvider)), m_LevelsCount(static_cast<std::uint32_t>(levels.size())) {
    DebugUtils::Assert::IsNotNull(m_InfoProvider);
    DebugUtils::Assert::IsTrue(!levels.empty());
    for (const std::uint32_t bound : levels) {
        m_Levels.AddBound(bound);
    }
    // The bounds must be in place before this first evaluation. It gives Update a starting level,
    // so a character who is already short of years does not count as a rise.
    m_CurrentLevel = Evaluate();
}

std::uint32_t LifeTimeAlert::Evaluate() const {
    const std::uint32_t yearsLeft = m_InfoProvider->GetYearsLeft();
    // The immortal marker is a special value, not a real number of years, so it must be caught
    // before the range lookup.
    if (yearsLeft == CharacterInfo::ImmortalYearsLeft || m_Levels.BoundsCount() == 0) {
        return 0;
    }
    return LevelOf(m_Levels, yearsLeft);
}

// The new level is stored whether it rose or fell, so after a fall the next climb counts as a rise
// again. Going from 2 to 1 returns false, and from 1 back to 2 returns true.
bool LifeTimeAlert::Update() {
    const std::uint32_t level = Evaluate();
    const bool rose = level > m_CurrentLevel;
    m_CurrentLevel = level;
    return rose;
}

LifeTimeBooster::LifeTimeBooster(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                                 std::shared_ptr<GameCore::LifeTime> lifeTime, double value)
    : m_Dispatcher(std::move(dispatcher)), m_LifeTime(std::move(lifeTime)), m_Value(value) {
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
    DebugUtils::Assert::IsNotNull(m_LifeTime);
    DebugUtils::Assert::IsTrue(m_Value > 0.0);
}

void LifeTimeBooster::Activate() {
    // The energy is added before the post, so that whatever runs on the update sees the new value.
    m_LifeTime->AddLifeEnergy(m_Value);
    m_Dispatcher->Post();
}

// With a start cost of 2, a start age of 50 and a period of 10, ages up to 49 cost 2, 50 to 59
// cost 3, and 60 to 69 cost 4. The final 1 is the step taken at the start age itself.
std::uint32_t LifeTimeTicketsCostSettings::GetCost(std::uint32_t age) const {
    // The age test keeps the unsigned subtraction below from wrapping, and the period test avoids
    // a division by zero.
    if (age < CostIncreaseStartAge || CostIncreasePeriod == 0) {
        return StartCost;
    }
    return StartCost + (age - CostIncreaseStartAge) / CostIncreasePeriod + 1;
}

LifeTimeTicketsCostComponent::LifeTimeTicketsCostComponent(std::shared_ptr<const GameCore::LifeTime> lifeTime,
                                                           LifeTimeTicketsCostSettings settings)
    : m_LifeTime(std::move(lifeTime)), m_Settings(settings) {
    DebugUtils::Assert::IsNotNull(m_LifeTime);
    DebugUtils::Assert::IsTrue(m_Settings.StartCost != 0 && m_Settings.CostIncreaseStartAge != 0 &&
                               m_Settings.CostIncreasePeriod != 0);
}

std::uint32_t LifeTimeTicketsCostComponent::GetRequiredTicketsCount(const Ads::RewardedVideoRequest&) const {
    // The age is read at each request, so the price follows the character without any update call.
    return m_Settings.GetCost(m_LifeTime->Age());
}

LifeTimeBoosterRewardedVideoRewardActivator::LifeTimeBoosterRewardedVideoRewardActivator(
    std::shared_ptr<LifeTimeBooster> booster)
    : m_Booster(std::move(booster)) {
    DebugUtils::Assert::IsNotNull(m_Booster);
}

void LifeTimeAlertInstaller::InstallBindings(di::Container& container) {
    // A single booster is shared by the reward activator, the dialog's button and its text, so the
    // months shown are the months granted.
    container.Bind<LifeTimeBooster>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<LifeTimeBooster>(context.Resolve<ProjectUtils::UpdateDispatcher>(),
                                                     context.Resolve<GameCore::LifeTime>(), BoosterValue);
        })
        .AsSingle();
    container.Bind<LifeTimeAlert>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<LifeTimeAlert>(context.Resolve<CharacterInfoProvider>(), Levels);
        })
        .AsSingle();
    // The age store's own life-time video grants a store item; it comes with the store.
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<LifeTimeBoosterRewardedVideoRewardActivator>()
        .AsSingle();
    // The lambda names the interface as its return type, because make_shared alone would yield a
    // pointer to the concrete component.
    container.Bind<Ads::ITicketsCostComponent>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<Ads::ITicketsCostComponent> {
            return std::make_shared<LifeTimeTicketsCostComponent>(context.Resolve<GameCore::LifeTime>(),
                                                                  CostSettings);
        })
        .AsSingle();
}

std::uint32_t LifeTimeAlertComponent::ReadLevel() {
    // The result of Update is dropped on purpose: it compares with the previous evaluation, while
    // the monthly alert compares with the highest level queued since the last reset.
    m_Alert->Update();
    return m_Alert->CurrentLevel();
}

void LifeTimeAlertComponent::Load(const SaveSystem::IReadValueContainer&) {
    // Evaluating here keeps the stored level from describing the previous character until the next
    // month start.
    m_Alert->Update();
    ResetCurrentLevel();
}

void LifeTimeAlertComponent::Restart(const SaveSystem::RestartSettings&) {
    m_Alert->Update();
    ResetCurrentLevel();
}

void LifeTimeAlertComponent::OnResumeSession(ProjectUtils::SessionStatus status) {
    if (ProjectUtils::IsNewSession(status)) {
        // Only the remembered level is cleared; the years are not read again until ReadLevel or
        // another Update. The warning can therefore be queued again in a new session at an
        // unchanged level.
        ResetCurrentLevel();
    }
}

void LifeTimeAlertPerformerInstaller::InstallBindings(di::Container& container) {
    container.Bind<LifeTimeAlertComponent>().AsSingle();
    // All three interfaces resolve to the one component above; separate instances would each
    // remember a level of their own, and a reset would miss the one in use.
    container.Bind<GameCore::GameLoop::IComponent>().To<LifeTimeAlertComponent>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<LifeTimeAlertComponent>().FromResolve();
    container.Bind<ProjectUtils::ISessionHandler>().To<LifeTimeAlertComponent>().FromResolve();
}

std::string LifeTimeAlertFormatterBehaviour::GetText() const {
    const std::uint32_t level = GetLevel();
    for (const Message& message : m_Messages) {
        // The match is exact and the first one wins, so a level without a message of its own gives
        // an empty text rather than a neighbour's.
        if (message.Level != level) {
            continue;
        }
        if (!m_Localization) {
            // Without localization the raw pattern is returned, with its argument not filled in.
            return message.Text.m_LocalizationPattern;
        }
        const int percents = m_Dynamic ? m_Dynamic->GetCriticalValuePercents() : 0;
        const TextUtils::FormatArg args[] = {TextUtils::FormatArg(percents)};
        return LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, message.Text, args);
    }
    return {};
}

std::string LifeTimeBoosterFormatterBehaviour::GetText() const {
    // Without a booster, none: zero months.
    const ProjectUtils::Duration duration =
        ProjectUtils::Duration::Months(m_Booster ? static_cast<std::uint32_t>(m_Booster->Value()) : 0u);
    if (!m_Localization) {
        return std::to_string(duration.Value);
    }
    return m_Localization->GetFormatProvider().Format(TextUtils::FormatArg(duration));
}

}  // namespace GameView
