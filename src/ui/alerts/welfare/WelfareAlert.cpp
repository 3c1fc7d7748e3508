#include "ui/alerts/welfare/WelfareAlert.h"

#include <algorithm>

#include "frame/objects/TemplateSource.h"
#include "ui/alerts/welfare/WelfareAlertBehaviours.h"
#include "ui/alerts/welfare/WelfareAlertTemplates.h"
#include "values/Assert.h"

namespace GameView {

namespace {

void FillLevels(ProjectUtils::RangeDictionary<double, std::uint32_t>& levels,
                std::span<const double> thresholds) {
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        levels.Add(thresholds[i], static_cast<std::uint32_t>(i));
    }
}

}  // namespace

WelfareAlert::WelfareAlert(std::shared_ptr<const GameCore::Welfare> welfare,
                           std::span<const double> thresholds)
    : m_Welfare(std::move(welfare)) {
    DebugUtils::Assert::IsTrue(m_Welfare != nullptr);
    DebugUtils::Assert::IsTrue(!thresholds.empty());
    FillLevels(m_Levels, thresholds);
    m_Levels.Add(0.0, static_cast<std::uint32_t>(thresholds.size()));
    m_CurrentLevel = Evaluate();
}

std::uint32_t WelfareAlert::Evaluate() const {
    return m_Welfare ? m_Levels.Get(m_Welfare->Value()) : 0;
}

bool WelfareAlert::Update() {
    const std::uint32_t previous = m_CurrentLevel;
    m_CurrentLevel = Evaluate();
    return m_CurrentLevel > previous;
}

LifeTimeWelfareAlert::LifeTimeWelfareAlert(std::shared_ptr<const GameCore::WelfareDynamic> dynamic,
                                           std::span<const double> thresholds)
    : m_Dynamic(std::move(dynamic)) {
    DebugUtils::Assert::IsTrue(m_Dynamic != nullptr);
    DebugUtils::Assert::IsTrue(!thresholds.empty());
    FillLevels(m_Levels, thresholds);
    if (!thresholds.empty()) {
        const auto lowest = std::min_element(thresholds.begin(), thresholds.end());
        m_LowestBound = *lowest;
        m_TopLevel = static_cast<std::uint32_t>(lowest - thresholds.begin());
    }
    m_CurrentLevel = Evaluate();
}

std::uint32_t LifeTimeWelfareAlert::Evaluate() const {
    if (!m_Dynamic) {
        return 0;
    }
    const double perMonth = m_Dynamic->GetLifeTimePerMonthValue();
    // Below every bound the range lookup has nothing to stand on, yet this is the fastest drain.
    if (perMonth < m_LowestBound) {
        return m_TopLevel;
    }
    return m_Levels.Get(perMonth);
}

bool LifeTimeWelfareAlert::Update() {
    const std::uint32_t previous = m_CurrentLevel;
    m_CurrentLevel = Evaluate();
    return m_CurrentLevel > previous;
}

WelfareAlertGroup::WelfareAlertGroup(std::shared_ptr<IAlert> health, std::shared_ptr<IAlert> happiness,
                                     std::shared_ptr<IAlert> lifeTime)
    : m_Health(std::move(health)), m_Happiness(std::move(happiness)), m_LifeTime(std::move(lifeTime)) {
    DebugUtils::Assert::IsTrue(m_Health != nullptr);
    DebugUtils::Assert::IsTrue(m_Happiness != nullptr);
    DebugUtils::Assert::IsTrue(m_LifeTime != nullptr);
    m_CurrentLevel = Evaluate();
}

std::uint32_t WelfareAlertGroup::Evaluate() const {
    const std::uint32_t health = m_Health ? m_Health->CurrentLevel() : 0;
    const std::uint32_t happiness = m_Happiness ? m_Happiness->CurrentLevel() : 0;
    return std::max(health, happiness);
}

bool WelfareAlertGroup::Update() {
    if (m_Health) {
        m_Health->Update();
    }
    if (m_Happiness) {
        m_Happiness->Update();
    }
    const std::uint32_t previous = m_CurrentLevel;
    m_CurrentLevel = Evaluate();
    return m_CurrentLevel > previous;
}

std::shared_ptr<WelfareAlertGroup> WelfareAlertInstaller::CreateGroup(di::Container& context,
                                                                      std::span<const double> thresholds) {
    const auto welfare = context.Resolve<GameCore::WelfareGroup>();
    return std::make_shared<WelfareAlertGroup>(
        std::make_shared<WelfareAlert>(welfare->Health(), thresholds),
        std::make_shared<WelfareAlert>(welfare->Happiness(), thresholds),
        std::make_shared<LifeTimeWelfareAlert>(context.Resolve<GameCore::WelfareDynamic>(),
                                               LifeTimeThresholds));
}

void WelfareAlertInstaller::InstallBindings(di::Container& container) {
    container.Bind<WelfareAlertGroup>()
        .FromMethod([](di::Container& context) { return CreateGroup(context, DialogThresholds); })
        .AsCached();
    container.Bind<WelfareAlertGroup>()
        .FromMethod([](di::Container& context) { return CreateGroup(context, IndicatorThresholds); })
        .AsCached()
        .WhenInjectedInto<WelfareAlertAnimationBehaviour>();
    // The character's weak-health gestures follow the dialog's group.
    container.Bind<CharacterView::IWelfareAlertLevel>().To<WelfareAlertGroup>().FromResolve();
    ProjectUtils::BindTemplates<WelfareAlertDialogTemplate>(container);
}

}  // namespace GameView
