/*
 * Picks one text column by its caption, then hands each row's key and text to a visitor. The
 * overload that returns pairs only collects what the visiting one delivers, so both share the same
 * column choice, row filter and tag processing. A table with no column besides the keys delivers
 * nothing.
 */
#include "util/localization/CSVReader.h"

#include "engine/Ascii.h"
#include "values/CSVTable.h"

namespace LocalizationUtils {

CSVReader::CSVReader(std::vector<std::string> preferredLanguages,
                     std::shared_ptr<const RichTextTagsProcessor> tags)
    : m_PreferredLanguages(std::move(preferredLanguages)), m_Tags(std::move(tags)) {}

int CSVReader::ChooseColumn(const std::vector<std::string>& captions) const {
    // Lower ranks win. For ru, en, de the ranks are ru 0, Default 1, en 2, de 3 and any other
    // caption 4.
    const std::size_t others = m_PreferredLanguages.size() + 1;
    int best = -1;
    std::size_t bestPriority = 0;
    // Column 0 holds the row keys and is never a candidate.
    for (std::size_t column = 1; column < captions.size(); ++column) {
        const std::string& caption = captions[column];
        std::size_t priority = others;
        if (!m_PreferredLanguages.empty() && engine::EqualsIgnoringCase(caption, m_PreferredLanguages[0])) {
            priority = 0;
        } else if (engine::EqualsIgnoringCase(caption, DefaultColumn)) {
            priority = 1;
        } else {
            for (std::size_t k = 1; k < m_PreferredLanguages.size(); ++k) {
                if (engine::EqualsIgnoringCase(caption, m_PreferredLanguages[k])) {
                    priority = k + 1;
                    break;
                }
            }
        }
        // The strict comparison keeps the leftmost column among equals, such as two with the same
        // caption.
        if (best < 0 || priority < bestPriority) {
            best = static_cast<int>(column);
            bestPriority = priority;
        }
    }
    return best;
}

void CSVReader::Read(std::string_view text, const Visitor& visitor) const {
    ProjectUtils::CSVTable table{std::string(text), Delimiter};
    const auto& header = table.GetHeader();
    std::vector<std::string> captions(header.begin(), header.end());
    int column = ChooseColumn(captions);
    if (column < 0) {
        return;
    }
    for (const auto& row : table) {
        std::string_view key = row.GetValue(0);
        std::string_view value = row.GetValue(column);
        // Only rows with both cells empty are dropped; a key without text, or a text without key,
        // still reaches the visitor.
        if (key.empty() && value.empty()) {
            continue;
        }
        // Tags are replaced in the text only; the key is passed on as written.
        std::string translated =
            (m_Tags != nullptr && !value.empty()) ? m_Tags->Process(value) : std::string(value);
        visitor(std::string(key), std::move(translated));
    }
}

std::vector<CSVReader::Pair> CSVReader::Read(std::string_view text) const {
    std::vector<Pair> pairs;
    Read(text,
         [&](std::string key, std::string value) { pairs.emplace_back(std::move(key), std::move(value)); });
    return pairs;
}

}  // namespace LocalizationUtils
