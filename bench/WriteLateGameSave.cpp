// Writes the late-game save of the benches into a folder, for bench/startup-ratio.py to start the
// game binary on (as its data folder); with --economy, the save of the late economy.
#include <filesystem>
#include <iostream>
#include <string>

#include "LateGameSave.h"

int main(int argc, char** argv) {
    const bool economy = argc == 3 && std::string(argv[1]) == "--economy";
    if (argc != 2 && !economy) {
        std::cerr << "usage: WriteLateGameSave [--economy] FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];
    std::filesystem::create_directories(folder);
    if (economy) {
        bench::WriteLateEconomySave(folder);
        // What the game finds in it once loaded.
        platform::testing::TempFolder copy;
        bench::WriteLateEconomySave(copy.Path());
        bench::LateEconomyGame loaded(copy.Path());
        if (!loaded.Game.StartSavedLife()) {
            std::cerr << "the game scene did not open on the save\n";
            return 1;
        }
        std::cout << "late economy: " << bench::CountEconomy(loaded.Game.Game->GetContexts().Project()).Text()
                  << '\n';
    } else {
        bench::WriteLateGameSave(folder);
    }
    return 0;
}
