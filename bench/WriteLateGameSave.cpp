// Writes the late-game save of the benches into a folder, for bench/startup-ratio.py to start the
// game binary on (as its data folder).
#include <filesystem>
#include <iostream>

#include "LateGameSave.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: WriteLateGameSave FOLDER\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    bench::WriteLateGameSave(argv[1]);
    return 0;
}
