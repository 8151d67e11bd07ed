/*
 * Logs users in to a company and turns a refusal into data that a test can compare. It also sets
 * the properties that the login code sees, collects the files that the server was told to write,
 * and walks a company through the upgrade with a check at chosen steps. Files and failures both
 * work on the database's list of effects, which tests read and empty as they go.
 */
#include "Tests/Support/Logins.h"

#include <gtest/gtest.h>

namespace Testing {

namespace Server = StandIn::Sql;

std::string Login::Status() {
    return connection ? RowsOf(connection->Execute("SELECT loginStatus")).at(0) : "refused: " + message;
}

Login LogIn(Server::Database& database, const std::string& user, const std::string& password,
            const Server::Properties& properties) {
    Login login;
    // A refusal is an expected outcome here: it leaves `connection` empty and fills the other
    // fields. Exceptions of other types pass through.
    try {
        login.connection = database.LogIn(user, password, properties);
    } catch (const Server::Error& error) {
        login.code = error.Number();
        login.state = error.State();
        login.message = error.what();
    }
    return login;
}

Login LogIn(Company& company, const std::string& user, const std::string& name, const std::string& appInfo) {
    company.Execute("GRANT CONNECT TO \"" + user + "\" IDENTIFIED BY secret");
    return LogIn(company.Database(), user, "secret", {{"Name", name}, {"AppInfo", appInfo}});
}

void Serve(Company& company, bool network) {
    Server::Database& database = company.Database();
    database.SetDatabaseProperty("File", kDatabasePath);
    database.SetDatabaseProperty("LogName", kDatabasePath + ".log");
    database.SetDatabaseProperty("Name", "guid'1");
    database.SetServerProperty("Name", "office\\new");
    database.SetServerProperty("IsNetworkServer", network ? "Yes" : "No");
    // Forgets what the setup caused, so that a test sees just the effects that follow.
    database.Effects().clear();
}

Files TakeFiles(Server::Database& database) {
    Files files;
    // The predicate copies the file's contents out before it has the effect erased. Other kinds
    // stay in the list, and a later write to the same path replaces the earlier one.
    std::erase_if(database.Effects(), [&](const Server::Effect& effect) {
        if (effect.kind == "unload") {
            EXPECT_EQ(effect.options, "ESCAPES OFF QUOTES OFF");
            files[effect.operands.at(0)] = effect.rows.at(0).at(0).ToText();
        } else if (effect.kind == "xp_write_file") {
            files[effect.operands.at(0)] = effect.operands.at(1);
        }
        return effect.kind == "unload" || effect.kind == "xp_write_file";
    });
    return files;
}

std::string FileOf(const Texts& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

void FailEffects(Server::Database& database, const std::string& kind, Server::Code code) {
    // Captures by value, because the observer is called after this function has returned.
    database.ObserveEffects([kind, code](const Server::Effect& effect) {
        if (effect.kind == kind)
            throw Server::Error(code, "Disk full");
    });
}

void AfterEach(const Texts& steps, const std::function<void(Company&, SchemaVersion)>& check) {
    Company company = Company::At("0.0");
    auto next = AllSteps().begin();
    for (const std::string& id : steps) {
        SCOPED_TRACE("after step " + id);
        const Step& step = FindStep(id);
        const bool isLast = &step == &AllSteps().back();
        // Addresses can be compared because the steps lie in one vector. Everything up to and
        // including the named step runs, and steps already run are not repeated. The last step is
        // kept out of the loop, so `next` cannot pass the end.
        while (!isLast && &*next <= &step)
            company.Run((next++)->id);
        // The last step is checked on a company that went through the engine's whole upgrade.
        Company copy = isLast ? Company::Upgraded() : company.Copy();
        check(copy, step.entry.version);
    }
}

} // namespace Testing
