/*
 * Turns the command line into an exit code. A parse error prints its reason and the usage text to
 * standard error; help, tested before version, and version print to standard output and return 0;
 * otherwise RunClient's result is returned.
 */
#include <iostream>

#include "main/Launch.h"
#include "main/Options.h"

int main(int argc, char** argv) {
    auto parsed = cardclient::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "cardclient: " << parsed.error << "\n" << cardclient::UsageText();
        return cardclient::kExitUsage;
    }
    if (parsed.options->help) {
        std::cout << cardclient::UsageText();
        return 0;
    }
    if (parsed.options->version) {
        std::cout << "cardclient " << CARDCLIENT_VERSION << "\n";
        return 0;
    }
    try {
        return cardclient::RunClient(*parsed.options);
    } catch (const std::exception& e) {
        std::cerr << "cardclient: start-up failed: " << e.what() << "\n";
        return cardclient::kExitFailure;
    }
}
