// PENDING: runs every step without stopping at failures, and lists what did not answer 0.
#include "Tests/Support/Company.h"

#include <iostream>

// Exits with 0 even if steps failed; only an exception leads to 1.
int main(int argc, char** argv) try {
    auto company = Testing::Company::At("0.0");
    for (const auto& step : Testing::AllSteps()) {
        const auto outcome = company.Survey(step.id);
        // Includes errors that a step got over, so a step can be listed here and still succeed.
        for (const auto& error : outcome.Errors())
            std::cout << error << '\n';
        if (outcome.status.Failed())
            std::cout << step.id << " FAILED: " << outcome.status.GetText() << '\n';
    }
    company.Connection().Commit();
    if (argc > 1) {
        // Clears away an earlier result; a missing file is no error.
        std::filesystem::remove(argv[1]);
        company.Database().SaveAs(argv[1]);
    }
} catch (const std::exception& error) {
    std::cout << error.what() << '\n';
    return 1;
}
