/*
 * Splits a store item's reward into rows and registers the templates that show them. SetReward
 * hands the parts to the list, the items factory makes a panel for each by the list's tag, and the
 * panel's formatter component prints its text into the label.
 */
#include "ui/rewards/StoreItemRewardsListBehaviour.h"

#include <string>
#include <vector>

#include "engine/Templates.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "rewards/model/BundleReward.h"
#include "ui/rewards/RewardFormatterBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace RewardSystem {

namespace {

constexpr engine::Rgba RewardRowInk{0x2B, 0x3A, 0x55, 0xFF};

}  // namespace

void StoreItemRewardsListBehaviour::SetReward(const RewardPtr& reward) {
    if (m_List == nullptr) {
        return;
    }
    std::vector<RewardPtr> rows;
    // Only one level is opened: a bundle inside a bundle stays a single row. An empty bundle gives
    // no rows, and a null reward fits neither branch, so Set gets an empty vector and clears the
    // list.
    if (const auto bundle = RewardAs<BundleReward>(reward)) {
        rows.assign(bundle->begin(), bundle->end());
    } else if (reward) {
        rows.push_back(reward);
    }
    m_List->Set(rows);
}

void RewardsListTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(ListPath), [](engine::GameObject& root) {
        engine::GameObject* rows = root.CreateChild("Rows");
        ScreenKit::Stretch(*rows);
        rows->AddComponent<engine::widgets::VerticalLayoutGroup>();
        auto* list = root.AddComponent<BaseItemsView::ItemsListBehaviour<IReward>>();
        list->m_Container = rows;
        list->m_Tag = std::string(Tag);
        root.AddComponent<StoreItemRewardsListBehaviour>()->m_List = list;
    });
    // Must match the path the items factory builds from m_Tag, which is why both come from Tag.
    templates.Register("Prefabs/" + std::string(Tag) + "RewardPanel", [](engine::GameObject& root) {
        root.GetRectTransform().SetSizeDelta({0.0f, RowHeight});
        auto* text = root.AddComponent<RewardFormatterBehaviour>();
        text->Style = std::string(Tag);
        engine::GameObject* label = root.CreateChild("Label");
        ScreenKit::Stretch(*label);
        ScreenKit::BindText(
            text->m_OnTextChanged,
            *ScreenKit::Label(
                *label, ScreenKit::TextStyle{.Colour = RewardRowInk, .RaycastTarget = false}.WithSize(16)));
    });
}

}  // namespace RewardSystem
