#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace LocalizationUtils {

// Translated texts of the current language by combined key: table name, "/", row key
// ("GUI/DurationDays"); the row key alone when the table name is empty.
class TranslationTable {
public:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    static std::string CombinedKey(std::string_view tableName, std::string_view rowKey);

    // A later entry with the same combined key replaces an earlier one.
    void Add(std::string_view tableName, std::string_view rowKey, std::string text);
    template <typename Pairs>
    void Add(std::string_view tableName, const Pairs& pairs) {
        for (const auto& [rowKey, text] : pairs) {
            Add(tableName, rowKey, text);
        }
    }
    void Set(std::string key, std::string text);
    // The text of a key, or null when the table has none.
    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Clear() {
        m_Entries.clear();
        ++m_Revision;
    }
    std::size_t Size() const { return m_Entries.size(); }
    // Moves on with every change of the texts, so that a text made from them can be kept until it
    // does.
    std::uint64_t GetRevision() const { return m_Revision; }

    Map::const_iterator begin() const { return m_Entries.begin(); }
    Map::const_iterator end() const { return m_Entries.end(); }

private:
    Map m_Entries;
    std::uint64_t m_Revision = 0;
};

}  // namespace LocalizationUtils
