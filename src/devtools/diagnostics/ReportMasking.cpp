/*
 * Replaces secrets in report texts with short masks. Known secrets are found by value in any text;
 * in a save that parses as JSON, string members with a token-like name are masked whatever they
 * hold. MaskSave walks the parsed tree and uses MaskText for the remaining strings.
 */
#include "devtools/diagnostics/ReportMasking.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsRecord.h"

namespace Diagnostics {

namespace {

void MaskTokenMembers(nlohmann::ordered_json& value, const ReportMasking& masking) {
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (member.is_string() && ReportMasking::IsTokenName(key)) {
                member = platform::AnalyticsRecord::Mask(member.get_ref<const std::string&>());
            } else {
                // A token-named object or array also lands here, so its contents are still
                // searched.
                MaskTokenMembers(member, masking);
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) {
            MaskTokenMembers(element, masking);
        }
    } else if (value.is_string()) {
        value = masking.MaskText(value.get_ref<const std::string&>());
    }
}

}  // namespace

ReportMasking::ReportMasking(std::vector<std::string> secrets) {
    for (std::string& secret : secrets) {
        // Duplicates are dropped. An empty secret must not get in: find would match it everywhere
        // and MaskText's loop would not end.
        if (secret.size() >= MinimumSecretLength &&
            std::find(m_Secrets.begin(), m_Secrets.end(), secret) == m_Secrets.end()) {
            m_Secrets.push_back(std::move(secret));
        }
    }
    // A secret that holds another is masked first, whole.
    std::sort(m_Secrets.begin(), m_Secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string ReportMasking::MaskText(std::string_view text) const {
    std::string result(text);
    for (const std::string& secret : m_Secrets) {
        const std::string mask = platform::AnalyticsRecord::Mask(secret);
        // The search resumes behind the inserted mask, so a mask is never masked again.
        for (std::size_t at = result.find(secret); at != std::string::npos;
             at = result.find(secret, at + mask.size())) {
            result.replace(at, secret.size(), mask);
        }
    }
    return result;
}

std::string ReportMasking::MaskSave(std::string_view text) const {
    // The false turns parse errors into a discarded value instead of an exception; such a save is
    // masked as plain text.
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(text, nullptr, false);
    if (save.is_discarded()) {
        return MaskText(text);
    }
    MaskTokenMembers(save, *this);
    return save.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Case is ignored and a part suffices: "AccessToken" becomes "accesstoken", which contains
// "token".
bool ReportMasking::IsTokenName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("token") != std::string::npos;
}

}  // namespace Diagnostics
