#include "Util/Trace.h"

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

Trace::Trace(const Where& where)
    : m_where(where), m_name(QualifiedName(where.Function())), m_context{m_where.Module(), where.Line(), m_name.data(),
                                                                         where.Function()},
      m_scope(m_context) {}

} // namespace Util
