/*
 * Shows the waiting rewards as rows of text and grants them on a tap. Start reads the holder once
 * for the list and Activate reads it again, so the grant covers what waits at the tap, not what
 * was listed. A claim runs in a fixed order: consume, empty the holder, post the update, then
 * animate and close.
 */
#include "rewards/mail/SupportRewardDialogBehaviour.h"

#include <string>
#include <vector>

#include "rewards/model/BundleReward.h"
#include "rewards/model/StarsReward.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace SupportSystem {

void SupportRewardDialogBehaviour::Init(std::shared_ptr<RewardHolder> holder,
                                        std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                                        di::Optional<RewardSystem::RewardAnimationLauncher> launcher,
                                        di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
                                        di::Optional<RewardSystem::RewardFormatter> formatter) {
    m_RewardHolder = std::move(holder);
    m_RewardConsumer = std::move(consumer);
    m_AnimationLauncher = std::move(launcher);
    m_Dispatcher = std::move(dispatcher);
    m_Formatter = std::move(formatter);
}

void SupportRewardDialogBehaviour::Start() {
    if (RewardsList == nullptr || !m_RewardHolder) {
        return;
    }
    const RewardSystem::RewardPtr reward = m_RewardHolder->GetReward();
    std::vector<RewardSystem::RewardPtr> rows;
    // Only the outer bundle is opened, with one row for each part; a lone reward gets a single
    // row. The HasReward test keeps a row from appearing when nothing waits.
    if (auto bundle = RewardSystem::RewardAs<RewardSystem::BundleReward>(reward)) {
        rows.assign(bundle->begin(), bundle->end());
    } else if (m_RewardHolder->HasReward()) {
        rows.push_back(reward);
    }
    const float width = RewardsList->GetRectTransform().GetSizeDelta().X;
    float y = 0;
    for (const RewardSystem::RewardPtr& row : rows) {
        // Without a formatter the rows are still made, with empty text. They stack by RowHeight,
        // so the third starts at y = 88.
        const std::string text = m_Formatter ? m_Formatter->Print(row) : std::string();
        engine::widgets::Text* label = ScreenKit::AddLabel(
            *RewardsList, "Reward", {0.0f, y, width, RowHeight}, GameView::PanelParts::PanelText);
        label->SetText(text);
        y += RowHeight;
    }
}

RewardSystem::RewardPtr SupportRewardDialogBehaviour::LabelStars(const RewardSystem::RewardPtr& reward) {
    if (auto stars = RewardSystem::RewardAs<RewardSystem::StarsReward>(reward)) {
        // Rewards are held as const, so labelling builds a new StarsReward with the same count.
        return std::make_shared<RewardSystem::StarsReward>(stars->Count(), StarsAction);
    }
    auto bundle = RewardSystem::RewardAs<RewardSystem::BundleReward>(reward);
    // A bundle with no stars among its own parts comes back as the same pointer; otherwise it is
    // rebuilt with its parts in the same order.
    if (!bundle || !bundle->GetReward<RewardSystem::StarsReward>()) {
        return reward;
    }
    std::vector<RewardSystem::RewardPtr> parts;
    for (const RewardSystem::RewardPtr& part : *bundle) {
        parts.push_back(LabelStars(part));
    }
    return std::make_shared<RewardSystem::BundleReward>(std::move(parts));
}

void SupportRewardDialogBehaviour::Activate() {
    if (!m_RewardHolder || !m_RewardHolder->HasReward()) {
        return;  // a second tap
    }
    const RewardSystem::RewardPtr reward = LabelStars(m_RewardHolder->GetReward());
    m_RewardConsumer->Consume(reward);
    // Emptied before the animation, not after it: a tap while it plays then finds no reward and
    // returns, where it would otherwise grant everything twice.
    m_RewardHolder->Reset();
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
    if (m_AnimationLauncher && RewardAnimationSource != nullptr &&
        m_AnimationLauncher->Launch(reward, RewardAnimationSource)) {
        // The behaviour is passed as a parameter, not captured: the coroutine frame keeps its
        // parameters, while captures would die with the temporary lambda at the end of this
        // statement.
        StartRoutine([](SupportRewardDialogBehaviour& self) -> engine::Routine {
            co_yield engine::WaitWhile{[&self] { return self.m_AnimationLauncher->IsAnimating(); }};
            self.Close();
        }(*this));
        return;
    }
    Close();
}

void SupportRewardDialogBehaviour::Close() {
    if (DialogPresenter != nullptr) {
        DialogPresenter->Close();
    }
}

}  // namespace SupportSystem
