/*
 * Adds an indicator for each active booster not yet shown and removes it when its own countdown
 * reports the end. Additions come with a post, and only when the set's revision has changed;
 * removals come through the expiry callback at any time. The columns' child counts decide where an
 * indicator goes.
 */
#include "boosters/views/GameBoosterPanelBehaviour.h"

namespace GameBoosters {

void GameBoosterPanelBehaviour::UpdateView(bool) {
    if (IndicatorTemplate.empty() || !m_Indicators || !m_Factory) {
        return;
    }
    // Indicators leave by themselves; one joins only after a change of the boosters.
    const std::uint64_t revision = m_Indicators->Revision();
    if (m_Revision == revision) {
        return;
    }
    for (const auto& indicator : m_Indicators->GetActiveIndicators()) {
        if (m_Shown.contains(indicator->Name())) {
            continue;
        }
        auto* view = m_Factory->Create<GameBoosterIndicatorBehaviour>(IndicatorTemplate, &GetGameObject());
        if (!view) {
            // The revision is not stored, so the next post tries again.
            return;
        }
        // Registering and placing come before SetIndicator, which may report expiry at once;
        // OnExpired finds the view only through this map.
        m_Shown.emplace(indicator->Name(), view);
        Place(view->GetGameObject());
        view->SetIndicator(indicator,
                           [this](const std::shared_ptr<IBoosterIndicator>& expired) { OnExpired(expired); });
    }
    m_Revision = revision;
}

GameBoosterIndicatorBehaviour* GameBoosterPanelBehaviour::Find(const std::string& name) const {
    const auto it = m_Shown.find(name);
    return it == m_Shown.end() ? nullptr : it->second;
}

void GameBoosterPanelBehaviour::Place(engine::GameObject& indicator) {
    engine::GameObject* first = Container.FirstColumn;
    if (first && first->GetChildCount() < Container.MaxElementsCountInFirstColumn) {
        indicator.SetParent(first, false);
    } else if (Container.OtherColumns) {
        indicator.SetParent(Container.OtherColumns, false);
    }
}

void GameBoosterPanelBehaviour::OnExpired(const std::shared_ptr<IBoosterIndicator>& indicator) {
    if (!indicator) {
        return;
    }
    const auto it = m_Shown.find(indicator->Name());
    if (it == m_Shown.end()) {
        return;
    }
    engine::GameObject& object = it->second->GetGameObject();
    m_Shown.erase(it);
    // Taken out of the column before Pack, so that its place counts as free; Destroy comes last.
    object.SetParent(&GetGameObject(), false);
    object.SetActive(false);
    Pack();
    object.Destroy();
}

void GameBoosterPanelBehaviour::Pack() {
    engine::GameObject* first = Container.FirstColumn;
    engine::GameObject* others = Container.OtherColumns;
    if (!first || !others) {
        return;
    }
    // Moving the first child each time keeps the order: with two of three places taken, one
    // indicator moves up.
    while (first->GetChildCount() < Container.MaxElementsCountInFirstColumn && others->GetChildCount() > 0) {
        others->GetChild(0)->SetParent(first, false);
    }
}

}  // namespace GameBoosters
