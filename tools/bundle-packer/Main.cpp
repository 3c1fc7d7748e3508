// bundle-packer NAME FOLDER OUTPUT: packs the folder's files into one bundle file of that name and
// prints its version (the 32 hex digits a manifest names it by). By extension: ".csv" and ".txt"
// are text tables, ".sprite" pictures (a row "Glyph,Shape,Colour"), ".data" data descriptions; an
// asset is named after its file without the extension. Nothing else is taken, and no asset is code.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/Files.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleHash.h"

namespace {

std::optional<platform::BundleArchive::Kind> KindOf(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    if (extension == ".csv" || extension == ".txt") {
        return platform::BundleArchive::Kind::Text;
    }
    if (extension == ".sprite") {
        return platform::BundleArchive::Kind::Image;
    }
    if (extension == ".data") {
        return platform::BundleArchive::Kind::Data;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: " << argv[0] << " NAME FOLDER OUTPUT\n";
        return 2;
    }
    platform::BundleArchive archive(argv[1]);
    if (!platform::BundleArchive::IsValidName(archive.Name())) {
        std::cerr << argv[0] << ": the bundle name is 1 to 64 of A-Z a-z 0-9 _ - .\n";
        return 2;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2], error)) {
        auto kind = KindOf(entry.path());
        if (!kind || !entry.is_regular_file()) {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        if (!archive.Add(*kind, entry.path().stem().string(), std::move(bytes).str())) {
            std::cerr << argv[0] << ": " << entry.path().filename() << " has no usable asset name\n";
            return 1;
        }
    }
    if (error) {
        std::cerr << argv[0] << ": the folder cannot be read\n";
        return 1;
    }
    const std::string bytes = archive.Write();
    if (!platform::WriteFileAtomically(argv[3], bytes)) {
        return 1;
    }
    std::cout << platform::BundleHash::Of(bytes).ToString() << "\n";
    return 0;
}
