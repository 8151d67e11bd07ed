// The catalogue of one database: its objects, who sees them and who may use them, and the transaction over its rows.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "StandIn/Server/Catalog/Model.h"
#include "StandIn/Server/Catalog/Sqlite.h"

namespace StandIn::Sql {

class Catalog {
public:
    static std::unique_ptr<Catalog> CreateInMemory();              // holds SYS, DBA, PUBLIC, dbo and the system views
    static std::unique_ptr<Catalog> Open(const std::string& path); // reads it into memory: only SaveAs writes
    std::unique_ptr<Catalog> Clone() const;                        // commit or roll back first
    void SaveAs(const std::string& path) const;                    // likewise
    ~Catalog();

    Sqlite& Storage();
    std::uint64_t Generation() const; // changes whenever any object does, temporary tables included

    // Users.
    UserPtr FindUser(std::string_view name) const;
    UserPtr GetUser(std::string_view name) const; // throws -140
    UserPtr GetUser(UserId id) const;
    bool IsMember(UserId user, UserId group) const; // at any depth; everyone is a member of himself and of PUBLIC
    bool IsAdministrator(UserId user) const;
    std::optional<std::string> Option(UserId user, std::string_view name) const; // his own, else PUBLIC's

    // T is Table, Routine, Event or Sequence. With an empty owner, the object that `user` sees: his own,
    // else that of one of his groups (-852 for two). Null if there is none, also for an unknown owner. Local temporary
    // tables are not found here: the connection or block that holds one looks there first.
    template <class T>
    std::shared_ptr<const T> Find(std::string_view owner, std::string_view name, UserId user) const;
    TablePtr GetTable(std::string_view owner, std::string_view name, UserId user) const; // throws -141
    TablePtr GetTable(ObjectId id) const; // its present state; null once dropped
    template <class T>
    std::vector<std::shared_ptr<const T>> All() const; // in order of creation; T may be User too
    std::vector<TablePtr> TablesReferringTo(ObjectId parent) const;

    // Administrators and the owner hold every right, others what was granted to them or their groups. With a column,
    // a grant on that column will do as well.
    bool Allows(UserId user, const Object& object, Right right, std::string_view column = {}) const;
    void Require(UserId user, const Object& object, Right right, std::string_view column = {}) const; // -121

    std::int64_t NextValue(const Sequence& sequence); // no rollback takes it back

    // The highest value that an AUTOINCREMENT column has held. No rollback takes it back either.
    std::int64_t Identity(const Table& table, const Column& column) const;
    void SetIdentity(const Table& table, const Column& column, std::int64_t value);

    // A local temporary table, which lasts as long as the pointer or a copy of it, whatever is rolled back.
    TablePtr CreateTemporaryTable(Table table);

    // All connections share one transaction, which is always open.
    void Commit(); // throws -194 for a broken CHECK ON COMMIT key, leaving the transaction open
    void ObserveCommits(std::function<void()> observer) { m_commitObserver = std::move(observer); }
    void Rollback();
    void Savepoint(std::string_view name);           // the name may be empty
    void RollbackToSavepoint(std::string_view name); // these two throw -220; an empty name is the latest savepoint
    void ReleaseSavepoint(std::string_view name);

    // Runs `work`, and undoes its changes to rows and objects if it throws. It may nest, and survives a commit inside.
    void Atomically(const std::function<void()>& work);

    // Changes to the schema, for DDL. Storing a table brings its physical table and indexes into line.
    ObjectId NewId();
    template <class T>
    std::shared_ptr<const T> Put(T object);
    template <class T>
    void Remove(const T& object);

private:
    friend class TableWriter;
    struct State;
    Catalog();
    void Start();

    std::unique_ptr<State> m_state;
    std::function<void()> m_commitObserver; // hears of those that change something
};

} // namespace StandIn::Sql
