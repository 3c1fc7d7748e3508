#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalizationUtils {

// Offers a replacement for one tag of a translation: its name (without "<", "/" and ">") and
// whether it closes. No answer leaves the tag as written.
class IRichTextTagProcessor {
public:
    virtual ~IRichTextTagProcessor() = default;

    virtual std::optional<std::string> Process(std::string_view tag, bool isTerminal) const = 0;
};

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

// Replaces the tags of a text through the processors, the first answer winning.
class RichTextTagsProcessor {
public:
    explicit RichTextTagsProcessor(std::vector<std::shared_ptr<IRichTextTagProcessor>> processors);

    std::string Process(std::string_view text) const;

private:
    std::vector<std::shared_ptr<IRichTextTagProcessor>> m_Processors;
};

}  // namespace LocalizationUtils
