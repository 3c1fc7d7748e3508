#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace SupportSystem {

// One letter of the player's mailbox, as the server sends it. Amounts are numbers written as
// text; what they mean is the reader's business.
struct Letter {
    struct Reward {
        std::optional<std::string> Key;
        std::optional<std::vector<std::optional<std::string>>> Count;
    };
    struct RewardsCollection {
        std::optional<std::vector<Reward>> Rewards;
    };
    struct Item {
        std::optional<std::string> Collection;
        std::optional<std::string> ItemId;
        std::optional<std::string> Amount;
    };

    std::optional<std::string> Id;
    std::optional<std::string> Title;
    std::optional<std::string> Sender;
    std::optional<std::string> Body;
    // 0: the player has not seen the letter yet.
    std::int32_t View = 0;
    // "m_RewardsCollection".
    std::optional<Letter::RewardsCollection> Rewards;
    std::optional<std::vector<Item>> Items;
    std::optional<std::string> RewardsJson;

    // Throws std::invalid_argument for a member of the wrong type.
    static Letter Read(const nlohmann::json& json);
};

// The payload of a mail check.
struct CheckMailData {
    std::optional<std::vector<Letter>> Letters;

    static CheckMailData Read(const nlohmann::json& json);
};

}  // namespace SupportSystem
