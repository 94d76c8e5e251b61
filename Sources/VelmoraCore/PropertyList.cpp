/*
 * Turns property lists in binary, XML or old-style text form into QVariant trees and renders such
 * trees as readable text. Parsing picks the format from the leading bytes; binary and XML input
 * passes a check of its own before libplist builds a node tree, which is then converted
 * recursively and freed, while old-style text goes to a separate parser. File reading wraps the
 * same parser, and the string-entry reader builds on that, turning failures into an empty
 * optional.
 */
#include "PropertyList.h"

#include "BinaryPropertyListCheck.h"
#include "OldStylePropertyList.h"
#include "PropertyListError.h"
#include "RegularFileReader.h"
#include "XmlPropertyListCheck.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>
#include <plist/plist.h>

namespace velmora {

namespace {

[[noreturn]] void malformed(const QString &what)
{
    throw propertyListError(PropertyListErrorCode::Malformed, what);
}

// Property list dates count seconds from this moment, the start of 2001 in UTC, not from 1970.
QDateTime referenceDate()
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

// `keepRootKey`, when set, decides which entries of the root dictionary are converted.
QVariant toVariant(plist_t node, int depth, const PropertyList::RootKeyFilter &keepRootKey = {})
{
    // The root has depth 0 and each array or dictionary adds one, so this bounds the recursion:
    // nodes down to maxNestingDepth + 1 are converted and the next level throws.
    if (depth > PropertyList::maxNestingDepth + 1)
        throw propertyListTooDeepError();
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return bool(value);
    }
    case PLIST_UINT:
    case PLIST_UID: {
        // libplist 2.2 keeps every integer in 64 unsigned bits and does not say whether it was
        // negative; negative values are far more common than ones above the signed range.
        uint64_t value = 0;
        if (plist_get_node_type(node) == PLIST_UID)
            plist_get_uid_val(node, &value);
        else
            plist_get_uint_val(node, &value);
        // The cast reinterprets the 64 bits: a stored 18446744073709551615 comes out as -1, and so
        // does a value above the signed range turn negative.
        return qint64(value);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING:
    case PLIST_KEY: {
        uint64_t length = 0;
        const char *text = plist_get_string_ptr(node, &length);
        return text ? QString::fromUtf8(text, qsizetype(length)) : QString();
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char *bytes = plist_get_data_ptr(node, &length);
        return bytes ? QByteArray(bytes, qsizetype(length)) : QByteArray();
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // Fractions of a millisecond are cut off: 1500 microseconds add 1 ms.
        return referenceDate().addSecs(seconds).addMSecs(microseconds / 1000);
    }
    case PLIST_ARRAY: {
        QVariantList array;
        const uint32_t count = plist_array_get_size(node);
        array.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            array.append(toVariant(plist_array_get_item(node, i), depth + 1));
        return array;
    }
    case PLIST_DICT: {
        QVariantMap dictionary;
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        while (iterator) {
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iterator, &key, &value);
            // A null key marks the end of the dictionary.
            if (!key)
                break;
            // The filter applies to the root dictionary only; below it each key is kept. A
            // rejected entry's value is not converted at all.
            const bool wanted = depth > 0 || !keepRootKey || keepRootKey(QByteArrayView(key));
            // The key is a copy owned by this loop, so the filter and the name conversion must
            // both be done with it before it is freed.
            const QString name = wanted ? QString::fromUtf8(key) : QString();
            std::free(key);
            if (value && wanted)
                dictionary.insert(name, toVariant(value, depth + 1));
        }
        std::free(iterator);
        return dictionary;
    }
    // A node kind without a case becomes an invalid QVariant instead of an error.
    default:
        return {};
    }
}

// Lets a unique_ptr own the libplist tree, so it is freed also when the conversion throws.
struct PlistDeleter {
    void operator()(void *node) const { plist_free(plist_t(node)); }
};

QVariant parseWithLibplist(QByteArrayView data, const PropertyList::RootKeyFilter &keepRootKey)
{
    plist_t root = nullptr;
    plist_from_memory(data.data(), uint32_t(data.size()), &root);
    // Failure is recognised by `root` staying null; the call's return value is not consulted.
    if (!root)
        malformed(QStringLiteral("The data is not a valid property list."));
    std::unique_ptr<void, PlistDeleter> owner(root);
    return toVariant(root, 0, keepRootKey);
}

// Leading white space is skipped, then the character after '<' decides: "<?xml" and "<plist" count
// as XML, while "<0fa3>" and the empty data value "<>" do not.
bool looksLikeXml(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    if (start + 1 >= text.size() || text[start] != u'<')
        return false;
    // An old-style data value also opens with '<', followed by hex digits or blanks.
    const QChar next = text[start + 1];
    return !(next.isSpace() || next == u'>' || QStringLiteral("0123456789abcdefABCDEF").contains(next));
}

QString quotedIfNeeded(const QString &text)
{
    static const QString plain = QStringLiteral("_$/:.-");
    bool needsQuotes = text.isEmpty();
    for (QChar c : text) {
        // Only ASCII letters and digits and the listed punctuation go bare: com.example.app stays
        // as it is, while "My App" is quoted for its blank. Empty text is quoted too, as it would
        // otherwise vanish from the output.
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && !plain.contains(c))
            needsQuotes = true;
    }
    if (!needsQuotes)
        return text;
    QString escaped = text;
    // Backslashes must be doubled first; done later, the ones added for quotes and line breaks
    // would be doubled as well.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")).replace(u'\n', QStringLiteral("\\n"));
    return u'"' + escaped + u'"';
}

// `indent` counts levels of four blanks and covers only the lines after the first, since the
// caller has already placed the opening one. A dictionary with a = 1 at level 0 gives "{", then "
// a = 1;", then "}" on separate lines.
QString describe(const QVariant &value, int indent, bool nested)
{
    const QString pad(indent * 4, u' ');
    const QString innerPad((indent + 1) * 4, u' ');
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
        // The C locale keeps the decimal point the same whatever the user's language.
        return QLocale::c().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QString:
        return nested ? quotedIfNeeded(value.toString()) : value.toString();
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // The two bytes 0A FF give "{length = 2, bytes = 0x0aff}".
        return QStringLiteral("{length = %1, bytes = 0x%2}").arg(bytes.size()).arg(QString::fromLatin1(bytes.toHex()));
    }
    case QMetaType::QDateTime:
        // The offset in the format is fixed text, so the time has to be converted to UTC first.
        return value.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
    case QMetaType::QVariantList: {
        const QVariantList array = value.toList();
        if (array.isEmpty())
            return QStringLiteral("()");
        QStringList items;
        for (const QVariant &item : array)
            items.append(innerPad + describe(item, indent + 1, true));
        return QStringLiteral("(\n") + items.join(QStringLiteral(",\n")) + u'\n' + pad + u')';
    }
    case QMetaType::QVariantMap: {
        const QVariantMap dictionary = value.toMap();
        if (dictionary.isEmpty())
            return QStringLiteral("{\n") + pad + u'}';
        QString result = QStringLiteral("{\n");
        // QVariantMap iterates in key order, so equal dictionaries give equal text. Each entry
        // ends with a semicolon, whereas array items have commas only between them.
        for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
            result += innerPad + quotedIfNeeded(it.key()) + QStringLiteral(" = ") + describe(it.value(), indent + 1, true) + QStringLiteral(";\n");
        return result + pad + u'}';
    }
    default:
        return value.toString();  // integers and anything else Qt can render
    }
}

} // namespace

QVariant PropertyList::parse(const QByteArray &data, const RootKeyFilter &keepRootKey)
{
    if (data.size() > maxInputBytes)
        throw propertyListError(PropertyListErrorCode::TooLarge, QStringLiteral("The property list is too large."));
    if (data.isEmpty())
        malformed(QStringLiteral("The property list is empty."));
    if (data.startsWith("bplist")) {
        // Runs ahead of libplist, so input it refuses by throwing is never handed over.
        checkBinaryPropertyList(data);
        return parseWithLibplist(data, keepRootKey);
    }
    const QString text = OldStylePropertyList::decodeText(data);
    if (looksLikeXml(text)) {
        // libplist reads UTF-8 only; a UTF-16 document is handed over re-encoded.
        const QByteArray xml = text.toUtf8();
        // A NUL character in the decoded text survives as a zero byte in UTF-8, so it can be
        // looked for here, before the XML check.
        if (xml.contains('\0'))
            malformed(QStringLiteral("The XML property list contains a NUL character."));
        checkXmlPropertyList(xml);
        return parseWithLibplist(xml, keepRootKey);
    }
    // The root key filter is not passed on: old-style text is returned without its selection.
    return OldStylePropertyList::parse(text);
}

QVariant PropertyList::readFile(const QString &path, FileStamp *readStamp, const RootKeyFilter &keepRootKey)
{
    // The files of another application's bundle are outside input: a named pipe or a device in
    // their place is refused, never waited on or read without end.
    RegularFileReader::Result file = RegularFileReader::read(path, maxInputBytes);
    switch (file.status) {
    case RegularFileReader::Status::Read:
        // The stamp is stored before parsing, so the caller has it even when the content proves
        // malformed; a failed read leaves it untouched.
        if (readStamp)
            *readStamp = file.stamp;
        return parse(file.data, keepRootKey);
    case RegularFileReader::Status::TooLarge:
        throw propertyListError(PropertyListErrorCode::TooLarge, QStringLiteral("The property list is too large."));
    default:
        throw propertyListError(PropertyListErrorCode::ReadFailed, file.reason);
    }
}

std::optional<QHash<QString, QString>> PropertyList::readStringEntries(const QString &path)
{
    QVariant root;
    try {
        root = readFile(path);
    } catch (const CoreError &) {
        return std::nullopt;
    }
    if (root.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap entries = root.toMap();
    QHash<QString, QString> strings;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        // Other value types are dropped silently: a = "x" with b = 5 yields only a. A dictionary
        // without strings gives an empty hash, which differs from the empty optional for an
        // unusable file.
        if (it.value().typeId() == QMetaType::QString)
            strings.insert(it.key(), it.value().toString());
    }
    return strings;
}

QString PropertyList::describe(const QVariant &value)
{
    // The qualifier is needed because the member of the same name hides the three-argument helper.
    // Passing false leaves a lone string unquoted.
    return velmora::describe(value, 0, false);
}

} // namespace velmora
