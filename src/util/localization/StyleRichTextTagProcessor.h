#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "util/localization/IRichTextTagProcessor.h"

namespace LocalizationUtils {

// Short style tags of the tables ("<H>...</H>") become the text toolkit's style markup
// ("<style="Highlighted">...</style>"); other markup passes through.
class StyleRichTextTagProcessor final : public IRichTextTagProcessor {
public:
    static constexpr std::string_view ClosingStyle = "</style>";

    explicit StyleRichTextTagProcessor(std::map<std::string, std::string, std::less<>> styles);
    // The game's tags: H, H1, H0 (highlighted) and h, h1, h2 (reduced).
    static std::shared_ptr<StyleRichTextTagProcessor> CreateDefault();

    std::optional<std::string> Process(std::string_view tag, bool isTerminal) const override;

private:
    std::map<std::string, std::string, std::less<>> m_Styles;
};

}  // namespace LocalizationUtils
