#include "tutorial/catalogue/StageScripts.h"

#include <map>
#include <string>

namespace Tutorial {

namespace {

const std::map<std::string, StageScripts::Factory, std::less<>>& Scripts() {
    // Each stage's script comes with its own feature and takes its place here.
    static const std::map<std::string, StageScripts::Factory, std::less<>> scripts{};
    return scripts;
}

}  // namespace

const StageScripts::Factory* StageScripts::Find(std::string_view stage) {
    const auto& scripts = Scripts();
    auto it = scripts.find(stage);
    return it == scripts.end() ? nullptr : &it->second;
}

}  // namespace Tutorial
