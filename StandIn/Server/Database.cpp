#include "StandIn/Server/Database.h"

#include "StandIn/Server/Execution/Checker.h"
#include "StandIn/Server/Execution/Interpreter.h"
#include "StandIn/Server/Syntax/Parser.h"

namespace StandIn::Sql {
namespace {

constexpr std::int64_t kLoopTurnsPerRequest = 1'000'000;

void StartRequest(Session& session) {
    session.status = {};
    session.server->turnsLeft = kLoopTurnsPerRequest;
}

// Runs one request of a client, and answers with what it left or threw.
template <class Request>
Result Answer(Session* session, Request request) {
    const auto failure = [](const Error& error) {
        return Result{error.Number(), error.State(), error.what(), error.Position(), {}};
    };
    if (!session)
        return failure(Error(kNotConnected, "Not connected to a database"));
    try {
        StartRequest(*session);
        std::vector<ResultSet> resultSets = request(*session);
        const Status& status = session->status;
        return {status.code, status.state, status.message, Error::kNoPosition, std::move(resultSets)};
    } catch (const Error& error) {
        return failure(error);
    } catch (const std::exception& exception) {
        return failure(Error(kInternalError, std::string("Internal error: ") + exception.what()));
    }
}

} // namespace

Connection::Connection(std::unique_ptr<Session> session) : m_session(std::move(session)) {}
Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

Result Connection::Execute(std::string_view sql, const Row& hostValues) {
    return Answer(m_session.get(),
                  [&](Session& session) { return Interpreter(session, hostValues).Execute(*Parse(sql)); });
}

Result Connection::Prepare(std::string_view sql) {
    return Answer(m_session.get(), [&](Session& session) -> std::vector<ResultSet> {
        const Ast::StatementPtr statement = Parse(sql);
        const auto* select = std::get_if<Ast::SelectStatement>(&statement->node);
        if (!select)
            return {};
        Interpreter interpreter(session, {});
        return {{session.server->queries.Describe(*select->query, interpreter), {}}};
    });
}

Result Connection::Commit() {
    return Execute("COMMIT");
}

Result Connection::Rollback() {
    return Execute("ROLLBACK");
}

void Connection::Disconnect() {
    if (!m_session)
        return;
    StartRequest(*m_session);
    const std::shared_ptr<Server> server = m_session->server;
    const NameMap<std::string> parameters{{"User", m_session->properties["UserID"]},
                                          {"ConnectionID", m_session->properties["Number"]},
                                          {"AppInfo", m_session->properties["AppInfo"]}};
    m_session.reset();
    for (const EventPtr& event : server->catalog->All<Event>())
        if (SameName(event->type, "Disconnect"))
            FireEvent(server, *event, parameters);
}

int Connection::Number() const {
    return m_session ? m_session->number : 0;
}

Database::Database(std::shared_ptr<Server> server) : m_server(std::move(server)) {}

Database Database::Create() {
    return Database(std::make_shared<Server>(Catalog::CreateInMemory()));
}

Database Database::Open(const std::filesystem::path& path) {
    Database database(std::make_shared<Server>(Catalog::Open(path.string())));
    database.SetDatabaseProperty("File", path.string());
    database.SetDatabaseProperty("Name", path.stem().string());
    return database;
}

Database Database::Clone() const {
    const auto clone = std::make_shared<Server>(m_server->catalog->Clone());
    clone->serverProperties = m_server->serverProperties;
    clone->databaseProperties = m_server->databaseProperties;
    return Database(clone);
}

void Database::SaveAs(const std::filesystem::path& path) const {
    m_server->catalog->SaveAs(path.string());
}

bool Database::WasWrittenTo() const {
    return m_server->catalog->Storage().TotalChanges() > 0;
}

Connection Database::Connect() {
    return Connection(std::make_unique<Session>(m_server, kDbaUser, Properties()));
}

Connection Database::LogIn(std::string_view user, std::string_view password, const Properties& properties) {
    const UserPtr known = m_server->catalog->FindUser(user);
    if (!known || !known->AcceptsPassword(password))
        throw Error(kInvalidLogin, "Invalid user ID or password");

    Connection connection(std::make_unique<Session>(m_server, known->id, properties));
    const std::string procedure = m_server->catalog->Option(known->id, "login_procedure").value_or("");
    if (const Result result = procedure.empty() ? Result() : connection.Execute("CALL " + procedure); result.Failed()) {
        connection.Disconnect();
        throw Error({result.code, result.state}, result.message);
    }
    return connection;
}

void Database::SetDatabaseProperty(std::string_view name, std::string value) {
    m_server->databaseProperties[std::string(name)] = std::move(value);
}

void Database::SetServerProperty(std::string_view name, std::string value) {
    m_server->serverProperties[std::string(name)] = std::move(value);
}

std::vector<std::string> Database::CheckRoutines() {
    return CheckRoutinesAndEvents(m_server);
}

void Database::ObserveEffects(std::function<void(const Effect&)> observer) {
    m_server->effectObserver = std::move(observer);
}

void Database::ObserveCommits(std::function<void()> observer) {
    m_server->catalog->ObserveCommits(std::move(observer));
}

Catalog& Database::GetCatalog() {
    return *m_server->catalog;
}

std::vector<Effect>& Database::Effects() {
    return m_server->effects;
}

std::vector<SwallowedError>& Database::SwallowedErrors() {
    return m_server->swallowedErrors;
}

} // namespace StandIn::Sql
