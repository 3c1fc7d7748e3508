/*
 * Stores and finds texts by combined key; adding goes through Set(), which moves the revision on.
 */
#include "util/localization/TranslationTable.h"

namespace LocalizationUtils {

std::string TranslationTable::CombinedKey(std::string_view tableName, std::string_view rowKey) {
    if (tableName.empty()) {
        return std::string(rowKey);
    }
    std::string key;
    key.reserve(tableName.size() + 1 + rowKey.size());
    key.append(tableName).append("/").append(rowKey);
    return key;
}

void TranslationTable::Add(std::string_view tableName, std::string_view rowKey, std::string text) {
    Set(CombinedKey(tableName, rowKey), std::move(text));
}

void TranslationTable::Set(std::string key, std::string text) {
    m_Entries.insert_or_assign(std::move(key), std::move(text));
    // Counts up even when the text is unchanged; a cached text is then merely made again.
    ++m_Revision;
}

// The pointer stays valid while the entry is in the table; a Set() with the same key changes the
// text behind it.
const std::string* TranslationTable::Find(std::string_view key) const {
    auto it = m_Entries.find(key);
    return it != m_Entries.end() ? &it->second : nullptr;
}

}  // namespace LocalizationUtils
