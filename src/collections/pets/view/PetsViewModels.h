/*
 * Presents the pets collection to the screens as states, moods, texts, picture names and video
 * requests. PetItem and SkinItem hold shared pointers to the model and read it when asked, so a
 * feeding or a watched video shows on the next call with no refresh. PetSelector decides which pet
 * is in front, and PetItemsList turns that name into a position among its items. The video
 * adapters put pets and skins behind one interface, from which VideoDialogInfoFormatter makes its
 * texts.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/pets/effects/PetsEffects.h"
#include "collections/pets/model/PetsCollection.h"
#include "core/speedup/ads/RewardedVideoRequest.h"
#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"
#include "platform/culture/Culture.h"
#include "shell/navigation/IPetsMarkersInfo.h"
#include "util/localization/LocalizedFormat.h"
#include "util/text/FormatArg.h"

namespace PetsView {

// The numbers do not line up with Mood, so map the two by name: Neutral is 2 here, and a cast
// would turn it into Mood::Hungry.
enum class PetItemState : std::int32_t { Locked = 0, Fed = 1, Neutral = 2, Hungry = 3 };

// Part of a picture's name.
enum class Mood : std::int32_t { Neutral = 0, Fed = 1, Hungry = 2 };

// A plain value: two views are equal only when species, skin and mood all match, so comparing an
// old view with a new one tells whether the picture's inputs changed.
struct PetView {
    std::string Species;
    std::optional<std::string> Skin;
    // The type is qualified because the member takes the name Mood for itself; the initializer
    // still finds the enum, since lookup before "::" passes over names that are not types or
    // namespaces.
    PetsView::Mood Mood = Mood::Fed;

    friend bool operator==(const PetView&, const PetView&) = default;
};

// A pet's title and details, from the item texts of the game.
class PetsGlossary {
public:
    static constexpr std::string_view TitlesTable = "ItemsTitles";
    static constexpr std::string_view DetailsTable = "ItemsDetails";

    explicit PetsGlossary(std::shared_ptr<const LocalizationUtils::Localization> localization)
        : m_Localization(std::move(localization)) {}

    // The name itself when the table has no text.
    std::string GetTitle(std::string_view name) const { return Get(TitlesTable, name); }
    // Uses the same lookup as the title; only the table differs.
    std::string GetDetails(std::string_view name) const { return Get(DetailsTable, name); }

private:
    std::string Get(std::string_view table, std::string_view name) const;

    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// A pet's effect text at a level: the period, the effect at that level and its symbol.
class EffectFormatter {
public:
    using Scale =
        std::function<TextUtils::FormatArg(const TextUtils::FormatArg& baseValue, std::uint32_t level)>;

    // The growth rule comes in as the scale function, which gets the base value and a level and
    // returns the value to print, so the formatter needs no knowledge of the kind of effect.
    EffectFormatter(LocalizationUtils::LocalizedFormat format, TextUtils::FormatArg period,
                    std::string symbol, TextUtils::FormatArg baseValue, Scale scale);

    // The formatter of a pet's effect as the table gives it.
    static EffectFormatter Create(const PetsSystem::IPetsEffectInfo& info,
                                  std::shared_ptr<const LocalizationUtils::Localization> localization);
    // Chooses the wording by the length of the period: 12 months give the yearly text, while 120
    // give the one that spells out the number of years.
    static std::string_view FormatKey(std::uint32_t periodInMonths);
    static std::string_view Symbol(PetsSystem::PetsEffectType type);

    // Not const, so PetItem keeps a pointer to a non-const formatter; its const methods can still
    // call this through that pointer.
    std::string Print(std::uint32_t level);
    // The key of the format already held, unlike the static overload, which works a key out from a
    // period.
    const std::string& FormatKey() const { return m_Format.Key(); }

private:
    LocalizationUtils::LocalizedFormat m_Format;
    TextUtils::FormatArg m_Period;
    std::string m_EffectSymbol;
    TextUtils::FormatArg m_EffectBaseValue;
    Scale m_EffectScale;
    std::uint32_t m_Level = 0;
};

// One pet as the screens show it; every state is read from the pet when asked.
class PetItem {
public:
    // The pet and the glossary must not be null, as the getters below use them without a check.
    PetItem(std::shared_ptr<EffectFormatter> effectFormatter, std::shared_ptr<const PetsGlossary> glossary,
            PetsSystem::PetPtr pet, std::uint32_t adsTargetCount);

    const std::string& Name() const { return m_Pet->Name(); }
    std::uint32_t Level() const { return m_Pet->Level(); }
    std::uint32_t AdsWatchedCount() const { return m_Pet->AdsWatched(); }
    std::uint32_t AdsTargetCount() const { return m_AdsTargetCount; }
    // The reference is good only while something still owns the pet; this item is one such owner.
    const PetsSystem::Pet& Pet() const { return *m_Pet; }

    // Locked until the pet is owned, then Fed, Neutral and Hungry as the time since the last
    // feeding grows.
    PetItemState GetState() const;
    // Counted from the feeding, not from the end of the fed time: a pet fed for 12 hours is
    // Neutral after that and Hungry once 24 hours have passed.
    platform::TimeSpan GetHungryDuration() const { return m_Pet->FedDuration() * 2; }
    // A pet not owned reports Fed, so its preview looks content.
    Mood GetMood() const;
    PetView GetView() const;
    std::string GetTitle() const { return m_Glossary->GetTitle(Name()); }
    std::string GetDetails() const { return m_Glossary->GetDetails(Name()); }
    // A pet not owned previews its first level; one owned but unfed gives nothing.
    std::uint32_t GetEffectLevel() const;
    std::string GetFormattedEffect() const;
    platform::TimeSpan GetFedRemainTime() const { return m_Pet->GetFedRemainTime(); }

private:
    std::shared_ptr<EffectFormatter> m_EffectFormatter;
    std::shared_ptr<const PetsGlossary> m_Glossary;
    PetsSystem::PetPtr m_Pet;
    std::uint32_t m_AdsTargetCount;
};
using PetItemPtr = std::shared_ptr<PetItem>;

enum class SkinItemState : std::int32_t { Locked = 0, Idle = 1, Selected = 2 };

// One outfit of a pet. Its state depends on what the pet wears at the moment, so selecting one
// skin can turn another from Selected to Idle without a call on that other item.
class SkinItem {
public:
    // The dispatcher may be null: selecting and unselecting still change the collection.
    SkinItem(std::string name, std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher,
             std::shared_ptr<PetsSystem::PetsCollection> collection, std::uint32_t adsTargetCount);

    const std::string& Name() const { return m_Name; }
    // Without a model skin the count is 0, so the item can still be shown.
    std::uint32_t AdsWatchedCount() const { return m_Skin ? m_Skin->AdsWatched() : 0; }
    std::uint32_t AdsTargetCount() const { return m_AdsTargetCount; }

    // Locked until the skin is owned, Selected while the pet wears it, and Idle when it is owned
    // but not worn.
    SkinItemState GetState() const;
    // Dresses the skin's pet in it.
    void Select();
    // Undresses the skin's pet when it wears this skin.
    void Unselect();

private:
    void Post() const;

    std::string m_Name;
    PetsSystem::SkinPtr m_Skin;
    std::shared_ptr<PetsSystem::PetsCollection> m_Collection;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::uint32_t m_AdsTargetCount;
};
using SkinItemPtr = std::shared_ptr<SkinItem>;

// Which pet the screens show: one that needs food first.
class PetSelector {
public:
    using Inject = di::Deps<PetsSystem::PetsCollection>;
    explicit PetSelector(std::shared_ptr<PetsSystem::PetsCollection> collection)
        : m_Collection(std::move(collection)) {}

    bool HasPet() const { return m_Collection->HasCollectedPets(); }
    // Tries three sources in order: an owned pet that needs food, the pet selected in the
    // collection, then the first owned pet. It is empty when no pet is owned. The answer can
    // therefore differ from the player's own selection and can change just because time has
    // passed.
    std::optional<std::string> GetSelectedPet() const;
    // Only an owned pet can be selected.
    void SelectPet(std::string_view petName);

private:
    std::optional<std::string> FindPetThatNeedsFood() const;

    std::shared_ptr<PetsSystem::PetsCollection> m_Collection;
};

// Positions are those of the vector given at construction, which does not change afterwards, so an
// index stays valid for the life of the list.
class PetItemsList {
public:
    PetItemsList(std::shared_ptr<PetSelector> selector, std::vector<PetItemPtr> items)
        : m_Items(std::move(items)), m_Selector(std::move(selector)) {}

    int Count() const { return static_cast<int>(m_Items.size()); }
    // Null outside the list.
    PetItemPtr GetItem(int index) const;
    PetItemPtr GetItem(std::string_view petName) const;
    // 0 when no pet is selected.
    int GetSelectedItemIndex() const;
    // Selects through the selector, so a later GetSelectedItemIndex can still return another index
    // while a different pet waits for food. Index 0 from that method does not prove a selection
    // either, as it also stands for none; ask the selector to tell the two apart.
    void SelectItem(int index);
    const std::shared_ptr<PetSelector>& Selector() const { return m_Selector; }

private:
    std::vector<PetItemPtr> m_Items;
    std::shared_ptr<PetSelector> m_Selector;
};

class SkinItemsList {
public:
    // Indexes the given items by name; the order of the vector is not kept.
    SkinItemsList(std::shared_ptr<PetsSystem::PetsCollection> collection,
                  const std::vector<SkinItemPtr>& skins);

    SkinItemPtr GetSkin(std::string_view skinName) const;
    // The pet's skins in the pet's order.
    std::vector<SkinItemPtr> GetSuitableSkins(std::string_view petName) const;

private:
    // std::less<> lets a string_view be looked up without building a string. The map runs in name
    // order, which is why the order for display has to come from the pet.
    std::map<std::string, SkinItemPtr, std::less<>> m_Skins;
    std::shared_ptr<PetsSystem::PetsCollection> m_Collection;
};

enum class VideoItemType : std::int32_t { Pet = 0, Skin = 1 };

// What the videos buy: a pet's level or a skin.
class IVideoItem {
public:
    virtual ~IVideoItem() = default;
    virtual VideoItemType Type() const = 0;
    virtual std::uint32_t AdsWatchedCount() const = 0;
    virtual std::uint32_t AdsTargetCount() const = 0;
    virtual std::string GetTitle() const = 0;
    // Tells the video service where the video was asked for and which pet or skin it counts
    // towards.
    virtual Ads::RewardedVideoRequest GetVideoRequest() const = 0;
};
using VideoItemPtr = std::shared_ptr<const IVideoItem>;

// Keeps no counts of its own: if the pet goes from 0 to 69 watched videos after the adapter is
// made, the adapter reports 69. The item must not be null.
class PetVideoItemAdapter final : public IVideoItem {
public:
    explicit PetVideoItemAdapter(PetItemPtr item) : m_Item(std::move(item)) {}

    VideoItemType Type() const override { return VideoItemType::Pet; }
    std::uint32_t AdsWatchedCount() const override { return m_Item->AdsWatchedCount(); }
    std::uint32_t AdsTargetCount() const override { return m_Item->AdsTargetCount(); }
    std::string GetTitle() const override { return m_Item->GetTitle(); }
    Ads::RewardedVideoRequest GetVideoRequest() const override;

private:
    PetItemPtr m_Item;
};

// A skin's videos; the title is its pet's.
class PetSkinVideoItemAdapter final : public IVideoItem {
public:
    // The pet lends only its title; the counts and the request come from the skin. Both must be
    // set.
    PetSkinVideoItemAdapter(PetItemPtr pet, SkinItemPtr skin)
        : m_Pet(std::move(pet)), m_Skin(std::move(skin)) {}

    VideoItemType Type() const override { return VideoItemType::Skin; }
    std::uint32_t AdsWatchedCount() const override { return m_Skin->AdsWatchedCount(); }
    std::uint32_t AdsTargetCount() const override { return m_Skin->AdsTargetCount(); }
    std::string GetTitle() const override { return m_Pet->GetTitle(); }
    Ads::RewardedVideoRequest GetVideoRequest() const override;

private:
    PetItemPtr m_Pet;
    SkinItemPtr m_Skin;
};

// The video dialog's texts.
class VideoDialogInfoFormatter {
public:
    // All three formats have the same type, so the compiler cannot catch a swap: pet text, skin
    // text, then progress.
    VideoDialogInfoFormatter(LocalizationUtils::LocalizedFormat petInfoFormat,
                             LocalizationUtils::LocalizedFormat skinInfoFormat,
                             LocalizationUtils::LocalizedFormat progressFormat)
        : m_PetInfoFormat(std::move(petInfoFormat)),
          m_SkinInfoFormat(std::move(skinInfoFormat)),
          m_ProgressFormat(std::move(progressFormat)) {}

    std::string GetProgressMessage(const IVideoItem& item) const;
    // Static because it needs no localized format: a target of 70 prints as "70".
    static std::string PrintTargetValue(const IVideoItem& item);
    // The item's type picks the pet or the skin text, which is filled with the title and the
    // target count.
    std::optional<std::string> GetInfoMessage(const IVideoItem& item) const;

private:
    LocalizationUtils::LocalizedFormat m_PetInfoFormat;
    LocalizationUtils::LocalizedFormat m_SkinInfoFormat;
    LocalizationUtils::LocalizedFormat m_ProgressFormat;
};

// Pictures are "{path}/{skin or species}{Fed or Hungry}": a calm pet looks fed.
class PetSpriteAtlas {
public:
    explicit PetSpriteAtlas(std::string resourcesPath) : m_ResourcesPath(std::move(resourcesPath)) {}

    // A skin replaces the species in the name and is not added to it: with the path "Pets", a
    // hungry Dog in DogPolice gives "Pets/DogPoliceHungry". The slash is put in here, so the path
    // comes without one.
    std::string GetSprite(const PetView& view) const;

private:
    std::string m_ResourcesPath;
};

// The "Pets" marker: on while an owned pet waits for food.
class PetsMarkersInfo final : public GameView::IPetsMarkersInfo {
public:
    using Inject = di::Deps<PetsSystem::PetsCollection>;
    explicit PetsMarkersInfo(std::shared_ptr<const PetsSystem::PetsCollection> collection)
        : m_Collection(std::move(collection)) {}

    // Wider than PetItemState::Hungry: the marker goes on as soon as the fed time ends, while the
    // pet's own state is still Neutral.
    bool HasHungryPets() const override;

private:
    std::shared_ptr<const PetsSystem::PetsCollection> m_Collection;
};

// The pet the main screen shows.
class IPetViewSource {
public:
    // A PetView has no empty form, so HasPet is what tells whether there is a pet to show.
    virtual ~IPetViewSource() = default;
    virtual bool HasPet() const = 0;
    virtual PetView GetView() const = 0;
};

}  // namespace PetsView
