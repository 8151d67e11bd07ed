// Which client the server's launchers tell that there is work.
#include "Tests/Support/Company.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

TEST(CallbackConnection, IsTheFirstRegisteredOneOfTheProductAndLocalIfPossible) {
    Company company = Company::Upgraded();
    company.Execute(R"(GRANT CONNECT TO Admin IDENTIFIED BY secret
                       go
                       SET OPTION PUBLIC.login_procedure = '')");
    // The vector holds each connection object until the test ends, so a later question is asked
    // while the earlier clients are still there.
    std::vector<StandIn::Sql::Connection> clients;
    const auto connect = [&](const char* name, const char* link, const std::string& info) {
        clients.push_back(
            company.Database().LogIn("Admin", "secret", {{"Name", name}, {"CommLink", link}, {"AppInfo", info}}));
        return std::to_string(clients.back().Number());
    };
    const auto chosen = [&] { return company.Value("SELECT GetConnectionIdWithMsgCallback()"); };
    const std::string registered = "HOST=till;APPINFO=MSG_CALLBACK";

    // None of these may be chosen, and -1 says so: the first is registered under another name, the
    // second lacks MSG_CALLBACK, and the third has 300 more characters behind it.
    connect("Report", "local", registered);
    connect("ZVConn1", "local", "HOST=till");
    connect("ZVConn2", "local", registered + ";" + std::string(300, 'x'));
    EXPECT_EQ(chosen(), "-1");

    const std::string remote = connect("ZVConn3", "TCPIP", registered);
    connect("ZVConn4", "TCPIP", registered);
    EXPECT_EQ(chosen(), remote);

    // A local client displaces the remote one although it came later. Between equals, as with the
    // two TCPIP clients above, the earlier one stays.
    const std::string local = connect("ZVConn5", "local", registered);
    connect("ZVConn6", "local", registered);
    EXPECT_EQ(chosen(), local);
}

} // namespace
} // namespace Testing
