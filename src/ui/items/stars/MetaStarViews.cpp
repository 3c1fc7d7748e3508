/*
 * Shows a job's stars in two ways: a badge with the number still to collect, and a button that
 * collects them. Both take their item through SetItem and then read the services afresh on each
 * UpdateView, keeping no star count or state between calls. Services that are not bound count as
 * no stars or as the Idle state, so the views work without them.
 */
#include "ui/items/stars/MetaStarViews.h"

#include <array>
#include <utility>

#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"
#include "util/text/PluralNoun.h"

namespace ItemsView {

void MetaStarBehaviour::Init(std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher,
                             di::Optional<IReward> reward) {
    m_Dispatcher = std::move(dispatcher);
    m_Reward = std::move(reward);
}

void MetaStarBehaviour::SetItem(ItemPtr item) {
    // Only the name is kept; a null item clears it, and the badge then reads 0 and hides.
    m_ItemName = item != nullptr ? item->Name() : std::string();
    UpdateView(false);
}

std::uint32_t MetaStarBehaviour::Value() const {
    return m_Reward != nullptr && !m_ItemName.empty() ? m_Reward->GetValue(m_ItemName) : 0;
}

void MetaStarBehaviour::UpdateView(bool) {
    const std::uint32_t value = Value();
    if (m_Target != nullptr) {
        // The label below is written even when the badge is hidden, so it never keeps an old
        // number.
        m_Target->SetActive(value != 0);
    }
    if (m_Label != nullptr) {
        m_Label->SetText(std::to_string(value));
    }
}

void MetaStarStateBehaviour::Init(di::Optional<Meta::IStarsStateInfo> info,
                                  di::Optional<Meta::IStarsItemsInfo> starsInfo,
                                  di::Optional<Meta::IItemsStarUserAction> userAction,
                                  di::Optional<GameView::PopUpHintManager> hintsManager,
                                  di::Optional<LocalizationUtils::Localization> localization) {
    m_Info = std::move(info);
    m_StarsInfo = std::move(starsInfo);
    m_UserAction = std::move(userAction);
    m_HintsManager = std::move(hintsManager);
    m_Localization = std::move(localization);
}

void MetaStarStateBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
    UpdateView(false);
}

Meta::ItemStarState MetaStarStateBehaviour::State() const {
    return m_Info != nullptr && m_Item != nullptr ? m_Info->GetState(m_Item->Name())
                                                  : Meta::ItemStarState::Idle;
}

void MetaStarStateBehaviour::UpdateView(bool) {
    const Meta::ItemStarState state = State();
    if (m_Button != nullptr) {
        m_Button->SetDisabledState(state != Meta::ItemStarState::Available);
        // Idle shows the button disabled, Available shows it enabled, and Activated hides it
        // altogether.
        m_Button->GetGameObject().SetActive(state != Meta::ItemStarState::Activated);
    }
    if (m_Label.Target != nullptr) {
        std::string text;
        // Without localization the label is cleared rather than left with its former text.
        if (m_Localization != nullptr) {
            const std::uint32_t count =
                m_StarsInfo != nullptr && m_Item != nullptr ? m_StarsInfo->GetStarsCount(m_Item->Name()) : 0;
            const std::array<TextUtils::FormatArg, 1> args{
                TextUtils::FormatArg(TextUtils::PluralNoun(count))};
            text = LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_Label.Format, args);
        }
        m_Label.Target->SetText(std::move(text));
    }
}

void MetaStarStateBehaviour::Activate() {
    // The same answer as for Idle, which is what State() returns in both of these cases.
    if (m_Info == nullptr || m_Item == nullptr) {
        ShowHint();
        return;
    }
    switch (State()) {
        case Meta::ItemStarState::Available:
            // With no action bound, an available star is left uncollected and no hint appears.
            if (m_UserAction != nullptr) {
                m_UserAction->Activate(m_Item->Name());
            }
            break;
        case Meta::ItemStarState::Activated:
            // The button may stay on screen until the next UpdateView, so a late press has to end
            // here without collecting again.
            break;
        case Meta::ItemStarState::Idle:
            ShowHint();
            break;
    }
}

void MetaStarStateBehaviour::ShowHint() {
    if (m_HintsManager == nullptr) {
        return;
    }
    // The hint translates its key itself.
    const std::string& key = m_Hint.Text.m_LocalizationPattern;
    // The configured location counts only together with a source object; without one the manager
    // gets the key alone.
    if (m_Hint.Source != nullptr) {
        m_HintsManager->Show(key, m_Hint.Source, m_Hint.Location, true);
    } else {
        m_HintsManager->Show(key);
    }
}

}  // namespace ItemsView
