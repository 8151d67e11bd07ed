#include "StandIn/Client/Client.h"

#include "StandIn/Host/Host.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <strings.h>

namespace StandIn {
namespace {

const Reply kNoRow{100, "Row not found"};
const Reply kTruncated{101, "Value truncated"};
const Reply kInvalidStatement{-130, "Invalid statement"};
const Reply kConversionFailed{-157, "Cannot convert the value to the host variable's type"};
const Reply kCursorOpen{-172, "Cursor already open"};
const Reply kCursorNotOpen{-180, "Cursor not open"};
const Reply kNoIndicator{-181, "No indicator variable provided for NULL result"};
const Reply kTooFewVariables{-182, "Not enough fields allocated in SQLDA"};
const Reply kSeveralRows{-185, "SELECT returns more than one row"};

Reply Deliver(const std::optional<std::string>& value, const SQLVAR& variable) {
    if (variable.sqlind != nullptr)
        *variable.sqlind = value ? 0 : -1;
    if (!value)
        return variable.sqlind != nullptr ? Reply{} : kNoIndicator;
    if (variable.sqltype == DT_STRING) {
        auto* buffer = static_cast<char*>(variable.sqldata);
        buffer[value->copy(buffer, variable.sqllen - 1U)] = '\0';
        return value->size() < variable.sqllen ? Reply{} : kTruncated;
    }
    const char* end = value->data() + value->size();
    const auto parsed = std::from_chars(value->data(), end, *static_cast<std::int32_t*>(variable.sqldata));
    return parsed.ec == std::errc() && parsed.ptr == end ? Reply{} : kConversionFailed;
}

Reply Deliver(const TextRow& row, const SQLDA& output) {
    if (std::ssize(row) > output.sqld)
        return kTooFewVariables;
    Reply worst;
    for (std::size_t column = 0; column < row.size() && worst.code >= 0; ++column) {
        if (Reply reply = Deliver(row[column], output.sqlvar[column]); reply.code != 0)
            worst = reply;
    }
    return worst;
}

// Where the word, or the quoted text with its doubled quotes, that starts at `at` ends.
std::size_t EndOfToken(const std::string& text, std::size_t at) {
    const char quote = text[at];
    if (quote != '\'' && quote != '"')
        return std::min(text.find_first_of(" \t\n;", at), text.size());
    while (at < text.size() && text[at] == quote)
        at = std::min(text.find(quote, at + 1), text.size() - 1) + 1;
    return at;
}

} // namespace

Client::Client(Server server) : SQLCA{}, m_server(std::move(server)) {}

Reply Client::Ask(const Call& call) {
    if (const auto code = intercept ? intercept(call) : std::nullopt)
        return {*code, "Scripted answer " + std::to_string(*code)};
    return m_server(call);
}

void Client::Finish(const Call& call, const Reply& reply) {
    sqlcode = reply.code;
    m_message = reply.message;
    if (onCall)
        onCall({Host::Current().CurrentStep(), call.kind, call.Executes(), std::string(call.text), sqlcode, m_message});
}

void Client::Send(const Call& call, SQLDA* output) {
    Reply reply = Ask(call);
    if (output != nullptr && reply.code == 0)
        reply = reply.rows.empty() ? kNoRow : reply.rows.size() > 1 ? kSeveralRows : Deliver(reply.rows[0], *output);
    Finish(call, reply);
}

void Client::Prepare(const char* text, std::int16_t& statement) {
    Send({CallKind::Prepare, text});
    if (sqlcode >= 0)
        m_statements[statement = ++m_lastStatement] = text;
}

void Client::Open(const char* cursor, std::int16_t statement, TextRow inputs) {
    const auto prepared = m_statements.find(statement);
    if (prepared == m_statements.end() || m_cursors.contains(cursor))
        return Finish({CallKind::Open}, m_cursors.contains(cursor) ? kCursorOpen : kInvalidStatement);
    const Call call{CallKind::Open, prepared->second, std::move(inputs)};
    Reply reply = Ask(call);
    if (reply.code == kNoRow.code) // told by the first fetch
        reply = {};
    if (reply.code >= 0)
        m_cursors[cursor] = {statement, {reply.rows.begin(), reply.rows.end()}};
    Finish(call, reply);
}

void Client::Fetch(const char* cursor, SQLDA* output) {
    const Call call{CallKind::Fetch};
    const auto open = m_cursors.find(cursor);
    Reply reply = open == m_cursors.end() ? kCursorNotOpen : Ask(call);
    if (reply.code == 0 && open->second.rows.empty()) {
        reply = kNoRow;
    } else if (reply.code == 0) {
        reply = Deliver(open->second.rows.front(), *output);
        open->second.rows.pop_front();
    }
    Finish(call, reply);
}

void Client::Close(const char* cursor) {
    const Call call{CallKind::Close};
    Finish(call, m_cursors.erase(cursor) != 0 ? Ask(call) : kCursorNotOpen);
}

void Client::Drop(std::int16_t statement) {
    const Call call{CallKind::Drop};
    std::erase_if(m_cursors, [&](const auto& cursor) { return cursor.second.statement == statement; });
    Finish(call, m_statements.erase(statement) != 0 ? Ask(call) : kInvalidStatement);
}

Client::Server ScriptedServer(std::string owner) {
    return [owner = std::move(owner)](const Call& call) {
        Reply reply;
        if (call.Executes() && call.text.size() > 6 && strncasecmp(call.text.data(), "select", 6) == 0)
            reply.rows = {{call.text.find("ZvTableOwner") != call.text.npos ? owner : "0"}};
        return reply;
    };
}

std::string MaskPasswords(std::string text) {
    constexpr const char* kLead = "identified by";
    for (std::size_t at = 0; const char* found = strcasestr(text.c_str() + at, kLead);) {
        at = text.find_first_not_of(" \t\n", static_cast<std::size_t>(found - text.c_str()) + std::strlen(kLead));
        if (at == text.npos)
            break;
        text.replace(at, EndOfToken(text, at) - at, "'***'");
    }
    return text;
}

} // namespace StandIn
