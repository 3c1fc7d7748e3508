/*
 * Draws a purchase path: a row of step cells, check point marks with their rewards, and a progress
 * bar, and opens the dialogs of claimed rewards. PurchaseRewardPanelBehaviour owns the manager and
 * gives its child panels a Path and a CheckPointsSet built over it. Those read the manager live,
 * but the widgets change only when UpdateView or a setter runs. A tap travels the other way, from
 * a gift cell through the path panel's action to the claim.
 */
#include "store/ladder/count/PurchaseCountPanels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "rewards/model/ItemReward.h"
#include "rewards/model/TicketsReward.h"
#include "shell/dialogs/ITicketsRewardDialog.h"
#include "util/text/FormatArg.h"
#include "util/text/PluralNoun.h"

namespace PurchaseRewardSystem {

namespace {

// A null object is an optional part left unset and is skipped.
void ShowPathPart(engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Anchors and pivot at the share of the panel's width, standing on it.
void PlaceAtPathShare(engine::GameObject& object, float share) {
    // With the pivot at the same share as the anchors, a mark at 0 starts at the panel's left edge
    // and one at 1 ends at its right edge, so neither end sticks out. The vertical layout is kept.
    engine::RectTransform& rt = object.GetRectTransform();
    rt.SetAnchorMin({share, rt.GetAnchorMin().Y});
    rt.SetAnchorMax({share, rt.GetAnchorMax().Y});
    rt.SetPivot({share, rt.GetPivot().Y});
    rt.SetAnchoredPosition({0.0f, rt.GetAnchoredPosition().Y});
}

}  // namespace

bool RewardDialogPerformer::Show(const RewardSystem::RewardPtr& reward) {
    if (const auto tickets = RewardSystem::RewardAs<RewardSystem::TicketsReward>(reward)) {
        engine::GameObject* dialog = m_Dialogs->Open(TicketsDialog);
        if (auto* view = dialog ? dialog->GetComponent<GameView::ITicketsRewardDialog>() : nullptr) {
            view->SetTicketsCount(tickets->Count());
        }
        return true;
    }
    // The yacht opens a dialog yet still returns false, just like a reward that has no dialog.
    if (const auto item = RewardSystem::RewardAs<RewardSystem::ItemReward>(reward);
        item && item->ItemName() == "Yacht") {
        m_Dialogs->Open(YachtDialog);
    }
    return false;
}

// The plural noun lets the format pick the word by the number: "{0: step, steps} left" gives "1
// step left" for 1 and "2 steps left" for 2.
std::string CellInfoFormatter::Print(int stepsLeft) const {
    return m_Format.ToString({TextUtils::FormatArg(TextUtils::PluralNoun(stepsLeft))});
}

// The path follows from the reward alone, whether or not such a sprite exists. 99 tickets give
// Tickets1 and 100 give Tickets2; items go by their name, and other kinds fall through to their
// kind, as in PurchaseRewardIcons/CoinsReward.
std::optional<std::string> RewardsIconSpriteAtlas::GetResourcesPath(const RewardSystem::RewardPtr& reward) {
    if (!reward) {
        return std::nullopt;
    }
    if (const auto tickets = RewardSystem::RewardAs<RewardSystem::TicketsReward>(reward)) {
        return std::string("PurchaseRewardIcons/Tickets") + (tickets->Count() < TicketsBigValue ? "1" : "2");
    }
    if (const auto item = RewardSystem::RewardAs<RewardSystem::ItemReward>(reward)) {
        return "PurchaseRewardIcons/" + item->ItemName();
    }
    if (reward->Kind() == "NoAdsReward") {
        return std::string("RewardsIcons/NoAdsReward");
    }
    return "PurchaseRewardIcons/" + std::string(reward->Kind());
}

// Looks for the "D" sprite while not completed, then the plain one, then gives up with nullopt.
// Without a sprite table Has is true for every path, so an uncompleted reward then gets the "D"
// path.
std::optional<std::string> RewardsIconSpriteAtlas::GetSprite(const RewardSystem::RewardPtr& reward,
                                                             bool isCompleted) const {
    const auto path = GetResourcesPath(reward);
    if (!path) {
        return std::nullopt;
    }
    if (!isCompleted && Has(*path + "D")) {
        return *path + "D";
    }
    return Has(*path) ? path : std::nullopt;
}

void PurchaseRewardRewardItemBehaviour::SetReward(const RewardSystem::RewardPtr& reward, bool isCompleted) {
    if (m_Label) {
        // A null reward or formatter clears the text, so a reused item keeps nothing of its former
        // reward.
        m_Label->SetText(m_Formatter && reward ? m_Formatter->Print(reward, Style) : std::string());
    }
    if (m_Icon) {
        const auto sprite = m_SpriteAtlas ? m_SpriteAtlas->GetSprite(reward, isCompleted) : std::nullopt;
        m_Icon->SetSprite(sprite.value_or(std::string()));
        // The image is switched off when no sprite was found, rather than left on with an empty
        // name.
        m_Icon->SetEnabled(sprite.has_value());
    }
}

void PurchaseRewardCheckPointBehaviour::SetCheckPoint(int targetStepsCount, bool isCompleted) {
    if (m_CounterLabel) {
        m_CounterLabel->SetText(std::to_string(targetStepsCount));
    }
    ShowPathPart(m_CompletedObject, isCompleted);
    ShowPathPart(m_IdleObject, !isCompleted);
}

void PurchaseRewardPathCellBehaviour::Awake() {
    if (m_Button) {
        // The listener is tied to this object's lifetime because it captures this. State and
        // OnGift are read at the tap, so a cell redrawn since then answers by its present state.
        m_Button->OnClick.AddListener(GetGameObject().GetLifetime(), [this] {
            if (m_State == State::Gift && OnGift) {
                OnGift();
            }
        });
    }
}

void PurchaseRewardPathCellBehaviour::SetState(State state, const std::string& info) {
    m_State = state;
    if (m_Icon) {
        // Info takes the idle sprite here, but the icon is hidden for that state just below.
        const std::string& sprite = state == State::Completed ? m_CompletedSprite
                                    : state == State::Gift    ? m_GiftSprite
                                                              : m_IdleSprite;
        m_Icon->SetSprite(sprite);
        m_Icon->GetGameObject().SetActive(state != State::Info);
    }
    if (m_InfoLabel) {
        // Set in every state, so an empty info wipes the count left by an earlier Info.
        m_InfoLabel->SetText(info);
        m_InfoLabel->GetGameObject().SetActive(state == State::Info);
    }
    if (m_Button) {
        m_Button->GetGameObject().SetActive(state == State::Gift);
    }
    ShowPathPart(m_Glow, state == State::Gift);
}

// Cells are collected once, and the order in which they are found is the order in which they show
// steps.
void PurchaseRewardPathPanelBehaviour::Awake() {
    engine::GameObject& parent = m_CellsParent ? *m_CellsParent : GetGameObject();
    m_Cells = parent.GetComponentsInChildren<PurchaseRewardPathCellBehaviour>(true);
}

void PurchaseRewardPathPanelBehaviour::SetPath(std::shared_ptr<const Path> path) {
    m_Path = std::move(path);
    UpdateCells();
}

// Matches cells to steps. With 3 cells and 5 steps, cell 0 shows step index 0 + 5 - 3 = 2; with 7
// cells, cell c shows step c and the last two are hidden.
void PurchaseRewardPathPanelBehaviour::UpdateCells() {
    const int total = m_Path ? m_Path->TotalSteps() : 0;
    const int cells = static_cast<int>(m_Cells.size());
    for (int c = 0; c < cells; ++c) {
        PurchaseRewardPathCellBehaviour* cell = m_Cells[static_cast<std::size_t>(c)];
        const bool shown = m_Path && c < total;
        cell->GetGameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        // Fewer cells than steps show the path's last steps.
        const int step = cells >= total ? c : c + total - cells;
        int stepsLeft = 0;
        const Path::CellState state = m_Path->GetCellState(step, &stepsLeft);
        cell->SetState(state, state == Path::CellState::Info && m_Formatter ? m_Formatter->Print(stepsLeft)
                                                                            : std::string());
        // Captures the step, not the cell's place, since the two differ when cells are fewer than
        // steps. The action wants a check point index, hence the conversion. Action and path are
        // looked up at the tap, so SetAction may come after SetPath.
        cell->OnGift = [this, step] {
            if (m_Action && m_Path) {
                m_Action(m_Path->IndexOfNextCheckPoint(step));
            }
        };
    }
}

// A parent 201 points wide at progress 0.5 gives 100.5, which is set as 100. A bar without a
// parent gets width 0.
void PurchaseRewardProgressBarBehaviour::SetProgress(float progress) {
    if (!m_Bar) {
        return;
    }
    engine::GameObject* parent = m_Bar->GetGameObject().GetParent();
    const float width = parent ? parent->GetRectTransform().GetRect().Width : 0.0f;
    // Halves go to the even whole point, as the default rounding does.
    m_Bar->SetSizeDelta({std::nearbyint(width * std::clamp(progress, 0.0f, 1.0f)), m_Bar->GetSizeDelta().Y});
}

// Picks up the marks and rewards already placed under the panels, so Fit counts them in and
// creates just the difference.
void PurchaseRewardCheckPointsPanelBehaviour::Awake() {
    if (m_CheckPointsPanel) {
        m_CheckPoints = m_CheckPointsPanel->GetComponentsInChildren<PurchaseRewardCheckPointBehaviour>(true);
    }
    if (m_RewardsPanel) {
        m_Rewards = m_RewardsPanel->GetComponentsInChildren<PurchaseRewardRewardItemBehaviour>(true);
    }
}

// Brings the list to the set's count, or to zero without a set. Growth needs a panel, a factory
// and a prefab name; otherwise the list may stay shorter, which is why callers loop over the
// list's own size.
template <class T>
void PurchaseRewardCheckPointsPanelBehaviour::Fit(std::vector<T*>& items, engine::GameObject* panel,
                                                  const std::string& prefab) {
    const std::size_t count = static_cast<std::size_t>(m_Set ? m_Set->Count() : 0);
    while (items.size() < count && panel && m_Factory && !prefab.empty()) {
        T* item = m_Factory->Create<T>(prefab, panel);
        // Without this break a factory that yields nothing would keep the loop running forever.
        if (!item) {
            break;
        }
        items.push_back(item);
    }
    while (items.size() > count) {
        engine::GameObject& object = items.back()->GetGameObject();
        items.pop_back();
        // Detached first, so the panel's children no longer include it whenever Destroy takes
        // effect.
        object.SetParent(nullptr, false);
        object.Destroy();
    }
}

void PurchaseRewardCheckPointsPanelBehaviour::SetCheckPoints(
    std::shared_ptr<const CheckPointsSet> checkPoints) {
    m_Set = std::move(checkPoints);
    Fit(m_CheckPoints, m_CheckPointsPanel, m_CheckPointPrefab);
    Fit(m_Rewards, m_RewardsPanel, m_RewardPrefab);
    const int total = m_Set ? m_Set->TotalSteps() : 0;
    for (std::size_t i = 0; i < m_CheckPoints.size() || i < m_Rewards.size(); ++i) {
        // For targets 3 and 5 of 5 steps the shares are 0.6 and 1. Fit has cut both lists to the
        // count, so i is a valid check point index; the test on total avoids a division by zero
        // and a null set.
        const float share =
            total > 0 ? static_cast<float>(m_Set->GetTargetStepsCount(static_cast<int>(i))) / total : 0.0f;
        if (i < m_CheckPoints.size()) {
            PlaceAtPathShare(m_CheckPoints[i]->GetGameObject(), share);
        }
        if (i < m_Rewards.size()) {
            PlaceAtPathShare(m_Rewards[i]->GetGameObject(), share);
        }
    }
    UpdateCheckPoints();
}

// Refreshes texts and states only; positions depend on the set and are laid out in SetCheckPoints.
void PurchaseRewardCheckPointsPanelBehaviour::UpdateCheckPoints() {
    if (!m_Set) {
        return;
    }
    for (std::size_t i = 0; i < m_CheckPoints.size(); ++i) {
        const int index = static_cast<int>(i);
        m_CheckPoints[i]->SetCheckPoint(m_Set->GetTargetStepsCount(index), m_Set->IsCompleted(index));
    }
    for (std::size_t i = 0; i < m_Rewards.size(); ++i) {
        const int index = static_cast<int>(i);
        m_Rewards[i]->SetReward(m_Set->GetReward(index), m_Set->IsCompleted(index));
    }
}

void PurchaseRewardPanelBehaviour::Init(di::Optional<RewardManager> manager,
                                        di::Optional<ConsumeRewardUserAction> action,
                                        di::Optional<CellInfoFormatter> formatter) {
    m_Manager = std::move(manager);
    m_Action = std::move(action);
    m_Formatter = std::move(formatter);
}

void PurchaseRewardPanelBehaviour::Start() {
    if (m_PathPanel) {
        // Held weakly so that the path panel's stored action does not prolong the claim's life;
        // once it is gone a tap does nothing.
        std::weak_ptr<ConsumeRewardUserAction> action = m_Action;
        m_PathPanel->SetAction([action](int checkPointIndex) {
            if (const auto claim = action.lock()) {
                claim->CompleteCheckPoint(checkPointIndex);
            }
        });
        // Must precede SetManager, which draws the cells at once: without a formatter an Info cell
        // would get an empty text.
        m_PathPanel->SetFormatter(m_Formatter);
    }
    if (m_Manager) {
        SetManager(m_Manager);
    }
}

// Taken by value, so Start can pass m_Manager itself and the move below works on a copy.
void PurchaseRewardPanelBehaviour::SetManager(std::shared_ptr<const RewardManager> manager) {
    m_Manager = std::move(manager);
    if (m_CheckPointsPanel) {
        m_CheckPointsPanel->SetCheckPoints(std::make_shared<CheckPointsSet>(m_Manager));
    }
    if (m_PathPanel) {
        m_PathPanel->SetPath(std::make_shared<Path>(m_Manager));
    }
    // The child panels have drawn themselves by now; this also brings the progress bar up to date.
    UpdateView(false);
}

// The animated flag is ignored: the widgets jump straight to their new state.
void PurchaseRewardPanelBehaviour::UpdateView(bool) {
    if (!m_Manager) {
        return;
    }
    if (m_CheckPointsPanel) {
        m_CheckPointsPanel->UpdateCheckPoints();
    }
    if (m_PathPanel) {
        m_PathPanel->UpdateCells();
    }
    if (m_ProgressBar) {
        const int total = m_Manager->TotalStepsCount();
        // Three of five steps give 0.6; an empty path gives 0 instead of dividing by zero.
        m_ProgressBar->SetProgress(total > 0 ? static_cast<float>(m_Manager->PassedStepsCount()) / total
                                             : 0.0f);
    }
}

}  // namespace PurchaseRewardSystem
