/*
 * Turns a JSON object into a tree of element handles in one recursive pass. parse() makes one node
 * per object, parseValue() picks the type of each member, and parseArray() calls back into parse()
 * for nested objects. Lookups then read the finished hashes and touch no JSON.
 */
#include "JsonAccessibilityElement.h"

#include <QHash>
#include <QJsonArray>
#include <cmath>

namespace velmora::JsonAccessibilityElement {

namespace {

class JsonNode final : public AccessibilityElement::Node {
public:
    QHash<QString, AccessibilityValue> attributes;
};

AccessibilityElement parse(const QJsonObject &object, int depth);

AccessibilityValue parseArray(const QJsonArray &array, int depth)
{
    // Children get depth + 1, so an array in an element at depth 63 still yields elements at depth
    // 64, while an array in one at depth 64 reads as absent, even an empty one.
    if (depth >= maxDepth)
        return {};
    QList<AccessibilityElement> elements;
    elements.reserve(array.size());
    for (const QJsonValue &item : array) {
        // One item that is not an object turns the whole array into Other, and the elements parsed
        // so far are dropped. An empty array gives an empty list, not an absent value.
        if (!item.isObject())
            return AccessibilityValue::other();
        elements.append(parse(item.toObject(), depth + 1));
    }
    return AccessibilityValue::elements(std::move(elements));
}

AccessibilityValue parseValue(const QJsonValue &value, int depth)
{
    switch (value.type()) {
    case QJsonValue::String:
        return AccessibilityValue::text(value.toString());
    case QJsonValue::Bool:
        return AccessibilityValue::boolean(value.toBool());
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // JSON keeps every number as a double; whole numbers in the exact range are integers.
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) <= 9007199254740992.0)
            return AccessibilityValue::integer(qint64(number));
        // 3.0 has become the integer 3 above; 0.5 and 1e300 arrive here.
        return AccessibilityValue::real(number);
    }
    case QJsonValue::Array:
        return parseArray(value.toArray(), depth);
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return {};
    case QJsonValue::Object:
        // An object directly under a key is not read as an element; elements come from arrays.
        break;
    }
    return AccessibilityValue::other();
}

AccessibilityElement parse(const QJsonObject &object, int depth)
{
    auto node = std::make_shared<JsonNode>();
    node->attributes.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it)
        node->attributes.insert(it.key(), parseValue(it.value(), depth));
    return AccessibilityElement(std::move(node));
}

} // namespace

AccessibilityElement fromJson(const QJsonObject &object)
{
    return parse(object, 0);
}

AccessibilityValue attribute(const AccessibilityElement &element, const QString &name)
{
    // The cast gives null both for a null handle and for a node of another implementation, so
    // either reads as absent.
    const auto *node = dynamic_cast<const JsonNode *>(element.node());
    return node ? node->attributes.value(name) : AccessibilityValue();
}

} // namespace velmora::JsonAccessibilityElement
