// What a Catalog holds; shared by the files that implement it.
#pragma once

#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "StandIn/Server/Catalog/Catalog.h"

namespace StandIn::Sql {

// The objects of one kind.
template <class T>
struct Shelf {
    using Ptr = std::shared_ptr<const T>;

    Ptr Get(ObjectId id) const {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }

    // A null object removes the one with that id.
    void Set(ObjectId id, const Ptr& object) {
        if (const Ptr old = Get(id))
            byName[old->name].erase(id);
        if (object) {
            byId[id] = object;
            byName[object->name].insert(id);
        } else {
            byId.erase(id);
        }
    }

    std::map<ObjectId, Ptr> byId;
    NameMap<std::set<ObjectId>> byName;
};

using Shelves = std::tuple<Shelf<User>, Shelf<Table>, Shelf<Routine>, Shelf<Event>, Shelf<Sequence>>;

// Each kind's table in the file.
template <class T>
constexpr const char* kShelfName = nullptr;
template <>
inline constexpr const char* kShelfName<User> = "catalog_users";
template <>
inline constexpr const char* kShelfName<Table> = "catalog_tables";
template <>
inline constexpr const char* kShelfName<Routine> = "catalog_routines";
template <>
inline constexpr const char* kShelfName<Event> = "catalog_events";
template <>
inline constexpr const char* kShelfName<Sequence> = "catalog_sequences";

// A sequence's value or a column's identity. They stand outside transactions.
using CounterKey = std::pair<ObjectId, ColumnId>;
constexpr CounterKey kLastIdCounter{0, 0};

// A physical table cannot be dropped while a query runs, so those of local temporary tables are used again instead.
struct TemporaryTables {
    struct Entry {
        TablePtr table;
        std::uint64_t created = 0; // the generation
    };
    std::map<ObjectId, Entry> live;
    std::multimap<int, ObjectId> spareStorage; // by capacity
    std::map<CounterKey, std::int64_t> identities;
};

// A point that the transaction can go back to.
struct Mark {
    std::optional<std::string> savepoint; // none for Atomically's own
    std::uint64_t serial = 0;
    std::size_t undoSize = 0;
    std::uint64_t generation = 0;
    std::int64_t changes = 0;
};

// A value of a CHECK ON COMMIT key that had no parent when it was last looked at.
struct DeferredKey {
    ObjectId child = 0;
    std::string key;
    Row value;
};

struct Catalog::State {
    template <class T>
    Shelf<T>& ShelfOf() {
        return std::get<Shelf<T>>(shelves);
    }

    TablePtr TableWithId(ObjectId id);
    void SetCounter(CounterKey key, std::int64_t value);

    void Begin();
    void End();
    void CheckDeferredKeys();
    std::size_t PushMark(std::optional<std::string> savepoint);
    void ReleaseMark(std::size_t depth);
    bool ChangedSince(const Mark& mark) const;
    void RollBackTo(std::size_t depth);
    void RollBackAsAsked(std::size_t depth);
    std::size_t FindSavepoint(std::string_view name) const;

    std::unique_ptr<Sqlite> storage = std::make_unique<Sqlite>();
    Shelves shelves;
    std::uint64_t generation = 1;
    std::map<CounterKey, std::int64_t> counters;
    std::set<CounterKey> unsavedCounters;
    std::shared_ptr<TemporaryTables> temporaries = std::make_shared<TemporaryTables>();

    // Of the open transaction:
    std::vector<Mark> marks; // the first is its beginning
    std::uint64_t lastSerial = 0;
    std::vector<std::function<void()>> undo; // for the shelves
    std::vector<DeferredKey> deferredKeys;
    std::set<ObjectId> writtenTemporaries;
};

} // namespace StandIn::Sql
