/*
 * Chooses the application language from the locale variables of the environment. UserLocales
 * collects the raw locale strings in order of preference, Parse turns them and the candidate codes
 * into normalized tags, and Fit scores each pair. The first user locale that matches some
 * candidate decides, even when a later locale would fit better. The answer is the candidate as the
 * caller spelled it, not its normalized form.
 */
#include "platform/culture/LanguagePreference.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform {

namespace {

// The parts are stored in one fixed case, so Fit can compare them with plain equality.
struct LanguageTag {
    std::string Language;  // lower case
    std::string Script;    // title case, may be empty
    std::string Region;    // upper case, may be empty
};

std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // The cast to unsigned char is required: tolower is undefined for negative values other
        // than EOF, which a plain char above 127 may be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

bool IsAlpha(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Maps old or related codes to one spelling. User locales and candidates both pass through here,
// so "no_NO" finds "nb" and would equally find a candidate written "no".
std::string CanonicalLanguage(std::string language) {
    if (language == "iw")
        return "he";
    if (language == "in")
        return "id";
    if (language == "no" || language == "nn")
        return "nb";
    if (language == "tl")
        return "fil";
    return language;
}

// Reads "pt-BR", "zh-Hant", "pt_BR.UTF-8", "sr_RS@latin"; none for "C", "POSIX" and junk.
std::optional<LanguageTag> Parse(std::string_view text) {
    std::string modifier;
    // The modifier comes off before the charset: in "sr_RS.UTF-8@latin" cutting at the dot first
    // would lose "latin".
    if (auto at = text.find('@'); at != std::string_view::npos) {
        modifier = Lower(text.substr(at + 1));
        text = text.substr(0, at);
    }
    text = text.substr(0, std::min(text.find('.'), text.size()));
    LanguageTag tag;
    std::size_t index = 0;
    while (!text.empty()) {
        std::size_t end = std::min(text.find_first_of("-_"), text.size());
        std::string_view part = text.substr(0, end);
        text = end < text.size() ? text.substr(end + 1) : std::string_view();
        if (index == 0) {
            // A language has two or three letters, which turns away "C" and "POSIX" as well as
            // longer junk.
            if (!IsAlpha(part) || part.size() < 2 || part.size() > 3) {
                return std::nullopt;
            }
            tag.Language = CanonicalLanguage(Lower(part));
        } else if (part.size() == 4 && IsAlpha(part) && tag.Script.empty() && tag.Region.empty()) {
            // A script counts only before the region; parts that fit neither form are skipped
            // without rejecting the tag.
            tag.Script = Upper(part.substr(0, 1)) + Lower(part.substr(1));
        } else if ((part.size() == 2 && IsAlpha(part)) || (part.size() == 3 && IsDigits(part))) {
            if (tag.Region.empty()) {
                tag.Region = Upper(part);
            }
        }
        ++index;
    }
    if (tag.Language.empty()) {
        return std::nullopt;
    }
    // The modifier is applied last, so it wins over a script written in the tag itself.
    if (modifier == "latin") {
        tag.Script = "Latn";
    } else if (modifier == "cyrillic") {
        tag.Script = "Cyrl";
    }
    return tag;
}

// The script a Chinese locale is written in when it does not say.
std::string ChineseScript(const LanguageTag& tag) {
    if (!tag.Script.empty()) {
        return tag.Script;
    }
    return (tag.Region == "TW" || tag.Region == "HK" || tag.Region == "MO") ? "Hant" : "Hans";
}

// How well a candidate fits a user locale: 0 no match, 1 same language, 2 same language and
// same script or region.
int Fit(const LanguageTag& user, const LanguageTag& candidate) {
    if (user.Language != candidate.Language) {
        return 0;
    }
    // For Chinese the script decides alone: "zh_TW" scores 0, not 1, against "zh-Hans", since a
    // reader of one script is not served by the other.
    if (user.Language == "zh" && !candidate.Script.empty()) {
        return ChineseScript(user) == candidate.Script ? 2 : 0;
    }
    if (!candidate.Region.empty() && candidate.Region == user.Region) {
        return 2;
    }
    if (!candidate.Script.empty() && candidate.Script == user.Script) {
        return 2;
    }
    return 1;
}

}  // namespace

EnvironmentLanguagePreference::EnvironmentLanguagePreference(std::shared_ptr<const IEnvironment> environment)
    : m_Environment(std::move(environment)) {}

std::vector<std::string> EnvironmentLanguagePreference::UserLocales() const {
    std::vector<std::string> locales;
    if (m_Environment == nullptr) {
        return locales;
    }
    if (auto list = m_Environment->GetNonEmpty("LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            std::size_t end = std::min(rest.find(':'), rest.size());
            // Skips empty entries, so "::" yields no locale.
            if (end > 0) {
                locales.emplace_back(rest.substr(0, end));
            }
            rest = end < rest.size() ? rest.substr(end + 1) : std::string_view();
        }
    }
    for (std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Only the first variable that is set and not empty counts, as in the usual locale
        // precedence.
        if (auto value = m_Environment->GetNonEmpty(name)) {
            locales.push_back(*value);
            break;
        }
    }
    return locales;
}

std::string EnvironmentLanguagePreference::GetPreferredLanguage(std::span<const std::string> codes) const {
    if (codes.empty()) {
        return {};
    }
    for (const std::string& locale : UserLocales()) {
        auto user = Parse(locale);
        if (!user) {
            continue;
        }
        const std::string* best = nullptr;
        int bestFit = 0;
        for (const std::string& code : codes) {
            auto candidate = Parse(code);
            int fit = candidate ? Fit(*user, *candidate) : 0;
            // Strictly greater, so the earlier candidate wins a tie. Starting from 0 also keeps
            // out candidates that don't match or don't parse.
            if (fit > bestFit) {
                best = &code;
                bestFit = fit;
            }
        }
        if (best != nullptr) {
            return *best;
        }
    }
    auto fallback = std::find(codes.begin(), codes.end(), FallbackLanguage);
    return fallback != codes.end() ? *fallback : codes.front();
}

}  // namespace platform
