// Creates, opens, copies and saves databases.
#include "StandIn/Server/Catalog/Archive.h"
#include "StandIn/Server/Catalog/Physical.h"
#include "StandIn/Server/Catalog/State.h"
#include "StandIn/Server/Catalog/SystemViews.h"
#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

constexpr std::int64_t kApplicationId = 0x5a565342;
constexpr std::int64_t kFileFormat = 1;
constexpr ObjectId kLastBuiltInId = 100;

template <class T>
void CreateShelf(Sqlite& storage, const Shelf<T>&) {
    storage.Execute(std::string("CREATE TABLE ") + kShelfName<T> + "(id INTEGER PRIMARY KEY, data BLOB)");
}

template <class T>
void LoadShelf(Sqlite& storage, Shelf<T>& shelf) {
    for (const Row& row : storage.Run(std::string("SELECT id, data FROM ") + kShelfName<T>))
        shelf.Set(row[0].ToInteger(), std::make_shared<const T>(Unpack<T>(row[1].ToText())));
}

std::int64_t Pragma(Sqlite& storage, const std::string& name) {
    return storage.Run("PRAGMA " + name).front().front().ToInteger();
}

User BuiltInUser(UserId id, std::string name, std::vector<std::string> authorities, std::vector<UserId> groups = {}) {
    User user;
    user.id = user.owner = id;
    user.name = std::move(name);
    user.authorities = std::move(authorities);
    user.groups = std::move(groups);
    return user;
}

} // namespace

Catalog::Catalog() : m_state(std::make_unique<State>()) {}

Catalog::~Catalog() = default;

void Catalog::Start() {
    Sqlite& storage = Storage();
    storage.Execute("PRAGMA temp_store=MEMORY");
    AttachScratchSpace(storage);
    for (const TablePtr& view : RegisterSystemViews(*this))
        m_state->ShelfOf<Table>().Set(view->id, view);
    for (const TablePtr& table : All<Table>())
        if (table->kind == TableKind::GlobalTemporary)
            CreatePhysicalTable(storage, *table);
    m_state->Begin();
}

std::unique_ptr<Catalog> Catalog::CreateInMemory() {
    std::unique_ptr<Catalog> catalog(new Catalog);
    Sqlite& storage = catalog->Storage();
    storage.Execute("PRAGMA application_id=" + std::to_string(kApplicationId));
    storage.Execute("PRAGMA user_version=" + std::to_string(kFileFormat));
    storage.Execute("CREATE TABLE catalog_counters(object, part, value, PRIMARY KEY (object, part)) WITHOUT ROWID");
    std::apply([&](const auto&... shelf) { (CreateShelf(storage, shelf), ...); }, catalog->m_state->shelves);

    catalog->Start();
    catalog->m_state->SetCounter(kLastIdCounter, kLastBuiltInId);
    catalog->Put(BuiltInUser(kSysUser, "SYS", {"GROUP"}));
    catalog->Put(BuiltInUser(kDbaUser, "DBA", {"DBA", "RESOURCE"}));
    catalog->Put(BuiltInUser(kPublicUser, "PUBLIC", {"GROUP"}, {kSysUser, kDboUser}));
    catalog->Put(BuiltInUser(kDboUser, "dbo", {"DBA", "RESOURCE", "GROUP"}));
    catalog->Commit();
    return catalog;
}

std::unique_ptr<Catalog> Catalog::Open(const std::string& path) {
    Sqlite file(path, false);
    if (Pragma(file, "application_id") != kApplicationId || Pragma(file, "user_version") != kFileFormat)
        throw Error(kInvalidDatabase, "Specified database is invalid");

    std::unique_ptr<Catalog> catalog(new Catalog);
    Sqlite& storage = catalog->Storage();
    file.CopyTo(storage);
    State& state = *catalog->m_state;
    std::apply([&](auto&... shelf) { (LoadShelf(storage, shelf), ...); }, state.shelves);
    for (const Row& row : storage.Run("SELECT object, part, value FROM catalog_counters"))
        state.counters[{row[0].ToInteger(), static_cast<ColumnId>(row[1].ToInteger())}] = row[2].ToInteger();
    catalog->Start();
    return catalog;
}

std::unique_ptr<Catalog> Catalog::Clone() const {
    std::unique_ptr<Catalog> clone(new Catalog);
    m_state->storage->CopyTo(clone->Storage());
    clone->m_state->shelves = m_state->shelves;
    clone->m_state->counters = m_state->counters;
    clone->m_state->unsavedCounters = m_state->unsavedCounters;
    clone->Start();
    return clone;
}

void Catalog::SaveAs(const std::string& path) const {
    Sqlite file(path, true);
    m_state->storage->CopyTo(file);
}

} // namespace StandIn::Sql
