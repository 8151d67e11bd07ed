#include "Util/Trace.h"

#include <string_view>

namespace Util {
namespace {

std::array<char, 128> QualifiedName(const char* signature) {
    std::string_view name(signature);
    name = name.substr(0, name.find('('));
    name.remove_prefix(name.rfind(' ') + 1);
    std::array<char, 128> result{};
    name.copy(result.data(), result.size() - 1);
    return result;
}

} // namespace

Trace::Trace(std::source_location where)
    : m_name(QualifiedName(where.function_name())), m_context{where.file_name(), static_cast<int>(where.line()),
                                                              m_name.data(), where.function_name()},
      m_scope(m_context) {}

} // namespace Util
