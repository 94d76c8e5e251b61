#include "AppBundleIcon.h"

#include "IcnsFile.h"
#include "PropertyList.h"
#include "RegularFileReader.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "VT.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace velmora::AppBundleIcon {

namespace {
constexpr qreal pixelsPerPoint = 2;

QString declaredIconName(const QString &bundlePath)
{
    try {
        const QVariant plist = PropertyList::readFile(bundlePath + QStringLiteral("/Contents/Info.plist"), nullptr,
                                                      [](QByteArrayView key) { return key == "CFBundleIconFile"; });
        const QVariant name = plist.toMap().value(QStringLiteral("CFBundleIconFile"));
        if (name.typeId() == QMetaType::QString)
            return name.toString();
    } catch (const std::exception &) {
        // A missing or damaged Info.plist names no icon; the bundle may still carry "AppIcon".
    }
    return {};
}

std::optional<QString> resourceFile(const QString &resourcesDir, QString name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QStringLiteral("..")))
        return std::nullopt;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".icns");
    const QFileInfo file(resourcesDir + QLatin1Char('/') + name);
    if (!file.isFile())
        return std::nullopt;
    // A link inside the folder must not lead out of it either.
    const QString folder = QFileInfo(resourcesDir).canonicalFilePath();
    if (folder.isEmpty() || !file.canonicalFilePath().startsWith(folder + QLatin1Char('/')))
        return std::nullopt;
    return file.filePath();
}

// An icon file larger than this is no icon: it is not read.
constexpr qsizetype maxIconFileBytes = 32 * 1024 * 1024;

// The smallest image of the file that is at least `pixelSize` wide, else the largest, as the
// image reader sees the file's images.
QImage readBest(const QByteArray &data, int pixelSize)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    int best = -1;
    int bestWidth = 0;
    for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const int width = reader.size().width();
        const bool better = best < 0 || (bestWidth < pixelSize ? width > bestWidth : width >= pixelSize && width < bestWidth);
        if (better) {
            best = i;
            bestWidth = width;
        }
    }
    buffer.seek(0);
    QImageReader chosen(&buffer);
    if (best > 0)
        chosen.jumpToImage(best);
    return chosen.read();
}

// An icns file's representation nearest the size is decoded alone; any other file, or an icns
// file of an older form, through the image reader.
QImage decodeIcon(const QString &path, int pixelSize)
{
    const RegularFileReader::Result file = RegularFileReader::read(path, maxIconFileBytes);
    if (!file.isRead())
        return {};
    if (const auto chosen = IcnsFile::nearest(file.data, pixelSize)) {
        const QImage image = QImage::fromData(QByteArrayView(file.data).sliced(chosen->offset, chosen->length), "PNG");
        if (!image.isNull())
            return image;
    }
    return readBest(file.data, pixelSize);
}

QImage fitted(const QImage &source, int pixelSize)
{
    QImage result(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF drawn = source.size();
    drawn.scale(pixelSize, pixelSize, Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF((pixelSize - drawn.width()) / 2, (pixelSize - drawn.height()) / 2), drawn), source);
    painter.end();
    result.setDevicePixelRatio(pixelsPerPoint);
    return result;
}
} // namespace

std::optional<QString> iconFile(const QString &bundlePath)
{
    const QString resources = bundlePath + QStringLiteral("/Contents/Resources");
    for (const QString &name : {declaredIconName(bundlePath), QStringLiteral("AppIcon")}) {
        if (auto file = resourceFile(resources, name))
            return file;
    }
    return std::nullopt;
}

QImage render(const QString &bundlePath, int pixelSize)
{
    if (const auto file = iconFile(bundlePath)) {
        const QImage decoded = decodeIcon(*file, pixelSize);
        if (!decoded.isNull())
            return fitted(decoded, pixelSize);
    }
    return genericIcon(pixelSize);
}

QImage genericIcon(int pixelSize)
{
    QImage result(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // The proportions of a desktop app icon: a rounded tile with a margin around it.
    const QRectF tile = QRectF(result.rect()).adjusted(pixelSize * 0.1, pixelSize * 0.1, -pixelSize * 0.1, -pixelSize * 0.1);
    ShapePainter::fill(painter, tile, tile.width() * 0.225,
                       VT::verticalGradient({QColor::fromRgbF(0.40f, 0.42f, 0.48f), QColor::fromRgbF(0.24f, 0.25f, 0.29f)}));
    ShapePainter::strokeInside(painter, tile, tile.width() * 0.225, VT::specularRim(false), pixelSize / 64.0);
    const qreal glyph = tile.width() * 0.46;
    painter.drawImage(QRectF(tile.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph)),
                      SymbolIcon::image(QStringLiteral("app"), qRound(glyph), VT::white(0.82)));
    painter.end();
    result.setDevicePixelRatio(pixelsPerPoint);
    return result;
}

} // namespace velmora::AppBundleIcon
