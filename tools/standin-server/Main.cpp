// standin-server [--port N]: serves the stand-in protocols on 127.0.0.1 until interrupted. The
// bound port (a free one for 0, the default) is printed as the first line.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "BundleRoutes.h"
#include "StandinServer.h"

// Exits with 2 for a bad command line, 1 when the server cannot start, and 0 after the help text
// or a signal. An option that stands last without its value fails the `i + 1 < argc` test, so it
// is reported as an unknown argument.
int main(int argc, char** argv) {
    int port = 0;
    std::string bundles;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            try {
                std::size_t used = 0;
                port = std::stoi(argv[++i], &used);
                // std::stoi stops at the first character that is no digit, so the length check
                // turns away trailing text: "80x" gives used = 2 against a length of 3.
                if (used != std::strlen(argv[i]) || port < 0 || port > 65535) {
                    throw std::out_of_range("port");
                }
            } catch (const std::exception&) {
                std::cerr << argv[0] << ": bad port '" << argv[i] << "'\n";
                return 2;
            }
        } else if (arg == "--bundles" && i + 1 < argc) {
            bundles = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::cout
                << "Usage: " << argv[0] << " [--port N] [--bundles FOLDER]\n"
                << "Serves the stand-in protocols on 127.0.0.1; port 0 (the default) picks a free one.\n"
                << "The bound port is printed as the first line.\n"
                << "Faults are set while it runs, from this computer: POST /control/fault with\n"
                << "{\"path\": \"/api/time\", \"params\": {\"mode\": \"slow\", \"delay\": 12000}}.\n"
                << "--bundles serves every *.bundle file of the folder (made by bundle-packer).\n"
                << "Server mail is set with POST /control/mail and {\"player_id\": id, \"letters\": "
                   "[...]}.\n";
            return 0;
        } else {
            std::cerr << argv[0] << ": unknown argument '" << arg << "'\n";
            return 2;
        }
    }

    // Interrupts are taken by sigwait below, not by the server's threads.
    sigset_t signals;
    // New threads inherit the signal mask, so the block has to come before Start. In a thread that
    // left SIGINT open, the default action would end the process before Stop runs.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    standin::StandinServer server;
    try {
        // std::endl flushes, so a program reading the port through a pipe gets it at once; later
        // messages go to stderr and leave stdout alone.
        std::cout << server.Start(port) << std::endl;
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
    if (!bundles.empty()) {
        std::cerr << standin::BundleRoutes::PublishFolder(server, bundles) << " bundles published\n";
    }
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
