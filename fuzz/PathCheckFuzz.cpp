// Resource paths and names come from saves, tables and downloads: whatever the check lets
// through stays inside the folder it is joined to, and a load never reads a file outside the
// resource root.
#include <unistd.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/resources/PathCheck.h"
#include "engine/resources/Resources.h"

namespace {

// Judges one text as a relative path and as a name, compares both verdicts with separately written
// checks, then hands the same raw text to the resource loader. The checks run one way: a text that
// is accepted must be harmless, while a refusal is not questioned. This constant is the content of
// a file beside the root, so finding it in a loaded text proves that the load left the root.
constexpr std::string_view Secret = "outside the resource root";

// data/inside.txt and data/Balance/Job.csv under a fresh folder, with secret.txt beside data/.
struct Tree {
    std::filesystem::path Base;
    std::filesystem::path Root;
    std::unique_ptr<engine::Resources> Resources;

    Tree() {
        // The process id keeps fuzzing processes that run side by side out of each other's
        // folders.
        Base = std::filesystem::temp_directory_path() / ("lifesim-pathfuzz-" + std::to_string(::getpid()));
        Root = Base / "data";
        std::filesystem::create_directories(Root / "Balance");
        // Each temporary stream closes at the end of its statement, so the files are complete on
        // disk before Resources is created.
        std::ofstream(Base / "secret.txt") << Secret;
        std::ofstream(Base / "data" / "inside.txt") << "inside";
        std::ofstream(Root / "Balance" / "Job.csv") << "Name\nJob1\n";
        Resources = std::make_unique<engine::Resources>(Root);
    }
    ~Tree() {
        // The error code overload reports a failed removal without throwing, which in a destructor
        // would end the process.
        std::error_code error;
        std::filesystem::remove_all(Base, error);
    }
};

// Works on the path text alone, without following links. An absolute text replaces the root when
// joined, so "/etc/x" fails, and "../data" fails because it comes back to the root itself.
bool StaysUnder(const std::filesystem::path& root, std::string_view relative) {
    const std::filesystem::path joined =
        (root / std::filesystem::path(std::string(relative))).lexically_normal();
    const std::filesystem::path normalRoot = root.lexically_normal();
    // Compares whole components, so a sibling such as "data2" does not pass for "data" as it would
    // with a string prefix. The root is contained when all its components were matched.
    auto [rootEnd, joinedAt] =
        std::mismatch(normalRoot.begin(), normalRoot.end(), joined.begin(), joined.end());
    return rootEnd == normalRoot.end() && joined != normalRoot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Tree tree;
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const bool safePath = engine::IsSafeRelativePath(text);
    const bool safeName = engine::IsSafeName(text);
    if (safeName && (!safePath || text.find('/') != std::string_view::npos)) {
        __builtin_trap();
    }
    if (safePath && (text.find('\0') != std::string_view::npos || text.find('\\') != std::string_view::npos ||
                     !StaysUnder(tree.Root, text))) {
        __builtin_trap();
    }

    const std::string printable = engine::Printable(text);
    // Unsigned, because bytes from 0x80 up could be negative as plain char and would wrongly count
    // as below 0x20.
    for (unsigned char c : printable) {
        if (c < 0x20 || c == 0x7F) {
            __builtin_trap();
        }
    }
    if (printable.size() > 203) {
        __builtin_trap();
    }

    // The text goes in even when the check refused it: "../secret.txt" must give nothing here.
    if (auto loaded = tree.Resources->LoadText(text)) {
        if (!safePath || loaded->find(Secret) != std::string::npos) {
            __builtin_trap();
        }
    }
    for (const std::string& listed : tree.Resources->ListTexts(text)) {
        if (!engine::IsSafeRelativePath(listed)) {
            __builtin_trap();
        }
    }
    return 0;
}
