/*
 * Joins embedded SQL fragments into one statement and quotes names and values that are put into
 * SQL at run time. Identifier leaves a name bare only if its characters are plain and it is not in
 * the reserved word list; otherwise it goes through QuotedIdentifier. Identifiers and literals
 * share one quoting routine and differ in the quote character and in which characters are doubled.
 */
#include "SqlText.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Sql {
namespace {

// Words are found by searching for them with a blank on both sides, so each entry must be lower
// case, with one blank before and after it, including the first and the last.
constexpr std::string_view kReservedWords =
    " add all alter and any array as asc attach backup begin between bigint binary bit bottom break by call"
    " capability cascade case cast char char_convert character check checkpoint close comment commit compressed"
    " conflict connect constraint contains continue convert create cross cube current current_timestamp current_user"
    " cursor date datetimeoffset dbspace deallocate dec decimal declare default delete deleting desc detach distinct"
    " do double drop dynamic else elseif encrypted end endif escape except exception exec execute executing"
    " executing_user existing exists externlogin fetch first float for force foreign forward from full goto grant"
    " group having holdlock identified if in index inner inout insensitive insert inserting install instead int"
    " integer integrated intersect into invoking invoking_user is isolation join json kerberos key lateral left like"
    " lock login long match membership merge message mode modify natural nchar new no noholdlock not notify null"
    " numeric nvarchar of off on open openstring openxml option options or order others out outer over passthrough"
    " pivot precision prepare primary print privileges proc procedure procedure_owner publication raiserror readtext"
    " real reference references refresh release remote remove rename reorganize resource restore restrict return"
    " revoke right rollback rollup row rowtype save savepoint scroll select sensitive session session_user set"
    " setuser share smallint some spatial sqlcode sqlstate start stop subtrans subtransaction synchronize table"
    " temporary then time timestamp tinyint to top tran treat trigger truncate tsequal unbounded union unique"
    " uniqueidentifier unknown unnest unpivot unsigned update updating user using validate values varbinary varbit"
    " varchar variable varray varying view wait waitfor when where while window with within work writetext xml ";

// Lower-cases the name while checking it, so "Order" becomes " order " and is found in the list,
// while "order2" is not found and stays plain. Blanks, punctuation and non-ASCII letters make the
// name need quotes.
bool IsPlainIdentifier(std::string_view name) {
    std::string word = " ";
    for (const char c : name) {
        const bool upper = c >= 'A' && c <= 'Z';
        const bool digit = c >= '0' && c <= '9';
        // word starts with one blank, so a size above 1 means a character came before: "a1" is
        // plain, "1a" is not.
        if (!(upper || (c >= 'a' && c <= 'z') || c == '_' || (digit && word.size() > 1)))
            return false;
        word += upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // An empty name searches for two blanks in a row, which the list does not contain, so it
    // counts as plain and stays empty.
    return kReservedWords.find(word + ' ') == std::string_view::npos;
}

Util::TString Quoted(std::string_view text, char quote, std::string_view doubled) {
    Util::TString result;
    result.Append(&quote, 1);
    for (const char& c : text) {
        result.Append(&c, 1);
        if (doubled.find(c) != std::string_view::npos)
            result.Append(&c, 1);
    }
    result.Append(&quote, 1);
    return result;
}

} // namespace

// Adds to what the text already holds, so a caller that reuses a buffer has to clear it first.
void Text::AppendTo(Util::TString& text) const {
    for (const char* fragment : fragments)
        text += fragment;
}

Util::TString Text::Join() const {
    Util::TString text;
    AppendTo(text);
    return text;
}

Util::TString Identifier(const char* name) {
    return IsPlainIdentifier(name) ? Util::TString(name) : QuotedIdentifier(name);
}

Util::TString QuotedIdentifier(const char* name) {
    return Quoted(name, '"', "\"");
}

// The value O'Neil becomes 'O''Neil'. Backslashes are doubled too, so that the server does not
// read one as the start of an escape sequence.
Util::TString Literal(const char* value) {
    return Quoted(value, '\'', "'\\");
}

} // namespace Sql
