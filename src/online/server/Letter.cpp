/*
 * Turns the parsed JSON of a mail check into letters. Reading runs top down: the letter list, each
 * letter's members, then its rewards and items through the local helpers. An absent list stays
 * unset, while an empty one becomes an empty vector. Exceptions are not caught here, so one
 * malformed letter fails the whole read.
 */
#include "online/server/Letter.h"

#include <limits>

#include "online/server/WireJson.h"

namespace SupportSystem {

namespace {

Letter::Reward ReadReward(const nlohmann::json& json) {
    WireJson::ExpectObject(json, "a reward");
    return {WireJson::String(json, "m_key"), WireJson::Strings(json, "m_count")};
}

Letter::Item ReadItem(const nlohmann::json& json) {
    WireJson::ExpectObject(json, "an item");
    return {WireJson::String(json, "collection"), WireJson::String(json, "item_id"),
            WireJson::String(json, "amount")};
}

}  // namespace

Letter Letter::Read(const nlohmann::json& json) {
    using namespace WireJson;
    ExpectObject(json, "a letter");
    Letter letter;
    letter.Id = String(json, "m_id");
    letter.Title = String(json, "m_Title");
    letter.Sender = String(json, "m_Sender");
    letter.Body = String(json, "m_Body");
    // The limits passed are those of the target type, which the narrowing cast relies on.
    letter.View = static_cast<std::int32_t>(Integer(json, "m_View", std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
    // A collection without "m_Rewards" still sets Rewards, with its inner list unset.
    if (const nlohmann::json* collection = Object(json, "m_RewardsCollection")) {
        RewardsCollection rewards;
        if (const nlohmann::json* list = Array(*collection, "m_Rewards")) {
            // Created before the loop, so that an empty array still yields a present, empty list.
            rewards.Rewards.emplace();
            for (const nlohmann::json& entry : *list) {
                rewards.Rewards->push_back(ReadReward(entry));
            }
        }
        letter.Rewards = std::move(rewards);
    }
    if (const nlohmann::json* items = Array(json, "m_Items")) {
        letter.Items.emplace();
        for (const nlohmann::json& entry : *items) {
            letter.Items->push_back(ReadItem(entry));
        }
    }
    letter.RewardsJson = String(json, "m_RewardsJson");
    return letter;
}

CheckMailData CheckMailData::Read(const nlohmann::json& json) {
    WireJson::ExpectObject(json, "\"data\"");
    CheckMailData data;
    if (const nlohmann::json* letters = WireJson::Array(json, "m_Letters")) {
        data.Letters.emplace();
        // Entries keep the order in which the server sent them.
        for (const nlohmann::json& entry : *letters) {
            data.Letters->push_back(Letter::Read(entry));
        }
    }
    return data;
}

}  // namespace SupportSystem
