/*
 * Turns a tickets amount into the icon of a tickets pack, and shows the amount and icon in the
 * reward dialog. Create builds the atlas from the store catalogue, and SetTicketsCount then asks
 * it for a sprite. The dialog copes with a missing label, icon or injected dependency by skipping
 * that part or falling back. The stored count links SetTicketsCount to OnDisable, which reads it
 * to decide whether to post an update.
 */
#include "store/view/TicketsViews.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "rewards/model/TicketsReward.h"
#include "store/catalogue/Item.h"
#include "util/text/FormatArg.h"
#include "util/text/PluralNoun.h"

namespace StoreView {

std::shared_ptr<TicketsRewardIconSpriteAtlas> TicketsRewardIconSpriteAtlas::Create(
    const StoreItems::Library& library, std::shared_ptr<const engine::Sprites> sprites) {
    auto atlas = std::make_shared<TicketsRewardIconSpriteAtlas>(std::move(sprites));
    std::vector<std::pair<std::uint32_t, std::string>> pairs;
    for (const auto& item : library.GetItems("Tickets")) {
        const auto* tickets = item && item->Reward()
                                  ? RewardSystem::RewardAs<RewardSystem::TicketsReward>(*item->Reward())
                                  : nullptr;
        // One unfit item abandons the whole atlas. Nothing has been added at this point and
        // m_Empty is still true, so lookups give nullopt instead of icons from half a table.
        if (!tickets) {
            engine::Log::Error("The store's tickets section holds an item that grants no tickets");
            return atlas;
        }
        pairs.emplace_back(tickets->Count(), item->Name());
    }
    if (pairs.empty()) {
        engine::Log::Error("The store's tickets section is empty");
        return atlas;
    }
    // Sorting has to come before front() is lowered to 0. Packs of 50 and 10 become the keys 0 and
    // 50, so 5 and 49 take the 10 pack's icon and 50 takes its own.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The smallest pack stands for every amount below it too.
    pairs.front().first = 0;
    for (auto& [count, name] : pairs) {
        atlas->Add(count, std::move(name));
    }
    atlas->m_Empty = false;
    return atlas;
}

std::optional<std::string> TicketsRewardIconSpriteAtlas::GetResourcesPath(std::uint32_t ticketsCount) const {
    if (m_Empty) {
        return std::nullopt;
    }
    return m_Folder.ResourcesPath() + "/" + m_NamePerCount.Get(ticketsCount);
}

std::optional<std::string> TicketsRewardIconSpriteAtlas::GetSprite(std::uint32_t ticketsCount) const {
    return m_Empty ? std::nullopt : m_Folder.Load(m_NamePerCount.Get(ticketsCount));
}

void TicketsRewardDialogBehaviour::SetTicketsCount(std::uint32_t ticketsCount) {
    m_TicketsCount = ticketsCount;
    if (m_Label) {
        const std::string number = std::to_string(ticketsCount);
        // Without a localization, or when formatting yields nothing, the label shows the bare
        // digits.
        m_Label->SetText(
            m_Localization
                ? m_Localization
                      ->Format(m_TextFormat, {TextUtils::FormatArg(TextUtils::PluralNoun(ticketsCount))})
                      .value_or(number)
                : number);
    }
    if (m_Icon) {
        const auto sprite = m_SpriteAtlas ? m_SpriteAtlas->GetSprite(ticketsCount) : std::nullopt;
        m_Icon->SetSprite(sprite.value_or(std::string()));
        // An image without a sprite is hidden, and a later count that has one shows it again.
        m_Icon->GetGameObject().SetActive(sprite.has_value());
    }
}

void TicketsRewardDialogBehaviour::OnDisable() {
    // Zero is the value before any SetTicketsCount call, so a dialog disabled without having shown
    // tickets posts nothing.
    if (m_TicketsCount != 0 && m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

}  // namespace StoreView
