#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The interface is two libraries: the shell (what screens stand in) and the contents (what they
// show). The contents may include the shell, never the reverse, and within each library no
// subfolder reaches back to itself through the others.
constexpr const char* Libraries[] = {"shell", "ui"};

struct Include {
    std::string File;
    std::string Line;
};

// "shell/scene" -> "shell/dialogs" -> the first include that makes the edge.
using Graph = std::map<std::string, std::map<std::string, Include>>;

fs::path SourceRoot() {
    return fs::path(LIFESIM_SOURCE_DIR) / "src";
}

bool IsSource(const fs::path& path) {
    return path.extension() == ".h" || path.extension() == ".cpp";
}

// The subfolder a file of the library belongs to; empty for a file at the library's top.
std::string SubfolderOf(const fs::path& library, const fs::path& file) {
    const fs::path relative = fs::relative(file, library);
    if (std::distance(relative.begin(), relative.end()) < 2) {
        return {};
    }
    return library.filename().string() + "/" + relative.begin()->string();
}

Graph ReadIncludes() {
    static const std::regex include(R"(^\s*#\s*include\s+"((shell|ui)/[^/"]+)/)");
    Graph graph;
    for (const char* name : Libraries) {
        const fs::path library = SourceRoot() / name;
        if (!fs::is_directory(library)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(library)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) {
                continue;
            }
            const std::string from = SubfolderOf(library, entry.path());
            if (from.empty()) {
                continue;
            }
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                std::smatch match;
                if (std::regex_search(line, match, include) && match[1] != from) {
                    graph[from].try_emplace(match[1],
                                            Include{fs::relative(entry.path(), SourceRoot()).string(), line});
                }
            }
        }
    }
    return graph;
}

// A cycle as its folders in order, the first repeated at the end; empty when there is none.
std::vector<std::string> FindCycle(const Graph& graph) {
    enum class Mark { Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
        marks[folder] = Mark::Open;
        path.push_back(folder);
        if (auto edges = graph.find(folder); edges != graph.end()) {
            for (const auto& [to, where] : edges->second) {
                auto mark = marks.find(to);
                if (mark == marks.end()) {
                    if (visit(to)) {
                        return true;
                    }
                } else if (mark->second == Mark::Open) {
                    cycle.assign(std::find(path.begin(), path.end(), to), path.end());
                    cycle.push_back(to);
                    return true;
                }
            }
        }
        marks[folder] = Mark::Done;
        path.pop_back();
        return false;
    };
    for (const auto& [folder, edges] : graph) {
        if (!marks.count(folder) && visit(folder)) {
            return cycle;
        }
    }
    return {};
}

TEST(IncludeRulesTest, TheShellNeverIncludesTheContents) {
    for (const auto& [from, edges] : ReadIncludes()) {
        if (from.rfind("shell/", 0) != 0) {
            continue;
        }
        for (const auto& [to, where] : edges) {
            EXPECT_EQ(to.rfind("ui/", 0), std::string::npos) << where.File << ": " << where.Line;
        }
    }
}

TEST(IncludeRulesTest, NoSubfolderReachesBackToItself) {
    const Graph graph = ReadIncludes();
    ASSERT_FALSE(graph.empty()) << "no includes read under " << SourceRoot();
    const std::vector<std::string> cycle = FindCycle(graph);
    std::string trail;
    for (std::size_t i = 0; i + 1 < cycle.size(); ++i) {
        const Include& where = graph.at(cycle[i]).at(cycle[i + 1]);
        trail += "\n  " + cycle[i] + " -> " + cycle[i + 1] + "  (" + where.File + ": " + where.Line + ")";
    }
    EXPECT_TRUE(cycle.empty()) << "the subfolders include each other:" << trail;
}

// The rule itself, on a made-up graph: a cycle through three folders is found, a chain is not.
TEST(IncludeRulesTest, ACycleThroughSeveralFoldersIsFoundAndAChainIsNot) {
    const Include any{"f.h", "#include"};
    Graph chain{{"ui/a", {{"ui/b", any}}}, {"ui/b", {{"ui/c", any}}}};
    EXPECT_TRUE(FindCycle(chain).empty());
    chain["ui/c"]["ui/a"] = any;
    EXPECT_EQ(FindCycle(chain), (std::vector<std::string>{"ui/a", "ui/b", "ui/c", "ui/a"}));
}

}  // namespace
