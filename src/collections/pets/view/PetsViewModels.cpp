/*
 * Holds the logic between the pets model and the screens: states, moods, effect texts, selection,
 * skins, video requests and sprite names. The items keep pointers to the model and work out their
 * state on every call, so a screen sees a change on its next refresh without any copying back.
 * Changes go the other way: PetSelector passes a choice to the collection, while SkinItem changes
 * the pet's skin and then posts an update. Lookups that find nothing answer with null, an empty
 * value or index 0 and don't throw.
 */
#include "collections/pets/view/PetsViewModels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "util/text/PluralNoun.h"
#include "values/Assert.h"
#include "values/BigNumber.h"
#include "values/Duration.h"

namespace PetsView {

// Looks up "table/name" and falls back to the bare name, so a missing translation still shows
// something readable. For instance, table "A" and name "B" ask for "A/B" and otherwise give "B".
std::string PetsGlossary::Get(std::string_view table, std::string_view name) const {
    std::string key(table);
    key += '/';
    key += name;
    if (m_Localization != nullptr) {
        if (std::optional<std::string> text = m_Localization->Translate(key)) {
            return *text;
        }
    }
    return std::string(name);
}

EffectFormatter::EffectFormatter(LocalizationUtils::LocalizedFormat format, TextUtils::FormatArg period,
                                 std::string symbol, TextUtils::FormatArg baseValue, Scale scale)
    : m_Format(std::move(format)),
      m_Period(std::move(period)),
      m_EffectSymbol(std::move(symbol)),
      m_EffectBaseValue(std::move(baseValue)),
      m_EffectScale(std::move(scale)) {
    // Checks the member, because the parameter has been moved from by now. Print calls the scale
    // without a check of its own, so an empty one must be caught here.
    DebugUtils::Assert::IsTrue(static_cast<bool>(m_EffectScale));
}

// Exactly one month and exactly one year have wordings of their own. All other periods, such as 6
// or 24 months, use the general format, which can name the length through "Period".
std::string_view EffectFormatter::FormatKey(std::uint32_t periodInMonths) {
    switch (periodInMonths) {
        case 1:
            return "Formats/PetMonthEffect";
        case 12:
            return "Formats/PetYearEffect";
        default:
            return "Formats/PetPeriodEffect";
    }
}

// The percent sign and the spaces are part of the symbols, so the formats needn't add them for
// some effects and leave them out for others. The switch has no default, which lets a compiler
// warn about a new effect type; a value outside the enum gives an empty symbol.
std::string_view EffectFormatter::Symbol(PetsSystem::PetsEffectType type) {
    using PetsSystem::PetsEffectType;
    switch (type) {
        case PetsEffectType::Health:
            return "%\u2764";
        case PetsEffectType::Happiness:
            return "%\u263A";
        case PetsEffectType::LifeTime:
            return " \u23F2";
        case PetsEffectType::Coins:
            return "\uFF04";
        case PetsEffectType::Stars:
            return "\u2605";
        case PetsEffectType::Tickets:
            return " \u22A1 ";
    }
    return {};
}

// Turns an effect into a format, a period, a symbol and a rule for scaling the value by the pet's
// level. The values are read once here, so the formatter doesn't follow later changes of the info.
EffectFormatter EffectFormatter::Create(const PetsSystem::IPetsEffectInfo& info,
                                        std::shared_ptr<const LocalizationUtils::Localization> localization) {
    using PetsSystem::PetsEffectType;
    using ProjectUtils::Duration;
    const std::uint32_t months = info.EffectPeriod();
    // From 12 months on the period is given in whole years by integer division: 24 months are 2
    // years, 18 months are 1 year, and 6 months stay months.
    TextUtils::FormatArg period = months > 11 ? TextUtils::FormatArg(Duration::Years(months / 12))
                                              : TextUtils::FormatArg(Duration::Months(months));
    const std::uint32_t value = info.EffectValue();
    TextUtils::FormatArg baseValue;
    // Stands in for a type that the switch doesn't know, so that the scale is never empty and the
    // constructor's assert holds; the effect then prints as an empty argument.
    Scale scale = [](const TextUtils::FormatArg&, std::uint32_t) { return TextUtils::FormatArg(); };
    switch (info.EffectType()) {
        case PetsEffectType::Health:
        case PetsEffectType::Happiness:
            baseValue = value;
            // A plain product: a value of 5 at level 3 gives 15, and at level 0 it gives 0.
            scale = [](const TextUtils::FormatArg& base, std::uint32_t level) {
                return TextUtils::FormatArg(base.AsUnsigned() * level);
            };
            break;
        case PetsEffectType::LifeTime:
            baseValue = Duration::Years(value);
            // Multiplies the captured number and builds a new duration from it, so the base
            // argument isn't needed.
            scale = [value](const TextUtils::FormatArg&, std::uint32_t level) {
                return TextUtils::FormatArg(Duration::Years(value * level));
            };
            break;
        case PetsEffectType::Coins:
            baseValue = ProjectUtils::BigNumber(static_cast<double>(value));
            scale = [](const TextUtils::FormatArg& base, std::uint32_t level) {
                // As gives null when the argument holds another type, and the result is then a
                // default BigNumber instead of a crash.
                const auto* number = base.As<ProjectUtils::BigNumber>();
                return TextUtils::FormatArg(number != nullptr ? *number * ProjectUtils::BigNumber(level)
                                                              : ProjectUtils::BigNumber());
            };
            break;
        case PetsEffectType::Stars:
        case PetsEffectType::Tickets:
            baseValue = TextUtils::PluralNoun(value);
            // The noun is built again from the product, because its form depends on the final
            // count: a value of 1 at level 3 has to read as 3 and not as 1.
            scale = [value](const TextUtils::FormatArg&, std::uint32_t level) {
                return TextUtils::FormatArg(TextUtils::PluralNoun(value * level));
            };
            break;
    }
    return EffectFormatter(
        LocalizationUtils::LocalizedFormat(std::move(localization), std::string(FormatKey(months))),
        std::move(period), std::string(Symbol(info.EffectType())), std::move(baseValue), std::move(scale));
}

// The format asks for its arguments by name, and the scaling happens just when "Effect" is asked
// for. The level is stored in the formatter on the way, so the method isn't const and one
// formatter shouldn't print from two threads at once.
std::string EffectFormatter::Print(std::uint32_t level) {
    m_Level = level;
    return m_Format.ToString([this](std::string_view name) {
        if (name == "Period") {
            return m_Period;
        }
        if (name == "Effect") {
            return m_EffectScale(m_EffectBaseValue, m_Level);
        }
        if (name == "Symbol") {
            // Wrapped by hand, since the lambda's return type is deduced and all its branches have
            // to return the same type.
            return TextUtils::FormatArg(m_EffectSymbol);
        }
        // A name that the formatter doesn't know becomes an empty argument, so a mistake in a
        // translated format doesn't stop the printing.
        return TextUtils::FormatArg();
    });
}

PetItem::PetItem(std::shared_ptr<EffectFormatter> effectFormatter,
                 std::shared_ptr<const PetsGlossary> glossary, PetsSystem::PetPtr pet,
                 std::uint32_t adsTargetCount)
    : m_EffectFormatter(std::move(effectFormatter)),
      m_Glossary(std::move(glossary)),
      m_Pet(std::move(pet)),
      m_AdsTargetCount(adsTargetCount) {
    DebugUtils::Assert::IsNotNull(m_Glossary);
    DebugUtils::Assert::IsNotNull(m_Pet);
}

// The order of the checks matters: a pet that isn't collected is locked whatever its feeding says,
// and a fed one is never hungry. After that the time since feeding decides, and reaching the
// hungry duration exactly already counts as hungry.
PetItemState PetItem::GetState() const {
    if (!m_Pet->IsCollected()) {
        return PetItemState::Locked;
    }
    if (m_Pet->IsFed()) {
        return PetItemState::Fed;
    }
    return m_Pet->GetTimeSinceFeeding() >= GetHungryDuration() ? PetItemState::Hungry : PetItemState::Neutral;
}

Mood PetItem::GetMood() const {
    switch (GetState()) {
        case PetItemState::Hungry:
            return Mood::Hungry;
        case PetItemState::Neutral:
            return Mood::Neutral;
        // Fed pets and locked ones both land here, so a pet not yet collected is shown in its good
        // mood.
        default:
            return Mood::Fed;
    }
}

PetView PetItem::GetView() const {
    return PetView{m_Pet->Name(), m_Pet->SelectedSkin(), GetMood()};
}

// A pet that isn't collected shows its effect at level 1, as a preview. A collected one shows its
// level while fed and 0 otherwise. With a base of 5 and a pet at level 3, that prints 5, 15 and 0.
std::uint32_t PetItem::GetEffectLevel() const {
    if (!m_Pet->IsCollected()) {
        return 1;
    }
    return m_Pet->IsFed() ? m_Pet->Level() : 0;
}

std::string PetItem::GetFormattedEffect() const {
    return m_EffectFormatter != nullptr ? m_EffectFormatter->Print(GetEffectLevel()) : std::string();
}

SkinItem::SkinItem(std::string name, std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher,
                   std::shared_ptr<PetsSystem::PetsCollection> collection, std::uint32_t adsTargetCount)
    : m_Name(std::move(name)),
      m_Collection(std::move(collection)),
      m_UpdateDispatcher(std::move(updateDispatcher)),
      m_AdsTargetCount(adsTargetCount) {
    DebugUtils::Assert::IsNotNull(m_Collection);
    // The skin is looked up once and may be null if the collection doesn't know the name; GetState
    // then reports it as locked.
    m_Skin = m_Collection->GetSkin(m_Name);
}

SkinItemState SkinItem::GetState() const {
    if (m_Skin == nullptr || !m_Skin->IsCollected()) {
        return SkinItemState::Locked;
    }
    const PetsSystem::PetPtr pet = m_Collection->GetSuitablePet(m_Name);
    // A skin counts as selected just while the pet it suits is wearing it, so choosing another
    // skin turns this one idle without any call to it.
    return pet != nullptr && pet->SelectedSkin() == m_Name ? SkinItemState::Selected : SkinItemState::Idle;
}

// Posts after the skin is set, so that screens refreshed by the post already read the new one.
// Nothing is posted when no pet suits the skin.
void SkinItem::Select() {
    if (const PetsSystem::PetPtr pet = m_Collection->GetSuitablePet(m_Name)) {
        pet->SetSkin(m_Name);
        Post();
    }
}

void SkinItem::Unselect() {
    const PetsSystem::PetPtr pet = m_Collection->GetSuitablePet(m_Name);
    // Clears the pet's skin only if it is this one; otherwise the call would take off another
    // skin.
    if (pet != nullptr && pet->SelectedSkin() == m_Name) {
        pet->SetSkin(std::nullopt);
        Post();
    }
}

void SkinItem::Post() const {
    if (m_UpdateDispatcher != nullptr) {
        m_UpdateDispatcher->Post();
    }
}

// Picks the pet in order of need: one that needs food, then the one chosen in the collection, then
// the first owned. If A is chosen and fed while B is collected and unfed, the answer is B until B
// is fed. With no pet owned there is no answer.
std::optional<std::string> PetSelector::GetSelectedPet() const {
    if (std::optional<std::string> hungry = FindPetThatNeedsFood()) {
        return hungry;
    }
    if (const std::optional<std::string>& selected = m_Collection->GetSelectedPetName()) {
        return selected;
    }
    const std::vector<PetsSystem::PetPtr> owned = m_Collection->GetAllCollectedPets();
    if (!owned.empty()) {
        return owned.front()->Name();
    }
    return std::nullopt;
}

std::optional<std::string> PetSelector::FindPetThatNeedsFood() const {
    // Needing food starts as soon as the pet is no longer fed, so it covers both the neutral and
    // the hungry state of PetItem.
    const auto needsFood = [](const PetsSystem::Pet& pet) { return pet.IsCollected() && !pet.IsFed(); };
    // The chosen pet goes first, so that with several unfed pets the view stays on it and doesn't
    // jump to an earlier one in the collection.
    if (const PetsSystem::PetPtr selected = m_Collection->GetSelectedPet();
        selected && needsFood(*selected)) {
        return selected->Name();
    }
    for (const PetsSystem::PetPtr& pet : m_Collection->GetAllPets()) {
        if (needsFood(*pet)) {
            return pet->Name();
        }
    }
    return std::nullopt;
}

// A pet that isn't collected can't be chosen; the call is then ignored and the former choice
// stays.
void PetSelector::SelectPet(std::string_view petName) {
    if (m_Collection->IsPetCollected(petName)) {
        m_Collection->SelectPet(petName);
    }
}

// The bounds are checked before the cast, so a negative index gives null and doesn't turn into a
// huge one.
PetItemPtr PetItemsList::GetItem(int index) const {
    return index >= 0 && index < Count() ? m_Items[static_cast<std::size_t>(index)] : nullptr;
}

PetItemPtr PetItemsList::GetItem(std::string_view petName) const {
    const auto found = std::find_if(m_Items.begin(), m_Items.end(),
                                    [&](const PetItemPtr& item) { return item->Name() == petName; });
    return found != m_Items.end() ? *found : nullptr;
}

// Falls back to 0 when nothing is selected or the name isn't in the list. An empty list gives 0
// too, for which GetItem returns null.
int PetItemsList::GetSelectedItemIndex() const {
    const std::optional<std::string> selected = m_Selector->GetSelectedPet();
    if (!selected) {
        return 0;
    }
    for (int i = 0; i < Count(); ++i) {
        if (m_Items[static_cast<std::size_t>(i)]->Name() == *selected) {
            return i;
        }
    }
    return 0;
}

// An index out of range is ignored. The choice may not show at once: GetSelectedItemIndex keeps
// giving an unfed pet first.
void PetItemsList::SelectItem(int index) {
    if (const PetItemPtr item = GetItem(index)) {
        m_Selector->SelectPet(item->Name());
    }
}

SkinItemsList::SkinItemsList(std::shared_ptr<PetsSystem::PetsCollection> collection,
                             const std::vector<SkinItemPtr>& skins)
    : m_Collection(std::move(collection)) {
    for (const SkinItemPtr& skin : skins) {
        // The first item of a name is kept and later ones are dropped, which matters when a skin
        // was listed for more than one pet.
        m_Skins.emplace(skin->Name(), skin);
    }
}

SkinItemPtr SkinItemsList::GetSkin(std::string_view skinName) const {
    const auto found = m_Skins.find(skinName);
    return found != m_Skins.end() ? found->second : nullptr;
}

// Keeps the pet's own order of skins, which the name-keyed map wouldn't give. Skins without an
// item are left out, and an unknown pet gives an empty list.
std::vector<SkinItemPtr> SkinItemsList::GetSuitableSkins(std::string_view petName) const {
    std::vector<SkinItemPtr> skins;
    if (const PetsSystem::PetPtr pet = m_Collection->GetPet(petName)) {
        for (const std::string& name : pet->GetSuitableSkins()) {
            if (SkinItemPtr skin = GetSkin(name)) {
                skins.push_back(std::move(skin));
            }
        }
    }
    return skins;
}

// The location tells what the name refers to, so the two have to match: a pet's name here, a
// skin's name in the adapter below.
Ads::RewardedVideoRequest PetVideoItemAdapter::GetVideoRequest() const {
    return {Ads::RewardedVideoLocation::Pet, m_Item->Name()};
}

Ads::RewardedVideoRequest PetSkinVideoItemAdapter::GetVideoRequest() const {
    return {Ads::RewardedVideoLocation::PetSkin, m_Skin->Name()};
}

std::string VideoDialogInfoFormatter::GetProgressMessage(const IVideoItem& item) const {
    return m_ProgressFormat.ToString({TextUtils::FormatArg(item.AdsWatchedCount())});
}

std::string VideoDialogInfoFormatter::PrintTargetValue(const IVideoItem& item) {
    return std::to_string(item.AdsTargetCount());
}

std::optional<std::string> VideoDialogInfoFormatter::GetInfoMessage(const IVideoItem& item) const {
    // The order is fixed by the placeholders of the formats: {0} is the number of videos to watch
    // and {1} the title.
    const TextUtils::FormatArg args[] = {item.AdsTargetCount(), item.GetTitle()};
    switch (item.Type()) {
        case VideoItemType::Pet:
            return m_PetInfoFormat.ToString(std::span<const TextUtils::FormatArg>(args));
        case VideoItemType::Skin:
            return m_SkinInfoFormat.ToString(std::span<const TextUtils::FormatArg>(args));
    }
    return std::nullopt;
}

// Uses the same test as PetSelector, so the marker is on exactly when the selector has an unfed
// pet to show, even if that pet is still in its neutral state.
bool PetsMarkersInfo::HasHungryPets() const {
    const auto& pets = m_Collection->GetAllPets();
    return std::any_of(pets.begin(), pets.end(),
                       [](const PetsSystem::PetPtr& pet) { return pet->IsCollected() && !pet->IsFed(); });
}

std::string PetSpriteAtlas::GetSprite(const PetView& view) const {
    std::string name = m_ResourcesPath;
    name += '/';
    // A skin replaces the species in the name and isn't added to it, so each skin needs a full
    // pair of pictures of its own.
    name += view.Skin.value_or(view.Species);
    // There are two pictures for three moods: a neutral pet uses the fed one. With the path "Pets"
    // and a skin "X" the name is "Pets/XHungry" or "Pets/XFed".
    name += view.Mood == Mood::Hungry ? "Hungry" : "Fed";
    return name;
}

}  // namespace PetsView
