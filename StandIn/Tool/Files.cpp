// Making, reading and replacing company files.
#include "StandIn/Company/CompanyFile.h"
#include "StandIn/Tool/Commands.h"

#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace StandIn::Tool {
namespace {

namespace fs = std::filesystem;

// A complete copy of a database, on disk beside `file` until it is renamed or this object goes.
class Copy {
public:
    Copy(const fs::path& file, const Sql::Database& database)
        : path(file.string() + "." + std::to_string(getpid()) + ".tmp") {
        if (!Write(database)) {
            Remove();
            throw std::runtime_error("cannot be written");
        }
    }
    ~Copy() { Remove(); }

    const fs::path path;

private:
    bool Write(const Sql::Database& database) const {
        try {
            database.SaveAs(path);
        } catch (const Sql::Error&) {
            return false;
        }
        const int descriptor = open(path.c_str(), O_RDONLY);
        const bool synced = fsync(descriptor) == 0;
        close(descriptor);
        return synced;
    }

    void Remove() const {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

} // namespace

Sql::Database Load(const fs::path& file) {
    if (!fs::exists(file))
        throw std::runtime_error("no such file");
    try {
        return Sql::Database::Open(file);
    } catch (const Sql::Error&) {
        throw std::runtime_error("not a company file");
    }
}

void Replace(const fs::path& file, const Sql::Database& database) {
    const fs::path target = fs::canonical(file);
    if (access(target.c_str(), W_OK) != 0) // a rename would not mind
        throw std::runtime_error("is read-only");
    const Copy copy(target, database);
    fs::permissions(copy.path, fs::status(target).permissions());
    fs::rename(copy.path, target);
}

int New(const fs::path& file) {
    if (fs::exists(fs::symlink_status(file)))
        throw std::runtime_error("exists already");
    const Copy copy(file, NewCompany());
    fs::copy_file(copy.path, file); // unlike a rename, refuses a file that has appeared meanwhile
    std::cout << "Created " << file.string() << " at schema version 0.0\n";
    return 0;
}

} // namespace StandIn::Tool
