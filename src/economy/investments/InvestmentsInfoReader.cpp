/*
 * Turns the rows of a table into catalogue entries. Read goes through the rows in order and lets a
 * row leave out its category, type or periods, which then come from the last accepted row. A row
 * that fails is left out and makes the result false, yet the rows after it are still read and the
 * good ones appended.
 */
#include "economy/investments/InvestmentsInfoReader.h"

#include <string>

#include "values/InvariantNumber.h"

namespace InvestmentsSystem {

using ProjectUtils::InvariantNumber;

std::optional<EffectType> ParseEffectType(std::string_view text) {
    if (text == "Unknown") {
        return EffectType::Unknown;
    }
    if (text == "Income") {
        return EffectType::Income;
    }
    if (text == "Health") {
        return EffectType::Health;
    }
    if (text == "Happiness") {
        return EffectType::Happiness;
    }
    if (text == "Tickets") {
        return EffectType::Tickets;
    }
    return std::nullopt;
}

namespace {

// Both "TRUE" and "true" count as true; other text, such as 1 or an empty cell, is false rather
// than an error.
bool ParseBool(std::string_view text) {
    const std::string_view trimmed = InvariantNumber::Trim(text);
    if (trimmed.size() != 4) {
        return false;
    }
    std::string lower;
    for (const char c : trimmed) {
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return lower == "true";
}

}  // namespace

bool InvestmentsInfoReader::Read(std::vector<InvestmentInfoPtr>& list) {
    if (!m_Table) {
        return true;
    }
    bool allRead = true;
    std::optional<InvestmentInfo> last;
    for (const auto& row : *m_Table) {
        InvestmentInfo info;
        info.Name = std::string(row.GetValue("Name"));
        const std::string_view category = row.GetValue("Category");
        info.Category = !category.empty() ? std::string(category) : last ? last->Category : std::string();

        const std::string_view type = row.GetValue("Type");
        // Only an empty type is inherited; a misspelt one gives no effect and fails the row.
        std::optional<EffectType> effect =
            type.empty() ? (last ? std::optional(last->Effect) : std::nullopt) : ParseEffectType(type);
        bool ok = !info.Name.empty() && !info.Category.empty() && effect.has_value() &&
                  InvariantNumber::TryParseUInt32(row.GetValue("Reward"), info.EffectValue);
        // Any text that does not parse, not just an empty cell, takes the earlier periods; a
        // parsed 0 does not, and fails the row below.
        if (!InvariantNumber::TryParseUInt32(row.GetValue("Periods"), info.PeriodsCount)) {
            if (last) {
                info.PeriodsCount = last->PeriodsCount;
            } else {
                ok = false;
            }
        }
        ok = ok && info.PeriodsCount != 0;
        if (!ok) {
            allRead = false;
            continue;
        }
        info.Effect = *effect;
        info.IsPremium = ParseBool(row.GetValue("Premium"));
        // Copied before info is moved from. Rejected rows never get here, so they pass nothing on.
        last = info;
        list.push_back(std::make_shared<const InvestmentInfo>(std::move(info)));
    }
    return allRead;
}

}  // namespace InvestmentsSystem
