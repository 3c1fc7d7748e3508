#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace LocalizationUtils {

// Offers a replacement for one tag of a translation: its name (without "<", "/" and ">") and
// whether it closes. No answer leaves the tag as written.
class IRichTextTagProcessor {
public:
    virtual ~IRichTextTagProcessor() = default;

    virtual std::optional<std::string> Process(std::string_view tag, bool isTerminal) const = 0;
};

}  // namespace LocalizationUtils
