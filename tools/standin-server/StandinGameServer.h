#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "StandinServer.h"

namespace standin {

// The game server's seven operations over an in-memory player table:
//   POST "/api/data/get?user_id=<id>"   the player's record, made on first sight
//   POST "/api/data/set"                {"user_id","user_name","data","data_compressed"} stores "data"
//   POST "/api/mail?player_id=<id>"     {"m_Letters": [...]} with "m_View" 1 for letters marked seen
//   POST "/api/mail/seen"               {"m_ids": [...]} marks them seen; no "data"
//   POST "/api/referral"                {"player_id","referral_id"} recorded; no "data"
//   POST "/api/auth/<service>"          {"user_id","token"} links "acct-<token>" to the service
//   POST "/api/auth/<service>/logout"   unlinks it; no "data"
// A record is {"user_id","player_id" ("player-<n>"),"data" (the encoded save), "gmail","apple_id",
// "fb_id"}. Letters are set from this computer: POST "/control/mail" with {"player_id": id,
// "letters": [letter...]}, each letter in the game's wire form ("m_id", "m_Title", "m_Sender",
// "m_View", "m_RewardsCollection", "m_Items"); they replace the mailbox.
// Faults, through "mode" as for the other protocols (a query parameter or a fault set for the path):
//   "error" HTTP "http" (500) with the envelope status "code" (500) and "text"; "html"; "empty";
//   "slow" after "delay" ms; "hang"; "object" a reply of {}; "ok200" the envelope with status 200;
//   "badbase64" a record whose "data" is not Base64.
class StandinGameServer {
public:
    static constexpr const char* MailControlPath = "/control/mail";

    struct Referral {
        std::string ReferrerId;
        std::string ReferralId;
    };

    // Adds the routes; before Start.
    void Install(StandinServer& server);

    void SetLetters(const std::string& playerId, nlohmann::json letters);
    std::vector<Referral> Referrals() const;
    // The stored record, or null.
    nlohmann::json Player(const std::string& userId) const;
    // The ids marked seen so far, in order.
    std::vector<std::string> SeenIds() const;

private:
    Reply Load(const Request& request);
    Reply Save(const Request& request);
    Reply CheckMail(const Request& request);
    Reply MarkSeen(const Request& request);
    Reply NotifyReferrer(const Request& request);
    Reply LogIn(const Request& request, bool logOut);
    Reply ControlMail(const Request& request);
    nlohmann::json& RecordOf(const std::string& userId);

    mutable std::mutex m_Mutex;
    std::map<std::string, nlohmann::json> m_Players;
    std::map<std::string, nlohmann::json> m_Mailboxes;
    std::vector<std::string> m_Seen;
    std::vector<Referral> m_Referrals;
    int m_NextPlayer = 1;
};

}  // namespace standin
