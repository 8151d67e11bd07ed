/*
 * Turns an XML document held in a string into rows, one for each element at the given path, with
 * one value for each attribute asked for. ElementsAt walks the text once from front to back, and
 * the helpers it calls cut what they have read off the front of the same string_view, so the order
 * of calls follows the order of the text. Malformed input throws, so no partial rows come back.
 */
#include "StandIn/Server/Execution/OpenXml.h"

#include "StandIn/Server/Error.h"

#include <algorithm>
#include <map>
#include <span>

namespace StandIn::Sql {
namespace {

constexpr Code kMalformedXml{-888, "22X02"};
constexpr std::string_view kBlanks = " \t\r\n";

using Attributes = std::map<std::string, std::string>;

[[noreturn]] void Malformed() {
    throw Error(kMalformedXml, "XML parser error");
}

// Leading blanks are dropped even when the prefix does not match, so another prefix can be tried
// at once. An empty prefix matches any text and so just skips blanks.
bool Skip(std::string_view& text, std::string_view prefix) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The stop character stays in front for the caller to look at or remove. Text that runs out first
// counts as malformed, which is how a document cut short ends the loops.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::size_t length = text.find_first_of(stops);
    if (length == std::string_view::npos)
        Malformed();
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(length);
    return taken;
}

std::string TakeName(std::string_view& text) {
    const std::string_view name = TakeUntil(text, " \t\r\n=/<>\"'");
    if (name.empty())
        Malformed();
    return std::string(name);
}

std::string Unescape(std::string_view text) {
    static const std::map<std::string_view, char> entities{
        {"&amp", '&'}, {"&lt", '<'}, {"&gt", '>'}, {"&quot", '"'}, {"&apos", '\''}, {"&#10", '\n'}, {"&#13", '\r'}};
    std::string plain;
    for (; !text.empty(); text.remove_prefix(1)) {
        if (text.front() != '&') {
            plain += text.front();
            continue;
        }
        // The semicolon is left in front and removed by the loop's own step, which is why the keys
        // of the table lack it.
        const auto entity = entities.find(TakeUntil(text, ";"));
        if (entity == entities.end())
            Malformed();
        plain += entity->second;
    }
    return plain;
}

// Reads up to the end of the tag, and leaves that.
Attributes TakeAttributes(std::string_view& text) {
    Attributes attributes;
    while (Skip(text, "") && !text.starts_with('>') && !text.starts_with("/>")) {
        const std::string name = TakeName(text);
        if (!Skip(text, "="))
            Malformed();
        const std::string_view quote = Skip(text, "'") ? "'" : "\"";
        if (quote != "'" && !Skip(text, quote))
            Malformed();
        // The @ makes the key equal to the column path that OpenXml looks up. A repeated attribute
        // replaces the earlier one.
        attributes["@" + name] = Unescape(TakeUntil(text, quote));
        text.remove_prefix(1);
    }
    return attributes;
}

// The path serves as the stack of open elements. For a list holding one item it goes from empty to
// "/list", "/list/item", "/list" and back to empty.
std::vector<Attributes> ElementsAt(std::string_view text, const std::string& wanted) {
    std::vector<Attributes> elements;
    std::string path;
    while (!path.empty() || text.find_first_not_of(kBlanks) != std::string_view::npos) {
        if (!path.empty())
            TakeUntil(text, "<");
        bool closes = false;
        if (Skip(text, "<?") || Skip(text, "<!")) {
            TakeUntil(text, ">");
        } else if (Skip(text, "</")) {
            closes = true;
            // The slash forces a match of the whole last step, so closing "item" does not fit
            // "/list/myitem". With nothing open the path is empty and this fails too.
            if (!path.ends_with("/" + TakeName(text)))
                Malformed();
        } else if (Skip(text, "<")) {
            path += "/" + TakeName(text);
            Attributes attributes = TakeAttributes(text);
            if (path == wanted)
                elements.push_back(std::move(attributes));
            closes = Skip(text, "/");
        } else {
            Malformed();
        }
        if (!Skip(text, ">"))
            Malformed();
        if (closes)
            path.erase(path.rfind('/'));
    }
    return elements;
}

} // namespace

std::vector<Row> OpenXml(const std::vector<ArgumentValue>& arguments) {
    // The checked access proves that two arguments exist, which subspan(2) and arguments[0] below
    // rely on.
    const std::string path = arguments.at(1).value.ToText();
    const auto columns = std::span(arguments).subspan(2);
    const auto isAttribute = [](const ArgumentValue& column) { return column.value.ToText().starts_with('@'); };
    if (!path.starts_with('/') || path.find("//") != std::string::npos ||
        path.find_first_of("*[@") != std::string::npos || !std::ranges::all_of(columns, isAttribute))
        throw Error(kNotImplemented, "OPENXML reads only the attributes of elements at a plain path");

    std::vector<Row> rows;
    for (const Attributes& element : ElementsAt(arguments[0].value.ToText(), path)) {
        Row& row = rows.emplace_back();
        for (const ArgumentValue& column : columns) {
            const auto found = element.find(column.value.ToText());
            row.push_back(found == element.end() ? Value() : Value::Text(found->second));
        }
    }
    return rows;
}

} // namespace StandIn::Sql
