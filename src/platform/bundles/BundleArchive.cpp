/*
 * Turns a bundle's bytes into a map of named assets and back. Parse walks the input with a single
 * offset: the magic and name lines first, then for each asset a header line whose byte count tells
 * how far the payload reaches. Parsed assets go in through Add, so a file is held to the same name
 * and uniqueness rules as an archive built in code. Write emits the map in key order, so equal
 * contents give equal bytes and therefore an equal version.
 */
#include "platform/bundles/BundleArchive.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace platform {

namespace {

// The next line without its "\n"; none when there is no "\n" left.
std::optional<std::string_view> NextLine(std::string_view bytes, std::size_t& offset) {
    const std::size_t end = bytes.find('\n', offset);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view line = bytes.substr(offset, end - offset);
    offset = end + 1;
    return line;
}

}  // namespace

bool BundleArchive::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameLength) {
        return false;
    }
    // Plain ASCII ranges, so the answer does not change with the locale.
    auto alnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    // Besides digits-or-letters style, this rules out "." and "..", which matters because the
    // cache uses the name as a folder name.
    if (!alnum(name.front())) {
        return false;
    }
    for (char c : name) {
        if (!alnum(c) && c != '_' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

std::string_view BundleArchive::KindName(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "text";
        case Kind::Image:
            return "image";
        case Kind::Data:
            return "data";
    }
    return "text";
}

std::optional<BundleArchive::Kind> BundleArchive::KindFromName(std::string_view name) {
    // Searching through KindName keeps each spelling in one place. A new kind must join this list
    // too, or Parse refuses what Write produced.
    for (Kind kind : {Kind::Text, Kind::Image, Kind::Data}) {
        if (KindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

bool BundleArchive::Add(Kind kind, std::string name, std::string bytes) {
    if (!IsValidName(name) || m_Assets.contains(name)) {
        return false;
    }
    m_Assets.emplace(std::move(name), Asset{kind, std::move(bytes)});
    return true;
}

const BundleArchive::Asset* BundleArchive::Find(std::string_view name) const {
    auto found = m_Assets.find(name);
    return found != m_Assets.end() ? &found->second : nullptr;
}

std::optional<std::string> BundleArchive::Get(Kind kind, std::string_view name) const {
    const Asset* asset = Find(name);
    if (asset == nullptr || asset->Type != kind) {
        return std::nullopt;
    }
    return asset->Bytes;
}

std::optional<BundleArchive> BundleArchive::Parse(std::string_view bytes) {
    std::size_t offset = 0;
    // An empty optional is unequal to Magic, so input without any complete line fails here as
    // well.
    if (NextLine(bytes, offset) != Magic) {
        return std::nullopt;
    }
    auto nameLine = NextLine(bytes, offset);
    if (!nameLine || !nameLine->starts_with("name ")) {
        return std::nullopt;
    }
    BundleArchive archive(std::string(nameLine->substr(5)));
    if (!IsValidName(archive.m_Name)) {
        return std::nullopt;
    }
    while (offset < bytes.size()) {
        auto header = NextLine(bytes, offset);
        if (!header) {
            return std::nullopt;
        }
        const std::size_t first = header->find(' ');
        // With no first space, npos is carried over, so the one test below covers both missing
        // separators.
        const std::size_t second = first == std::string_view::npos ? first : header->find(' ', first + 1);
        if (second == std::string_view::npos) {
            return std::nullopt;
        }
        auto kind = KindFromName(header->substr(0, first));
        const std::string_view name = header->substr(first + 1, second - first - 1);
        const std::string_view count = header->substr(second + 1);
        std::uint64_t size = 0;
        // from_chars stops at the first character that is no digit and takes no minus sign for an
        // unsigned type. "3x" therefore leaves end short of the text, and a number beyond 64 bits
        // sets error.
        auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), size);
        if (!kind || error != std::errc() || end != count.data() + count.size() || count.empty()) {
            return std::nullopt;
        }
        // The bytes and their closing "\n" must be there.
        if (size >= bytes.size() - offset || bytes[offset + size] != '\n') {
            return std::nullopt;
        }
        if (!archive.Add(*kind, std::string(name), std::string(bytes.substr(offset, size)))) {
            return std::nullopt;
        }
        // For "abc\n" with count 3, four bytes remained and offset moves by 4. As size is below
        // the remaining length, the sum cannot overflow or pass the end.
        offset += size + 1;
    }
    return archive;
}

std::string BundleArchive::Write() const {
    std::string bytes(Magic);
    bytes += "\nname " + m_Name + "\n";
    for (const auto& [name, asset] : m_Assets) {
        bytes +=
            std::string(KindName(asset.Type)) + " " + name + " " + std::to_string(asset.Bytes.size()) + "\n";
        bytes += asset.Bytes;
        bytes += "\n";
    }
    return bytes;
}

}  // namespace platform
