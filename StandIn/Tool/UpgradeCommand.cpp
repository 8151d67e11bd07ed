// zvhost upgrade: plays the product opening an old company file.
#include "StandIn/Company/CompanyFile.h"
#include "StandIn/Host/Host.h"
#include "StandIn/Tool/Commands.h"
#include "upgradeengine.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <unistd.h>
#include <utility>

namespace StandIn::Tool {
namespace {

constexpr unsigned long kProductVersion = 3400;
constexpr SchemaVersion kProductSchema = MakeSchemaVersion(146, 25);

std::string Json(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '\n') {
            json += "\\n";
        } else if (c == '"' || c == '\\') {
            json += {'\\', c};
        } else if (static_cast<unsigned char>(c) < ' ') {
            json += "\\u00";
            json += {"01"[c >> 4], "0123456789abcdef"[c & 15]};
        } else {
            json += c;
        }
    }
    return json + '"';
}

// Not open when no path is given.
std::ofstream OpenOutput(const std::filesystem::path& path, const std::filesystem::path& companyFile) {
    std::ofstream stream;
    if (path.empty())
        return stream;
    if (std::filesystem::exists(path) && std::filesystem::equivalent(path, companyFile))
        throw std::runtime_error("cannot also take the log or the trace");
    stream.open(path);
    if (!stream)
        throw std::runtime_error("cannot write " + path.string());
    return stream;
}

class ProgressBar {
public:
    void Show(const ProgressDialog& dialog) {
        const std::uint64_t percent = std::min<std::uint64_t>(100, 100 * dialog.ticks / dialog.total);
        if (!m_terminal || std::exchange(m_percent, percent) == percent)
            return;
        std::cerr << "\r[" << std::string(percent / 2, '#') << std::string(50 - percent / 2, ' ') << "] " << percent
                  << '%';
    }

    void Erase() const {
        if (m_terminal)
            std::cerr << "\r\033[K";
    }

private:
    bool m_terminal = isatty(STDERR_FILENO) != 0;
    std::optional<std::uint64_t> m_percent;
};

// What the closing summary, or the account of a failure, is made from.
struct Tally {
    int steps = 0;
    int statements = 0;
    std::string step;
    std::optional<CallRecord> lastCall; // of that step, rollbacks and other tidying apart
};

void ExplainFailure(const Util::Status& status, const Tally& tally, bool schemaDone) {
    constexpr std::size_t kLongest = 600;
    std::cerr << "Upgrade failed";
    if (!schemaDone && tally.steps > 0)
        std::cerr << " in step " << tally.steps << ", " << tally.step;
    std::cerr << ": " << status.GetText() << " (status " << status.GetStatusCode() << ")\n";
    if (!schemaDone && tally.lastCall && tally.lastCall->code != 0) {
        const CallRecord& call = *tally.lastCall;
        std::string text = call.kind == CallKind::Commit ? "COMMIT" : MaskPasswords(call.text);
        text.erase(0, text.find_first_not_of('\n'));
        std::cerr << "  statement: " << (text.size() > kLongest ? text.substr(0, kLongest) + " ..." : text) << '\n'
                  << "  SQLCODE " << call.code << ": " << call.message << '\n';
    }
    std::cerr << "The file is unchanged.\n";
}

} // namespace

int Upgrade(const std::filesystem::path& file, const std::filesystem::path& logPath,
            const std::filesystem::path& tracePath) {
    const auto started = std::chrono::steady_clock::now();
    Sql::Database database = Load(file); // a copy in memory
    CompanyFile company(database);
    if (company.schemaVersion > kProductSchema)
        throw std::runtime_error("schema version " + VersionText(company.schemaVersion) +
                                 " is newer than this program");
    std::ofstream log = OpenOutput(logPath, file);
    std::ofstream trace = OpenOutput(tracePath, file);

    Tally tally;
    ProgressBar bar;
    Host host;
    host.onProgress = [&](const ProgressDialog& dialog) { bar.Show(dialog); };
    host.onLog = [&](const LogLine& line) { log << line.text << '\n'; };
    host.onStep = [&](const char* step) { tally = {tally.steps + 1, tally.statements, step, std::nullopt}; };
    company.client.onCall = [&](const CallRecord& call) {
        const bool tidies =
            call.kind == CallKind::Rollback || call.kind == CallKind::Close || call.kind == CallKind::Drop;
        if (!tidies)
            tally.lastCall = call;
        if (!call.executes)
            return;
        ++tally.statements;
        if (trace.is_open())
            trace << "{\"step\": " << Json(call.step) << ", \"sql\": " << Json(MaskPasswords(call.text))
                  << ", \"code\": " << call.code << "}\n";
    };

    const std::unique_ptr<IUpgradeEngine> engine(CreateUpgradeEngine());
    if (!engine)
        throw std::bad_alloc();
    UpdateInfoTag info{};
    const Util::Status status = engine->Upgrade(&company, kProductVersion, &info, nullptr);
    bar.Erase();
    if (status.Failed()) {
        ExplainFailure(status, tally, std::ranges::count(host.calls, "AfterSchemaVersionsWritten") != 0);
        return 1;
    }
    if ((log.is_open() && !log.flush()) || (trace.is_open() && !trace.flush()))
        throw std::runtime_error("left unchanged, since the log or the trace could not be written");

    Replace(file, database);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::cout << "Upgraded " << file.string() << " from " << VersionText(company.schemaVersion) << " to "
              << VersionText(CompanyFile(database).schemaVersion) << ": " << tally.steps << " steps, "
              << tally.statements << " statements, " << std::fixed << std::setprecision(1) << elapsed.count() << " s\n";
    return 0;
}

} // namespace StandIn::Tool
