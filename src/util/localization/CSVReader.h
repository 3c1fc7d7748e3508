#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/localization/RichTextTagsProcessor.h"

namespace LocalizationUtils {

// Reads one translation table: the first column holds the row keys, every other column a language
// code or "Default". Only the column that best fits the preferred languages is kept: the first
// preferred language, then "Default", then the other preferred languages in order, then the
// leftmost other column (captions compared ignoring ASCII case). The first malformed row ends the
// table silently.
class CSVReader {
public:
    static constexpr char Delimiter = ',';
    static constexpr std::string_view DefaultColumn = "Default";

    using Pair = std::pair<std::string, std::string>;
    using Visitor = std::function<void(std::string key, std::string text)>;

    // Without a tag processor texts are kept as written.
    CSVReader(std::vector<std::string> preferredLanguages, std::shared_ptr<const RichTextTagsProcessor> tags);

    // Calls the visitor with each (row key, text), in row order, as rows are parsed.
    void Read(std::string_view text, const Visitor& visitor) const;
    std::vector<Pair> Read(std::string_view text) const;

    // The index of the column to read for these captions (the first being the key column), or -1.
    int ChooseColumn(const std::vector<std::string>& captions) const;

private:
    std::vector<std::string> m_PreferredLanguages;
    std::shared_ptr<const RichTextTagsProcessor> m_Tags;
};

}  // namespace LocalizationUtils
