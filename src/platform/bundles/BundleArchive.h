#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The game's bundle file: a named archive of text tables, pictures and data descriptions. No
// asset is code; a data asset is read by a builder the game registered for it.
//
//     LSBUNDLE 1\n
//     name <bundle name>\n
//     <kind> <asset name> <byte count>\n<bytes>\n      (any number of times)
//
// Kinds are "text", "image" and "data"; bundle and asset names are 1 to 64 of A-Z a-z 0-9 _ - .,
// starting with a letter or digit. Anything else, a repeated asset name or trailing bytes make
// the whole file unreadable.
class BundleArchive {
public:
    enum class Kind { Text, Image, Data };

    struct Asset {
        Kind Type = Kind::Text;
        std::string Bytes;
    };

    static constexpr std::string_view Magic = "LSBUNDLE 1";
    static constexpr std::size_t MaxNameLength = 64;

    BundleArchive() = default;
    explicit BundleArchive(std::string name) : m_Name(std::move(name)) {}

    // None for a file that breaks the format.
    static std::optional<BundleArchive> Parse(std::string_view bytes);
    // The file of this archive; assets in name order.
    std::string Write() const;

    static bool IsValidName(std::string_view name);
    static std::string_view KindName(Kind kind);
    static std::optional<Kind> KindFromName(std::string_view name);

    const std::string& Name() const { return m_Name; }
    // False for a name that breaks the rule or is taken.
    bool Add(Kind kind, std::string name, std::string bytes);

    const Asset* Find(std::string_view name) const;
    // The asset's bytes when it is of that kind.
    std::optional<std::string> Get(Kind kind, std::string_view name) const;
    const std::map<std::string, Asset, std::less<>>& Assets() const { return m_Assets; }

private:
    std::string m_Name;
    std::map<std::string, Asset, std::less<>> m_Assets;
};

}  // namespace platform
