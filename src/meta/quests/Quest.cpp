/*
 * Carries a chosen grade from the tap to the finished state. A purchase blocks the scene, takes
 * the stars, and marks and selects the grade in the record; the part then shows it, and its
 * completion notice starts the cooldown. The end of the countdown, or a cooldown with nothing
 * left, marks the grade set and frees the scene. While server time is unknown, a routine keeps
 * trying to start.
 */
#include "meta/quests/Quest.h"

#include <algorithm>

#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/routine/Instruction.h"

namespace Meta::RocketLogic {

Quest::Quest(QuestInfo info) : m_Info(std::move(info)) {
    // These five are used without a test later on. The panel, dispatcher, store callback and
    // worker may be absent and are tested at each use.
    if (!m_Info.Meta || !m_Info.Visualisator || !m_Info.CurrencyController || !m_Info.CooldownTimer ||
        !m_Info.ServerTime) {
        throw std::invalid_argument("a quest needs its state, part, currency and clocks");
    }
}

// Takes back the listeners, which hold this and would otherwise be called after the quest is gone.
// It looks up no item: the record may have lost the quest, and Data() would throw.
Quest::~Quest() {
    *m_Alive = false;
    if (m_Info.Worker && m_Retry.IsRunning()) {
        m_Info.Worker->Stop(m_Retry);
    }
    DetachCountdown();
    RemovePanelListeners();
    if (m_VisualisatorListener) {
        m_Info.Visualisator->OnComplete().Remove(*m_VisualisatorListener);
    }
}

GradableItemData& Quest::Data() const {
    GradableItemData* item = m_Info.Meta->FindItem(m_Info.QuestKey);
    if (!item) {
        throw std::invalid_argument("the rocket has no quest " + m_Info.QuestKey);
    }
    return *item;
}

bool Quest::HasAnyGrade() const {
    if (!m_HasAnyGrade) {
        m_HasAnyGrade = Data().HasBoughtGrade();
    }
    return m_HasAnyGrade;
}

GradeData& Quest::GradeOf(const std::string& key) {
    GradeData* grade = Data().FindGrade(key);
    if (!grade) {
        throw std::invalid_argument("quest " + Key() + " has no grade " + key);
    }
    return *grade;
}

// Reads the configuration, while GradeOf reads the record; a grade needs an entry in both to be
// bought.
const GradeConfig& Quest::ConfigOf(const std::string& key) const {
    for (const GradeConfig& grade : m_Info.Grades) {
        if (grade.Key == key) {
            return grade;
        }
    }
    throw std::invalid_argument("quest " + Key() + " has no configured grade " + key);
}

void Quest::AddPanelListeners() {
    // Dropped first, so that a panel opened twice for this quest does not answer one tap twice.
    RemovePanelListeners();
    if (!m_Info.SelectPanel) {
        return;
    }
    m_CancelListener = m_Info.SelectPanel->OnCancel().Add([this] { CancelPanel(); });
    m_SelectListener = m_Info.SelectPanel->OnSelect().Add([this](const std::string& key) { Preview(key); });
    m_AgreeListener =
        m_Info.SelectPanel->OnAgree().Add([this](const std::string& key) { TryToSetGrade(key); });
}

void Quest::RemovePanelListeners() {
    if (!m_Info.SelectPanel) {
        return;
    }
    if (m_CancelListener) {
        // The exchange empties the id, so a second removal does nothing.
        m_Info.SelectPanel->OnCancel().Remove(*std::exchange(m_CancelListener, std::nullopt));
    }
    if (m_SelectListener) {
        m_Info.SelectPanel->OnSelect().Remove(*std::exchange(m_SelectListener, std::nullopt));
    }
    if (m_AgreeListener) {
        m_Info.SelectPanel->OnAgree().Remove(*std::exchange(m_AgreeListener, std::nullopt));
    }
}

void Quest::HidePanel() {
    // The panel is shared, so a later choice in it may be meant for another quest.
    RemovePanelListeners();
    if (m_Info.SelectPanel) {
        m_Info.SelectPanel->Hide();
    }
}

void Quest::ShowSelectPanel() {
    if (!m_Info.SelectPanel) {
        return;
    }
    AddPanelListeners();
    std::vector<UIGradeInfo> entries;
    const std::int32_t stars = m_Info.CurrencyController->GetValue();
    // Other quests pass zero, even for a grade that cools for an hour.
    const bool showCooldown = Key() == FuelTank;
    for (const GradeConfig& grade : m_Info.Grades) {
        // A configured grade that the record lacks shows as not bought. With 7 stars, a grade
        // costing 5 is affordable and one costing 8 is not.
        const GradeData* state = Data().FindGrade(grade.Key);
        entries.push_back(UIGradeInfo{grade.Key, grade.ImageName, grade.Cost,
                                      showCooldown ? grade.Cooldown : platform::TimeSpan::zero(),
                                      state && state->IsBought, stars >= grade.Cost});
    }
    std::string highlighted = SelectedGrade();
    if (highlighted.empty() && !m_Info.Grades.empty()) {
        highlighted = m_Info.Grades.front().Key;
    }
    m_Info.SelectPanel->Show(entries, highlighted);
}

// Changes only the look; the record stays as it is, so CancelPanel just returns the part to the
// selected grade.
void Quest::Preview(const std::string& gradeKey) {
    m_Info.Visualisator->SetTemporaryGrade(gradeKey, ConfigOf(gradeKey).Cooldown);
}

void Quest::CancelPanel() {
    m_Info.Visualisator->ReturnSelectedGrade();
    HidePanel();
}

void Quest::SetSelectedGrade() {
    if (!SelectedGrade().empty()) {
        // Passed as a copy, since SelectedGrade() refers into the record that TryToSetGrade
        // writes.
        TryToSetGrade(std::string(SelectedGrade()));
    }
}

void Quest::TryToSetGrade(const std::string& gradeKey) {
    if (gradeKey.empty()) {
        return;
    }
    SetActiveBlocker(true);
    GradeData& grade = GradeOf(gradeKey);
    const GradeConfig& config = ConfigOf(gradeKey);
    // A bought grade costs nothing when chosen again. If it is already set, the part's completion
    // leads through TryToStartCooldown straight to FinishSetGrade.
    if (grade.IsBought) {
        Data().SelectedGrade = gradeKey;
        if (!grade.IsSetted) {
            TryToStartCooldown(gradeKey);
        }
        HidePanel();
        Visualise(gradeKey, false);
        return;
    }
    // Exactly the cost is enough. A refusal keeps the panel and its listeners, so the player can
    // agree again once there are more stars.
    if (m_Info.CurrencyController->GetValue() < config.Cost) {
        if (m_Info.OpenStarsStore) {
            m_Info.OpenStarsStore();
        }
        if (m_Info.SelectPanel) {
            m_Info.SelectPanel->ShowNotEnoughCurrency();
        }
        SetActiveBlocker(false);
        return;
    }
    // Read before the grade is marked bought; afterwards it would be true for a first purchase
    // too, and the build animation and first-buy notice would be lost.
    const bool hadGrade = Data().HasBoughtGrade();
    m_Info.CurrencyController->Consume(config.Cost);
    grade.IsBought = true;
    // Selected before Visualise, whose completion starts the cooldown of the grade selected at
    // that moment.
    Data().SelectedGrade = gradeKey;
    if (m_Info.EventsDispatcher) {
        m_Info.EventsDispatcher->PostUpgrade(Key(), gradeKey);
    }
    HidePanel();
    Visualise(gradeKey, !hadGrade);
    if (!hadGrade) {
        m_OnFirstBuy.Raise();
    }
}

void Quest::Visualise(const std::string& gradeKey, bool showBuildAnimation) {
    if (m_VisualisatorListener) {
        m_Info.Visualisator->OnComplete().Remove(*m_VisualisatorListener);
    }
    // Subscribed before SetGrade, which may complete before it returns.
    m_VisualisatorListener = m_Info.Visualisator->OnComplete().Add([this] {
        m_Info.Visualisator->OnComplete().Remove(*std::exchange(m_VisualisatorListener, std::nullopt));
        TryToStartCooldown(std::string(SelectedGrade()));
    });
    m_Info.Visualisator->SetGrade(gradeKey, showBuildAnimation);
}

void Quest::TryToStartCooldown(const std::string& gradeKey) {
    GradeData* grade = Data().FindGrade(gradeKey);
    if (!grade || !grade->IsBought) {
        return;
    }
    // A set grade skips the clock, so changing back to it needs no server time.
    if (!grade->IsSetted) {
        if (!m_Info.ServerTime->IsAvailable()) {
            engine::Log::Warning(NoServerTimeMessage);
            if (m_Info.Worker && !m_Retry.IsRunning()) {
                m_Retry = m_Info.Worker->Start(RetryRoutine(gradeKey));
            }
            return;
        }
        // Written once, so a resumed start counts from the same moment: one hour, begun 20 minutes
        // ago and shortened by 30, has 10 minutes left.
        if (grade->StartTime == ServerCooldown::DateTime{}) {
            grade->StartTime = m_Info.ServerTime->GetCurrentDateTime();
        }
        if (!m_Updater) {
            m_Updater.emplace(m_Info.ServerTime);
        }
        const GradeConfig& config = ConfigOf(gradeKey);
        // A speed-up shortens the cooldown at most to nothing; a saved one past it (or below
        // nothing) would take the cooldown's end out of the clock's range.
        const platform::TimeSpan reduced = std::clamp(grade->ReducedTime, platform::TimeSpan::zero(),
                                                      std::max(config.Cooldown, platform::TimeSpan::zero()));
        const ServerCooldown::CooldownInfo cooldown =
            m_Updater->GetUpdatedCooldown({grade->StartTime, config.Cooldown, 0.0}, {reduced, 1});
        if (cooldown.Cooldown > platform::TimeSpan::zero()) {
            AttachCountdown();
            m_Info.Visualisator->StartCooldown(cooldown.Cooldown, cooldown.Fill);
            m_Info.CooldownTimer->Start(cooldown);
            return;
        }
        // Nothing is left to count, as with a zero cooldown, so the grade is set within this call
        // and the timer is not used.
        grade->IsSetted = true;
        if (m_Info.EventsDispatcher) {
            m_Info.EventsDispatcher->PostFinishCooldown(Key(), gradeKey);
        }
    }
    FinishSetGrade();
}

engine::Routine Quest::RetryRoutine(std::string gradeKey) {
    // Held by the coroutine itself, as the quest may be gone when a wait ends; it is tested before
    // any member is used.
    const std::shared_ptr<bool> alive = m_Alive;
    while (*alive && !m_Info.ServerTime->IsAvailable()) {
        m_OnServerTimeDisconnect.Raise();
        co_yield engine::WaitForSecondsRealtime{RetryDelaySeconds};
        if (!*alive) {
            co_return;
        }
        m_OnServerTimeConnect.Raise();
        if (!m_Info.ServerTime->IsAvailable()) {
            engine::Log::Warning(NoServerTimeMessage);
        }
    }
    if (*alive) {
        // Cleared first, so that a start which finds the clock gone again can begin a new routine.
        m_Retry = {};
        TryToStartCooldown(gradeKey);
    }
}

void Quest::AttachCountdown() {
    // A resumed grade can start its countdown twice, directly and after the part shows; this keeps
    // the listeners single.
    DetachCountdown();
    auto& timer = *m_Info.CooldownTimer;
    m_CompleteListener = timer.OnComplete().Add([this] { OnCooldownComplete(); });
    m_TickListener = timer.OnTick().Add(
        [this](platform::TimeSpan left, double) { m_Info.Visualisator->UpdateCooldown(left); });
    m_DisconnectListener = timer.OnDisconnected().Add([this] { m_Info.Visualisator->SetAsDisconnected(); });
}

void Quest::DetachCountdown() {
    auto& timer = *m_Info.CooldownTimer;
    if (m_CompleteListener) {
        timer.OnComplete().Remove(*std::exchange(m_CompleteListener, std::nullopt));
    }
    if (m_TickListener) {
        timer.OnTick().Remove(*std::exchange(m_TickListener, std::nullopt));
    }
    if (m_DisconnectListener) {
        timer.OnDisconnected().Remove(*std::exchange(m_DisconnectListener, std::nullopt));
    }
}

void Quest::OnCooldownComplete() {
    GradeData* grade = Data().FindGrade(SelectedGrade());
    if (grade) {
        // Must precede FinishSetGrade, which returns without freeing the scene while the grade is
        // not set.
        grade->IsSetted = true;
    }
    if (m_Info.EventsDispatcher) {
        m_Info.EventsDispatcher->PostFinishCooldown(Key(), SelectedGrade());
    }
    m_Info.Visualisator->StopCooldown();
    FinishSetGrade();
}

void Quest::FinishSetGrade() {
    const GradeData* grade = Data().FindGrade(SelectedGrade());
    if (!grade || !grade->IsSetted) {
        return;
    }
    DetachCountdown();
    // Listeners are told while the scene is still blocked.
    m_OnFinishSetGrade.Raise(this);
    SetActiveBlocker(false);
}

}  // namespace Meta::RocketLogic
