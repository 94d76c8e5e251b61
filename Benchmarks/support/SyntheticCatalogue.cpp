/*
 * Builds a tree of made-up application bundles on disk, deriving each bundle's name, folder and
 * contents from its index, so equal shapes give equal trees apart from the roots. For each index,
 * one list of key and value pairs is written in one of three property-list forms, then localized
 * strings and an icon are added if the shape asks for them. The icon is encoded once and
 * hard-linked into the bundles, so all roots must share a file system with the first root's
 * parent. A failed file write or link ends the process through qFatal, so callers get no error
 * back.
 */
#include "SyntheticCatalogue.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QtEndian>

#include <cstdlib>
#include <plist/plist.h>
#include <unistd.h>

namespace velmora::bench {

namespace {

using Entries = QList<QPair<QString, QString>>;

// The values follow from the index alone: 40 gives com.bench.vendor3.app40, version 1.0.0 and
// build 1040. The remainder by 37 spreads the bundles over 37 vendor prefixes.
Entries infoEntries(int index)
{
    const QString n = QString::number(index);
    Entries entries = {
        {"CFBundleIdentifier", "com.bench.vendor" + QString::number(index % 37) + ".app" + n},
        {"CFBundleName", benchAppName(index)},
        {"CFBundleDisplayName", benchAppName(index)},
        {"CFBundleExecutable", "BenchApp" + n},
        {"CFBundleShortVersionString", "1." + QString::number(index % 10) + ".0"},
        {"CFBundleVersion", QString::number(1000 + index)},
        {"CFBundlePackageType", "APPL"},
        {"CFBundleInfoDictionaryVersion", "6.0"},
        {"LSMinimumSystemVersion", "13.0"},
        {"LSApplicationCategoryType", "public.app-category.productivity"},
        {"NSHumanReadableCopyright", "Copyright 2025 Bench Vendor " + n + ". All rights reserved."},
        {"NSPrincipalClass", "NSApplication"},
        {"NSMainNibFile", "MainMenu"},
        {"CFBundleIconFile", "AppIcon"},
        {"NSCameraUsageDescription", benchAppName(index) + " uses the camera for video calls."},
        {"NSMicrophoneUsageDescription", benchAppName(index) + " records your voice for dictation."},
    };
    // The two conditions are independent: index 10 meets both and ends with 18 entries, index 1
    // meets neither and keeps the 16 above.
    if (index % 2 == 0)
        entries.append({QStringLiteral("NSAppleEventsUsageDescription"), benchAppName(index) + " automates other applications."});
    if (index % 5 == 0)
        entries.append({QStringLiteral("NSFooUsageDescription"), QStringLiteral("An undeclared kind of access.")});
    return entries;
}

QByteArray xmlPlist(const Entries &entries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
                     "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    // Only values are escaped; keys go in as they are, so a key in infoEntries must not contain
    // markup characters.
    for (const auto &[key, value] : entries)
        xml += "\t<key>" + key.toUtf8() + "</key>\n\t<string>" + value.toHtmlEscaped().toUtf8() + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

QByteArray binaryPlist(const Entries &entries)
{
    // The dictionary takes ownership of the string nodes put into it, so the one plist_free below
    // releases them too.
    plist_t dict = plist_new_dict();
    for (const auto &[key, value] : entries)
        plist_dict_set_item(dict, key.toUtf8().constData(), plist_new_string(value.toUtf8().constData()));
    char *bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(dict, &bytes, &length);
    // QByteArray copies the bytes here, which is why the library's buffer can be freed straight
    // after.
    const QByteArray result(bytes, qsizetype(length));
    free(bytes);
    plist_free(dict);
    return result;
}

// Nothing is escaped in this form: values must stay free of quotes and backslashes, and keys must
// be plain words that need no quotes.
QByteArray textPlist(const Entries &entries)
{
    QByteArray text = "{\n";
    for (const auto &[key, value] : entries)
        text += "    " + key.toUtf8() + " = \"" + value.toUtf8() + "\";\n";
    return text + "}\n";
}

// A picture with the gradients, shapes and edges of an application icon, so that it compresses
// and decodes like one.
QImage iconPicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size, size);
    gradient.setColorAt(0, QColor(40, 120, 220));
    gradient.setColorAt(1, QColor(220, 60, 120));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(size * 0.1, size * 0.1, size * 0.8, size * 0.8), size * 0.18, size * 0.18);
    // Each ring is smaller and more opaque than the one below it: at size 512 the insets grow from
    // 102.4 to 204.8, so the diameters shrink from 307.2 to 102.4.
    for (int ring = 0; ring < 6; ++ring) {
        painter.setBrush(QColor(255, 255 - ring * 30, 200, 60 + ring * 20));
        const qreal inset = size * (0.2 + ring * 0.04);
        painter.drawEllipse(QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
    }
    painter.end();
    return image;
}

QByteArray png(int size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    iconPicture(size).save(&buffer, "PNG");
    return bytes;
}

// Lengths in an icns file are big-endian whatever the host's byte order: 264 becomes the bytes 00
// 00 01 08.
QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

struct FullSetEntry {
    const char *type;
    int size;
};
// 512, 256 and 32 appear twice because a Retina entry has its own type code at the same pixel
// size. fullSetIcns and fullSetSizes both walk this table, which keeps their orders equal.
const FullSetEntry fullSet[] = {{"ic10", 1024}, {"ic14", 512}, {"ic09", 512}, {"ic13", 256}, {"ic08", 256},
                                {"ic07", 128},  {"ic12", 64},  {"ic11", 32},  {"icp5", 32},  {"icp4", 16}};

} // namespace

// The number is padded to four digits but never cut, and index 0 counts as a hundredth: it gives
// "Copilot Bench 0000".
QString benchAppName(int index)
{
    const QString number = QStringLiteral("%1").arg(index, 4, 10, QLatin1Char('0'));
    return index % 100 == 0 ? QStringLiteral("Copilot Bench ") + number : QStringLiteral("Bench App ") + number;
}

// Creates missing parent folders and replaces an existing file's contents.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray singleRepresentationIcns()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "icns");
    if (!writer.write(iconPicture(512)))
        qFatal("cannot write an icns: %s", qPrintable(writer.errorString()));
    return bytes;
}

QByteArray fullSetIcns()
{
    QByteArray body;
    for (const FullSetEntry &entry : fullSet) {
        const QByteArray data = png(entry.size);
        // The length covers the entry's own 8-byte header: a PNG of 100 bytes is stored with
        // length 108. The file header below counts itself in the same way.
        body += QByteArray(entry.type, 4) + bigEndian32(quint32(data.size() + 8)) + data;
    }
    return "icns" + bigEndian32(quint32(body.size() + 8)) + body;
}

QList<int> fullSetSizes()
{
    QList<int> sizes;
    for (const FullSetEntry &entry : fullSet)
        sizes.append(entry.size);
    return sizes;
}

// Needs at least one root as soon as there are bundles or icons. With icons the bundles must be
// new, because link() fails when the target name already exists.
SyntheticCatalogue makeCatalogue(const CatalogueShape &shape)
{
    SyntheticCatalogue catalogue;
    QString iconMaster;
    if (shape.icons != CatalogueShape::Icons::none) {
        // Beside the first root, not in it: the catalogue must not list it.
        iconMaster = QFileInfo(shape.roots.first()).absolutePath() + QStringLiteral("/bench-icons/AppIcon.icns");
        writeFile(iconMaster, shape.icons == CatalogueShape::Icons::single512 ? singleRepresentationIcns() : fullSetIcns());
    }
    for (int i = 0; i < shape.bundleCount; ++i) {
        // Indexes 4, 9, 14 and so on go to the last root; with a single root both choices are the
        // same folder.
        QString folder = shape.roots.at(i % 5 == 4 ? shape.roots.size() - 1 : 0);
        // An index that leaves 7 by 8 leaves 7 or 15 by 16, so each root gets at most two such
        // folders, "Suite 7" and "Suite 15".
        if (shape.subfolders && i % 8 == 7)
            folder += "/Suite " + QString::number(i % 16);
        const QString bundle = folder + "/" + benchAppName(i) + ".app";
        const Entries entries = infoEntries(i);
        const int format = shape.mixedFormats ? i % 3 : 0;
        writeFile(bundle + "/Contents/Info.plist",
                  format == 0 ? xmlPlist(entries) : format == 1 ? binaryPlist(entries) : textPlist(entries));
        // link() creates no folders, so this one must exist before the icon is linked.
        QDir().mkpath(bundle + "/Contents/Resources");
        if (shape.localizedStrings && i % 10 == 0) {
            for (const char *language : {"en", "de", "ja"}) {
                writeFile(bundle + "/Contents/Resources/" + language + ".lproj/InfoPlist.strings",
                          "\"NSCameraUsageDescription\" = \"Camera (" + QByteArray(language) + ")\";\n"
                          "\"CFBundleDisplayName\" = \"Bench " + QByteArray::number(i) + "\";\n");
            }
        }
        // A hard link: the bundle's own file, as far as every reader can tell.
        if (!iconMaster.isEmpty()
            && ::link(QFile::encodeName(iconMaster).constData(),
                      QFile::encodeName(bundle + "/Contents/Resources/AppIcon.icns").constData()) != 0)
            qFatal("cannot link the icon into %s", qPrintable(bundle));
        catalogue.bundles.append(bundle);
    }
    return catalogue;
}

} // namespace velmora::bench
