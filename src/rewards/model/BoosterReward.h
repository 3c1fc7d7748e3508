/*
 * Describes a booster grant by a name, a duration and a flag, all set at construction and only
 * read afterwards.
 */
#pragma once

#include <string>
#include <string_view>

#include "rewards/model/IReward.h"
#include "values/Duration.h"

namespace RewardSystem {

// A timed or unlimited booster by name.
class BoosterReward final : public IReward {
public:
    // RewardAs compares this tag before its static cast, so no other kind may use the same text.
    static constexpr std::string_view KindTag = "BoosterReward";

    BoosterReward(std::string booster, ProjectUtils::Duration duration, bool isIncombustible = false)
        : m_Booster(std::move(booster)), m_Duration(duration), m_Incombustible(isIncombustible) {}

    std::string_view Kind() const override { return KindTag; }
    const std::string& Booster() const { return m_Booster; }
    ProjectUtils::Duration Duration() const { return m_Duration; }
    // The flag as given; IsIncombustible also counts an unlimited booster.
    bool IncombustibleFlag() const { return m_Incombustible; }
    bool IsUnlimited() const { return m_Duration.IsUnlimited(); }
    // An unlimited duration answers true even when the flag is false. RewardPacker compares this
    // value but copies the plain flag into a merged booster.
    bool IsIncombustible() const { return IsUnlimited() || m_Incombustible; }

private:
    std::string m_Booster;
    ProjectUtils::Duration m_Duration;
    bool m_Incombustible;
};

}  // namespace RewardSystem
