// zvhost: stands in for the product, on company files of the stand-in server.
#include "StandIn/Tool/Commands.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    std::string file;
    std::string log;
    std::string trace;

    CLI::App app("Makes, upgrades and queries stand-in company files.", "zvhost");
    app.require_subcommand(1);
    const auto command = [&](const char* name, const char* description) {
        CLI::App* added = app.add_subcommand(name, description);
        added->add_option("FILE", file, "The company file")->required();
        return added;
    };
    const CLI::App* create = command("new", "Write a sample company at schema version 0.0");
    CLI::App* upgrade = command("upgrade", "Upgrade a company file; it is replaced only on success");
    upgrade->add_option("--log", log, "Write the operations log here");
    upgrade->add_option("--trace", trace, "Write each statement and its result code here, one JSON object a line");
    upgrade->footer("A file below version 37.4 needs ZV_BACKUP_PASSWORD, 11 characters, in the environment.");
    command("sql", "Run the script on standard input; statements are separated by a line `go`");
    CLI11_PARSE(app, argc, argv);

    try {
        if (create->parsed())
            return StandIn::Tool::New(file);
        return upgrade->parsed() ? StandIn::Tool::Upgrade(file, log, trace) : StandIn::Tool::RunSql(file);
    } catch (const std::exception& error) {
        std::cerr << "zvhost: " << file << ": " << error.what() << '\n';
        return 1;
    }
}
