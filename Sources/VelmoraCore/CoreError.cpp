/*
 * Fills the core's exception, keeping UTF-8 bytes for what() to point into.
 */
#include "CoreError.h"

namespace velmora {

CoreError::CoreError(QString domain, int code, QString description)
    : m_domain(std::move(domain)), m_code(code), m_description(std::move(description)),
      m_utf8(m_description.toUtf8())
{
}

} // namespace velmora
