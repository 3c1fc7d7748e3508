/*
 * Declares how pets and their effects are described and put into the container. Three effect
 * classes implement one interface, so code that merely shows an effect can read pet name, type,
 * value and period without knowing the kind. Beyond that each kind has its own Create method,
 * which yields a reward, a welfare dynamic or a payment. The descriptions hold a pet's name and no
 * pet, so they can exist before the collection does.
 */
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collections/pets/ads/PetsRewardedVideo.h"
#include "collections/pets/effects/PetsEffects.h"
#include "collections/pets/model/PetsCollection.h"
#include "core/welfare/WelfareType.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "util/time/IServerTime.h"

namespace PetsSystem {

// The six pets with their skins, their feeding, their videos and their one effect each: two welfare
// dynamics, the income "Pets" and three rewards counted in fed game months.
class PetsInstaller final : public di::IInstaller {
public:
    // A reward every period of years.
    class PetPeriodicEffectInfo final : public IPetsEffectInfo {
    public:
        // Takes years but stores months: 10 becomes 120 and 1 becomes 12. This puts the period in
        // the same unit as the other two kinds, which return 1 for a single month.
        PetPeriodicEffectInfo(std::string petName, std::uint32_t periodInYears, std::uint32_t value,
                              PetsEffectType type)
            : m_PetName(std::move(petName)), m_Period(periodInYears * 12), m_Value(value), m_Type(type) {}

        const std::string& PetName() const override { return m_PetName; }
        PetsEffectType EffectType() const override { return m_Type; }
        std::uint32_t EffectValue() const override { return m_Value; }
        std::uint32_t EffectPeriod() const override { return m_Period; }
        // Null for a kind that is no reward.
        RewardSystem::RewardPtr CreateReward(std::uint32_t petLvl, std::uint32_t charges) const;

    private:
        std::string m_PetName;
        // In months, unlike the constructor's argument.
        std::uint32_t m_Period;
        std::uint32_t m_Value;
        PetsEffectType m_Type;
    };

    // A welfare change every month.
    class PetWelfareEffectInfo final : public IPetsEffectInfo {
    public:
        PetWelfareEffectInfo(std::string petName, std::uint32_t value, GameCore::WelfareType type)
            : m_PetName(std::move(petName)), m_Value(value), m_WelfareType(type) {}

        const std::string& PetName() const override { return m_PetName; }
        PetsEffectType EffectType() const override { return ToEffectType(m_WelfareType); }
        std::uint32_t EffectValue() const override { return m_Value; }
        std::uint32_t EffectPeriod() const override { return 1; }
        std::shared_ptr<GameCore::IWelfareDynamic> CreateWelfareDynamic(di::Container& context) const;

        // Carries the numbers 0 to 2 over unchanged, so both enums must give their first three
        // entries the same meaning in the same order. From 3 upwards the result is -1, and a
        // caller has to be ready for a value outside the usual types. Reordering either enum would
        // change effects without a compile error.
        static PetsEffectType ToEffectType(GameCore::WelfareType type) {
            return static_cast<std::int32_t>(type) < 3 ? static_cast<PetsEffectType>(type)
                                                       : static_cast<PetsEffectType>(-1);
        }

    private:
        std::string m_PetName;
        std::uint32_t m_Value;
        GameCore::WelfareType m_WelfareType;
    };

    // An income every month.
    class PetPaymentEffectInfo final : public IPetsEffectInfo {
    public:
        PetPaymentEffectInfo(std::string petName, std::uint32_t value)
            : m_PetName(std::move(petName)), m_Value(value) {}

        const std::string& PetName() const override { return m_PetName; }
        PetsEffectType EffectType() const override { return PetsEffectType::Coins; }
        std::uint32_t EffectValue() const override { return m_Value; }
        std::uint32_t EffectPeriod() const override { return 1; }
        // Makes a new payment on each call and keeps none; sharing one is left to the binding that
        // calls it.
        std::shared_ptr<PetsPayment> CreatePetsPayment(di::Container& context) const;

    private:
        std::string m_PetName;
        std::uint32_t m_Value;
    };

    // The periodic effects by pet.
    class PetsRewardCounter final : public IPetsRewardCounter {
    public:
        // Stores copies, so the vector may go away afterwards.
        explicit PetsRewardCounter(const std::vector<PetPeriodicEffectInfo>& effects);

        // Says that the pet has an entry, not that a reward will come out: EvaluateReward still
        // returns null for a type that is no reward.
        bool HasReward(const std::string& petName) const override { return m_Effects.contains(petName); }
        std::uint32_t GetPeriods(const std::string& petName) const override;
        RewardSystem::RewardPtr EvaluateReward(const std::string& petName, std::uint32_t petLvl,
                                               std::uint32_t charges) const override;

    private:
        // Filled in the constructor and then just read, as the other methods are const.
        std::map<std::string, PetPeriodicEffectInfo, std::less<>> m_Effects;
    };

    // The order here becomes the order of the collection. The size is part of the type: a seventh
    // name doesn't compile until the 6 is raised, while removing a name without lowering it would
    // leave an empty name at the end.
    static constexpr std::array<std::string_view, 6> AvailablePets{"Dog",  "Cat",   "Mouse",
                                                                   "Goat", "Goose", "Meerkat"};
    // Endings that are added to a pet's name, not complete skin names.
    static constexpr std::array<std::string_view, 2> AvailableSkins{"Police", "Glasses"};
    // Twelve real hours measured with the server clock, not game months like the effect periods.
    static constexpr std::chrono::hours FeedDuration{12};
    static constexpr PetsRewardedVideoSettings RewardedVideoSettings{70, 30};
    static constexpr std::string_view UnlockCategory = "Marital";

    // These three return references to lists that are shared by all callers and never change.
    static const std::vector<PetPeriodicEffectInfo>& PetsPeriodicEffects();
    static const std::vector<PetWelfareEffectInfo>& PetsWelfareEffects();
    static const std::vector<PetPaymentEffectInfo>& PetsPaymentEffects();

    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<PetsCollection> CreatePetsCollection(di::Container& context);
    static std::vector<PetPtr> CreatePets(const std::shared_ptr<const ProjectUtils::IServerTime>& serverTime);
    static PetPtr CreatePet(const std::shared_ptr<const ProjectUtils::IServerTime>& serverTime,
                            std::string_view name);
    // Converts the feeding time to the platform's time span, the unit the timer is given.
    static FeedTimer CreateFeedTimer(const std::shared_ptr<const ProjectUtils::IServerTime>& serverTime);
    static std::vector<std::string> GetSuitableSkins(std::string_view petName);
};

}  // namespace PetsSystem
