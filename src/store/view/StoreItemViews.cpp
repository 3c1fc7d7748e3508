/*
 * Fills a store cell from its item. A holder or provider obtains the item and hands it to the item
 * components under its object; the views then write texts, colours, sprites and visibility from
 * it. UpdateView works everything out again from the item held, so it can be called as often as
 * the screen refreshes and leaves nothing of an earlier item behind in the labels it writes. Most
 * views treat a missing item as a state to draw, blank or hidden. Activation goes the other way,
 * from the cell to the item, and the reward animation starts when the dispatcher reports an
 * activated item of the same name.
 */
#include "store/view/StoreItemViews.h"

#include <fmt/format.h>

#include "boosters/model/BoosterNames.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/NoAdsReward.h"
#include "rewards/model/StarsReward.h"
#include "store/catalogue/Item.h"
#include "util/text/FormatArg.h"

namespace StoreView {

namespace {

// Target lists may hold empty slots; these are skipped.
void ShowObject(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// No item counts as Loading. Callers rely on this: a status of Ready proves that the item is not
// null, so they use it without another check.
ItemStatus StatusOf(const StoreItemPtr& item) {
    return item ? item->Status() : ItemStatus::Loading;
}

}  // namespace

void StoreItemsHelper::SetItem(engine::GameObject& object, const StoreItemPtr& item) {
    // The true takes in inactive objects. Indicators and counters switch off their own object, so
    // without it a hidden one would not receive the next item and could not show again.
    for (IStoreItemComponent* component : object.GetComponentsInChildren<IStoreItemComponent>(true)) {
        component->SetItem(item);
    }
}

void StoreItemProviderBehaviour::Start() {
    StoreItemsHelper::SetItem(GetGameObject(), GetItem());
}

void StoreItemHolderBehaviour::SetItemName(std::string_view itemName) {
    // A recycled cell hands its name again on every refresh: the item stays while the name does.
    if (m_Item && m_ItemName == itemName) {
        return;
    }
    m_ItemName = std::string(itemName);
    m_Item = m_Factory ? m_Factory->CreateItem(m_ItemName) : nullptr;
    // A null item is handed on too, so the components let go of the item of the previous name.
    StoreItemsHelper::SetItem(GetGameObject(), m_Item);
}

// The reward is passed on here and not in an update, so the lists rebuild their rows once per
// item. A null item passes a null reward, which clears them.
void StoreItemRewardsListFillerBehaviour::SetItem(const StoreItemPtr& item) {
    m_Item = item;
    const RewardSystem::RewardPtr reward = item ? item->GetMainReward() : nullptr;
    for (RewardSystem::IRewardsListView* list :
         GetGameObject().GetComponentsInChildren<RewardSystem::IRewardsListView>(true)) {
        list->SetReward(reward);
    }
}

void StoreItemActivationBehaviour::Activate() {
    if (m_Item) {
        m_Item->Activate();
    }
}

void StoreItemPriceBehaviour::UpdateView(bool) {
    const ItemStatus status = StatusOf(m_Item);
    // An item that cannot be bought at the moment still shows its price; in the other states the
    // text is sent empty, which wipes the price of an earlier item.
    const bool priced = m_Item && (status == ItemStatus::Ready || status == ItemStatus::NotAvailable);
    m_OnTextChanged.Invoke(priced ? m_Item->FormattedPrice() : std::string());
}

void StoreItemDiscountPriceBehaviour::UpdateView(bool) {
    const bool ready = StatusOf(m_Item) == ItemStatus::Ready;
    m_OnTextChanged.Invoke(ready ? m_Item->GetDiscount().FormattedOldPrice : std::string());
}

std::uint32_t StoreItemDiscountPercentsBehaviour::Percents() const {
    // Looser than the old price, which needs Ready: the percents are given in every state but
    // Loading, and are 0 without an item.
    return m_Item && m_Item->Status() != ItemStatus::Loading ? m_Item->GetDiscount().Percents : 0u;
}

void StoreItemDiscountPercentsBehaviour::UpdateView(bool) {
    // The pattern is a field, so fmt parses it at run time: "-{}%" with 30 gives "-30%". Zero is
    // printed as well; hiding it is left to the visibility view.
    m_OnTextChanged.Invoke(fmt::format(fmt::runtime(m_Format), Percents()));
}

// The two lists are always opposite: without an item, or with 0 percent, the first is hidden and
// the second shown.
void StoreItemDiscountVisibilityBehaviour::UpdateView(bool) {
    const bool discounted = StatusOf(m_Item) == ItemStatus::Ready && m_Item->GetDiscount().Percents != 0;
    for (engine::GameObject* target : m_Targets) {
        ShowObject(target, discounted);
    }
    for (engine::GameObject* target : m_InvisibleTargets) {
        ShowObject(target, !discounted);
    }
}

void StoreItemStatusBehaviour::UpdateView(bool) {
    if (!m_Item) {
        return;
    }
    const ItemStatus status = m_Item->Status();
    // All targets go off before the matching ones go on. An object may be listed for two statuses,
    // and in a single pass its later entry could switch off what the earlier one had just shown.
    for (const Target& target : m_Targets) {
        ShowObject(target.m_Target, false);
    }
    for (const Target& target : m_Targets) {
        if (target.m_Status == status) {
            ShowObject(target.m_Target, true);
        }
    }
}

void StoreItemStatusColorBehaviour::UpdateView(bool) {
    if (!m_Target) {
        return;
    }
    const ItemStatus status = StatusOf(m_Item);
    engine::Rgba colour = m_DefaultColor;
    // The first variant of the status wins and the default colour covers the rest. A cell without
    // an item takes the variant for Loading, if there is one.
    for (const Variant& variant : m_ColorVariants) {
        if (variant.Status == status) {
            colour = variant.Color;
            break;
        }
    }
    m_Target->SetColour(colour);
}

void StoreItemRewardFormatterBehaviour::UpdateView(bool) {
    if (m_Label) {
        m_Label->SetText(m_Item && m_Formatter ? m_Formatter->Print(*m_Item, m_Style) : std::string());
    }
}

void StoreItemOldRewardFormatterBehaviour::UpdateView(bool) {
    if (!m_Label) {
        return;
    }
    const RewardSystem::RewardPtr old = m_Item ? m_Item->GetOldReward() : nullptr;
    // The whole object of the label is hidden when there is no old reward, so anything placed
    // under it goes too.
    m_Label->GetGameObject().SetActive(old != nullptr);
    m_Label->SetText(old && m_Formatter ? m_Formatter->Print(*old, m_Style) : std::string());
}

void BestOfferRewardBehaviour::UpdateView(bool) {
    const RewardSystem::RewardPtr reward = m_Item ? m_Item->GetMainReward() : nullptr;
    std::vector<RewardSystem::RewardPtr> parts;
    if (const auto bundle = RewardSystem::RewardAs<RewardSystem::BundleReward>(reward)) {
        for (std::size_t i = 0; i < bundle->Count(); ++i) {
            // Only one level is opened: a bundle inside the bundle would be a single part.
            parts.push_back(bundle->GetReward(i));
        }
    } else if (reward) {
        // A kit whose parts merged into one kind shows that one line.
        parts.push_back(reward);
    }
    // Lines and parts are paired by index. With two parts and three lines the third is hidden and
    // emptied; with more parts than lines the surplus is not shown. An empty slot uses up its
    // index, so its part does not move to the next line.
    for (std::size_t i = 0; i < m_RewardLines.size(); ++i) {
        engine::widgets::Text* line = m_RewardLines[i];
        if (!line) {
            continue;
        }
        const bool shown = i < parts.size();
        line->GetGameObject().SetActive(shown);
        line->SetText(shown && m_Formatter ? m_Formatter->Print(*parts[i], m_Style) : std::string());
    }
}

void StoreItemTextBehaviour::UpdateView(bool) {
    if (m_Label) {
        m_Label->SetText(m_Item && m_Glossary ? m_Glossary->GetTitle(m_Item->Name()) : std::string());
    }
}

void StoreItemIconBehaviour::UpdateView(bool) {
    if (!m_Image) {
        return;
    }
    const std::optional<std::string> sprite =
        m_Item && m_Atlas ? m_Atlas->GetIconSprite(*m_Item) : std::nullopt;
    // The sprite is cleared as well as the object hidden, so the icon of an earlier item cannot
    // linger.
    m_Image->SetSprite(sprite.value_or(std::string()));
    m_Image->GetGameObject().SetActive(sprite.has_value());
}

void StoreItemRewardIconBehaviour::UpdateView(bool) {
    if (!m_Image) {
        return;
    }
    const RewardSystem::RewardPtr reward = m_Item ? m_Item->GetMainReward() : nullptr;
    const std::optional<std::string> sprite =
        reward && m_Atlas ? m_Atlas->GetIconSprite(*reward) : std::nullopt;
    m_Image->SetSprite(sprite.value_or(std::string()));
    m_Image->GetGameObject().SetActive(sprite.has_value());
}

void StoreItemRewardVisibilityBehaviour::UpdateView(bool) {
    if (!m_RewardContainer) {
        return;
    }
    const RewardSystem::RewardPtr reward = m_Item ? m_Item->GetMainReward() : nullptr;
    // The container is shown unless one of three cases applies: a no-ads reward, the Immortal
    // booster or the one investment named below. A missing reward leaves it shown, and so does a
    // bundle, even one with no ads among its parts.
    bool hidden = RewardSystem::RewardAs<RewardSystem::NoAdsReward>(reward) != nullptr;
    if (const auto booster = RewardSystem::RewardAs<RewardSystem::BoosterReward>(reward)) {
        hidden = booster->Booster() == GameBoosters::BoosterNames::Immortal;
    }
    if (const auto item = RewardSystem::RewardAs<RewardSystem::ItemReward>(reward)) {
        hidden = item->ItemName() == "AccommodationPremiumInvestment";
    }
    m_RewardContainer->SetActive(!hidden);
}

namespace {

// Exactly of the kind, or a bundle with a part of exactly that kind.
template <class T>
bool StoreRewardHasPart(const RewardSystem::RewardPtr& reward) {
    if (RewardSystem::RewardAs<T>(reward)) {
        return true;
    }
    const auto bundle = RewardSystem::RewardAs<RewardSystem::BundleReward>(reward);
    return bundle && bundle->GetReward<T>() != nullptr;
}

}  // namespace

void StoreItemRewardIndicatorBehaviour::UpdateView(bool) {
    const RewardSystem::RewardPtr reward = m_Item ? m_Item->GetAdditionalReward() : nullptr;
    // Any type other than Stars is looked up as no ads, so a new kind of indicator needs its own
    // branch here.
    const bool shown = m_RewardType == RewardType::Stars
                           ? StoreRewardHasPart<RewardSystem::StarsReward>(reward)
                           : StoreRewardHasPart<RewardSystem::NoAdsReward>(reward);
    GetGameObject().SetActive(shown);
}

void StoreItemInvestmentCounterBehaviour::UpdateView(bool) {
    const std::uint32_t level = m_Item && m_Levels ? m_Levels->GetLevel(m_Item->Name()) : 0;
    // The view switches its own object, so it depends on updates and items reaching it while
    // inactive.
    GetGameObject().SetActive(level > 0);
    if (level > 0 && m_Label) {
        const std::string number = std::to_string(level);
        // Without a localization, or when the key has no text, the bare number is shown: "3" where
        // the game's text would give "Lv. 3".
        m_Label->SetText(
            m_Localization ? m_Localization->Format(m_Format, {TextUtils::FormatArg(level)}).value_or(number)
                           : number);
    }
}

// The dispatcher is given a plain pointer to this object, so each OnEnable has to be matched by
// the removal in OnDisable, on the same dispatcher.
void RewardAnimationPurchaseLauncherBehaviour::OnEnable() {
    if (m_Dispatcher) {
        m_Dispatcher->AddHandler(this);
    }
}

void RewardAnimationPurchaseLauncherBehaviour::OnDisable() {
    if (m_Dispatcher) {
        m_Dispatcher->RemoveHandler(this);
    }
}

void RewardAnimationPurchaseLauncherBehaviour::OnActivated(const StoreItems::Item& item) {
    // The dispatcher hands over a catalogue item, a different object from the cell's own, so the
    // two are matched by name. The reward launched is the one of the cell's item.
    if (m_Item && m_Launcher && m_Source && item.Name() == m_Item->Name()) {
        m_Launcher->Launch(m_Item->GetMainReward(), m_Source);
    }
}

}  // namespace StoreView
