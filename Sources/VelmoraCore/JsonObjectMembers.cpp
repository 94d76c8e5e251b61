/*
 * Scans the members from the back, so the first key match is the last duplicate.
 */
#include "JsonObjectMembers.h"

namespace velmora::JsonObjectMembers {

std::optional<bool> lastBool(const QList<Member> &members, QByteArrayView key)
{
    for (auto member = members.crbegin(); member != members.crend(); ++member) {
        if (member->key != key)
            continue;
        if (member->value == "true")
            return true;
        if (member->value == "false")
            return false;
        // Earlier duplicates are not consulted: true followed by 1 gives none.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace velmora::JsonObjectMembers
