#include "library/Codes.h"

namespace lw::codes {

QVariant storedCode(const QString &typed)
{
    const QString code = typed.trimmed();
    return code.isEmpty() ? QVariant() : QVariant(code);
}

} // namespace lw::codes
