/*
 * Scans a text for "<...>" tags and offers each to the processors in order, replacing it with the
 * first answer. A tag that none answers stays as written, and replacements are not scanned again.
 */
#include "util/localization/RichTextTagsProcessor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/localization/IRichTextTagProcessor.h"

namespace LocalizationUtils {

RichTextTagsProcessor::RichTextTagsProcessor(std::vector<std::shared_ptr<IRichTextTagProcessor>> processors)
    : m_Processors(std::move(processors)) {}

std::string RichTextTagsProcessor::Process(std::string_view text) const {
    std::size_t open = text.find('<');
    if (open == std::string_view::npos) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size() + 16);
    // Everything before this position is already in the result. It moves only on a replacement, so
    // unanswered tags are carried along with the next run of plain text.
    std::size_t copied = 0;
    while (open != std::string_view::npos) {
        std::size_t close = text.find_first_of("<>", open + 1);
        if (close == std::string_view::npos) {
            break;  // a "<" without ">" is plain text
        }
        // In "1 < 2 <H>" the search from the first "<" meets the second one, and the scan starts
        // over from there.
        if (text[close] == '<') {
            open = close;  // the earlier "<" is plain text
            continue;
        }
        std::string_view inside = text.substr(open + 1, close - open - 1);
        bool isTerminal = !inside.empty() && inside.front() == '/';
        std::string_view name = isTerminal ? inside.substr(1) : inside;
        for (const auto& processor : m_Processors) {
            // Null entries in the list are allowed and passed over.
            if (processor == nullptr) {
                continue;
            }
            if (auto replacement = processor->Process(name, isTerminal)) {
                result.append(text, copied, open - copied);
                result += *replacement;
                copied = close + 1;
                break;
            }
        }
        open = text.find('<', close + 1);
    }
    result.append(text, copied);
    return result;
}

}  // namespace LocalizationUtils
