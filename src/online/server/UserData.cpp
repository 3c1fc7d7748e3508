/*
 * Copies a reply's player record member by member through the WireJson readers, which supply the
 * defaults and throw on wrong types, so a record is returned whole or not at all.
 */
#include "online/server/UserData.h"

#include <limits>

#include "online/server/WireJson.h"

namespace SupportSystem {

UserData UserData::Read(const nlohmann::json& json) {
    using namespace WireJson;
    // These bounds make the 32-bit casts below lossless: a session of 3000000000 throws instead of
    // wrapping to a negative number.
    constexpr auto IntMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto IntMax = std::numeric_limits<std::int32_t>::max();
    ExpectObject(json, "\"data\"");
    UserData data;
    data.UserId = String(json, "user_id");
    data.UserName = String(json, "user_name");
    data.Data = String(json, "data");
    data.RestoreKey = String(json, "restore_key");
    data.PlayerId = String(json, "player_id");
    data.DataCompressed = static_cast<std::int32_t>(Integer(json, "data_compressed", IntMin, IntMax));
    data.Session = static_cast<std::int32_t>(Integer(json, "session", IntMin, IntMax));
    // The full 64-bit range sets no limit of its own; a value that does not convert to an integer
    // still throws.
    data.UpdatedAt = Integer(json, "updated_at", std::numeric_limits<std::int64_t>::min(),
                             std::numeric_limits<std::int64_t>::max());
    data.Mail = String(json, "mail");
    data.Gmail = String(json, "gmail");
    data.FbId = String(json, "fb_id");
    data.AppleId = String(json, "apple_id");
    return data;
}

}  // namespace SupportSystem
