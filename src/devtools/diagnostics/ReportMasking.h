#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Diagnostics {

// The secrets a bug report must not carry in the clear: the settings' keys and tokens. Bound by the
// composition from the settings it hands the outside services.
struct BugReportSecrets {
    std::vector<std::string> Values;
};

// What a bug report hides: every secret of the settings wherever it stands in a text, and in a
// save every text under a member whose name says it is a token, each shown as "*****" and its
// last four characters.
class ReportMasking {
public:
    // Shorter secrets are not looked for: a text of a few characters stands everywhere in a log.
    static constexpr std::size_t MinimumSecretLength = 4;

    ReportMasking() = default;
    explicit ReportMasking(std::vector<std::string> secrets);

    std::string MaskText(std::string_view text) const;
    // A save file's text: its tokens and the secrets masked. A text that is no JSON has only the
    // secrets masked.
    std::string MaskSave(std::string_view text) const;

    // A member that holds a token: its name holds "token", in any case.
    static bool IsTokenName(std::string_view name);

private:
    std::vector<std::string> m_Secrets;
};

}  // namespace Diagnostics
