/*
 * Runs the daily bonus dialog: it fills the cells with rewards, keeps their captions and colours,
 * the collect state and the countdown current, and animates a collected reward. Start fills the
 * cells and creates the timer once, while UpdateView redraws whatever depends on the day.
 * Collecting goes through the activator, and the animation starts separately, when the dispatcher
 * calls the Flight handler. The item list made by Fill runs parallel to Cells and is shared by the
 * later methods.
 */
#include "rewards/bonuses/view/DailyBonusDialogBehaviour.h"

#include <chrono>
#include <cstdio>

#include "rewards/model/BoosterReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/texts/Style.h"

namespace DailyBonusView {

// Passes the dispatcher's activation calls on to the dialog. It holds a bare reference, so it must
// not be called once the dialog is gone; OnDisable takes it off the dispatcher.
class DailyBonusDialogBehaviour::Flight final : public DailyBonus::IDailyBonusHandler {
public:
    explicit Flight(DailyBonusDialogBehaviour& dialog) : m_Dialog(dialog) {}
    void OnActivated(std::uint32_t day) override { m_Dialog.Launch(day); }

private:
    DailyBonusDialogBehaviour& m_Dialog;
};

// Only stores the services, so it has to run before Start, which fills the cells from them. The
// launcher and the hints are optional: without a launcher no handler is registered, and without
// hints ShowInfo does nothing.
void DailyBonusDialogBehaviour::Init(std::shared_ptr<DailyBonusItemsSet> items,
                                     std::shared_ptr<DailyBonusDayFormatter> days,
                                     std::shared_ptr<RewardSystem::RewardFormatter> rewards,
                                     std::shared_ptr<DailyBonusIconSpriteAtlas> icons,
                                     std::shared_ptr<DailyBonus::Activator> activator,
                                     std::shared_ptr<DailyBonus::Progress> progress,
                                     std::shared_ptr<DailyBonus::DailyBonusDispatcher> dispatcher,
                                     di::Optional<RewardSystem::RewardAnimationLauncher> launcher,
                                     di::Optional<GameView::IPopUpHintManager> hints) {
    m_ItemsSet = std::move(items);
    m_Days = std::move(days);
    m_Rewards = std::move(rewards);
    m_Icons = std::move(icons);
    m_Activator = std::move(activator);
    m_Progress = std::move(progress);
    m_Dispatcher = std::move(dispatcher);
    m_Launcher = std::move(launcher);
    m_Hints = std::move(hints);
}

void DailyBonusDialogBehaviour::Start() {
    // Must be set before the calls to OnEnable and UpdateView below, as both return at once while
    // it is false.
    m_Started = true;
    Fill();
    m_Timer = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
    // The first callback supplies the time left and the second draws it. Both capture this, so
    // they are usable only while the dialog exists.
    m_Timer->SetTimer(
        [this] { return m_Progress ? m_Progress->GetTimeToNextDay() : platform::TimeSpan::zero(); },
        [this](platform::TimeSpan remain) { ShowTime(remain); });
    // An OnEnable that came before Start returned without registering the handler, so the
    // registration is made here.
    OnEnable();
    UpdateView(false);
}

void DailyBonusDialogBehaviour::OnEnable() {
    if (!m_Started || !m_Dispatcher || !m_Launcher) {
        return;
    }
    // One Flight is created and reused each time the dialog is enabled again, so OnDisable removes
    // the very object that was added.
    if (!m_Flight) {
        m_Flight = std::make_shared<Flight>(*this);
    }
    m_Dispatcher->AddHandler(m_Flight);
}

void DailyBonusDialogBehaviour::OnDisable() {
    if (m_Dispatcher && m_Flight) {
        m_Dispatcher->RemoveHandler(m_Flight.get());
    }
}

// Writes what does not change with the day's status: reward text, icon and info mark. A cell
// without an item gets an empty text, no icon and no mark.
void DailyBonusDialogBehaviour::Fill() {
    m_Items.clear();
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        DailyBonusItemPtr item = m_ItemsSet ? m_ItemsSet->GetItem(static_cast<std::uint32_t>(i)) : nullptr;
        Cell& cell = Cells[i];
        if (cell.Reward) {
            cell.Reward->SetText(item && m_Rewards
                                     ? m_Rewards->Print(item->GetReward(), RewardSystem::Style::DailyBonus)
                                     : std::string());
        }
        if (cell.Icon) {
            const std::optional<std::string> sprite =
                item && m_Icons ? m_Icons->GetSpritePath(*item->GetReward()) : std::nullopt;
            cell.Icon->SetSprite(sprite.value_or(std::string()));
            // Without a sprite the image is switched off, so no blank picture is drawn.
            cell.Icon->SetEnabled(sprite.has_value());
        }
        if (cell.Info) {
            cell.Info->SetActive(item && HasInfo(*item->GetReward()));
        }
        // Comes last because the move empties item, which the lines above still read. Null items
        // are added as well, so index i means the same cell in m_Items and Cells.
        m_Items.push_back(std::move(item));
    }
}

// Fill uses this to show the info mark and ShowInfo to accept a press, so the two agree on which
// rewards have a long description.
bool DailyBonusDialogBehaviour::HasInfo(const RewardSystem::IReward& reward) {
    return reward.Kind() == RewardSystem::BoosterReward::KindTag ||
           reward.Kind() == RewardSystem::ItemReward::KindTag;
}

// The index counts from 0. One that is out of range, or a cell without an item or info mark, is
// ignored.
void DailyBonusDialogBehaviour::ShowInfo(std::size_t cell) {
    if (!m_Hints || !m_Rewards || cell >= m_Items.size() || cell >= Cells.size() || !m_Items[cell] ||
        !Cells[cell].Info || !HasInfo(*m_Items[cell]->GetReward())) {
        return;
    }
    m_Hints->Show(m_Rewards->Print(m_Items[cell]->GetReward(), RewardSystem::Style::LongDescription),
                  &Cells[cell].Info->GetRectTransform(), GameView::PopUpHintLocation::Up, true);
}

void DailyBonusDialogBehaviour::UpdateView(bool) {
    // Before Start there are no items and no timer, so an early call has nothing to draw; Start
    // makes the first full update itself.
    if (!m_Started) {
        return;
    }
    for (std::size_t i = 0; i < Cells.size() && i < m_Items.size(); ++i) {
        const DailyBonusItemPtr& item = m_Items[i];
        Cell& cell = Cells[i];
        if (cell.Day) {
            cell.Day->SetText(item && m_Days ? m_Days->Print(*item) : std::string());
        }
        if (cell.Background) {
            // White remains for a cell that has no item.
            engine::Rgba colour{0xFF, 0xFF, 0xFF, 0xFF};
            if (item) {
                switch (item->GetStatus()) {
                    case Status::Idle:
                    // Tomorrow's cell has the same colour as an idle one and differs only in its
                    // caption.
                    case Status::Next:
                        colour = StatusColours.Idle;
                        break;
                    case Status::Active:
                        colour = StatusColours.Active;
                        break;
                    case Status::ActivePassed:
                        colour = StatusColours.ActivePassed;
                        break;
                    case Status::Passed:
                        colour = StatusColours.Passed;
                        break;
                }
            }
            cell.Background->SetColour(colour);
        }
    }
    // One flag sets both objects to opposite states, so the collect view and the waiting view are
    // not shown together.
    const bool collectable = m_Activator && m_Activator->CouldBeActivated();
    if (ActiveStateObject) {
        ActiveStateObject->SetActive(collectable);
    }
    if (IdleStateObject) {
        IdleStateObject->SetActive(!collectable);
    }
    if (m_Timer) {
        // The countdown is wanted only while there is nothing to collect and the progress is
        // available.
        m_Timer->UpdateTimer(!collectable && m_Progress && m_Progress->IsAvailable());
    }
    // Writes the label at once, so it is current whatever the timer was just told.
    ShowTime(m_Progress ? m_Progress->GetTimeToNextDay() : platform::TimeSpan::zero());
}

// Asks again whether collecting is possible, so a press that comes too early or twice does nothing
// once the activator refuses.
void DailyBonusDialogBehaviour::Activate() {
    if (m_Activator && m_Activator->CouldBeActivated()) {
        m_Activator->Activate();
    }
}

void DailyBonusDialogBehaviour::ShowTime(platform::TimeSpan remain) {
    if (!TimerLabel) {
        return;
    }
    // Rounds down to whole seconds. The hours are not cut at a day: 93784 s shows as 26:03:04.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(remain).count();
    char text[16];
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    TimerLabel->SetText(text);
}

// The day may be larger than the number of cells, so it is first mapped to a reward step; without
// progress it is used as it is.
void DailyBonusDialogBehaviour::Launch(std::uint32_t day) {
    // From the fifteenth collection on the day keeps counting while the step stays the last one:
    // the cell of the collected step is the one the day maps to.
    const std::uint32_t step = m_Progress ? m_Progress->GetRewardIndex(day) : day;
    // If the step has no cell, item or root object, only the animation is skipped.
    if (step < m_Items.size() && step < Cells.size() && m_Items[step] && Cells[step].Root && m_Launcher) {
        m_Launcher->Launch(m_Items[step]->GetReward(), &Cells[step].Root->GetRectTransform());
    }
}

}  // namespace DailyBonusView
