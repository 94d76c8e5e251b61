#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace velmora {

// The icon of an application bundle on this platform: the file named by "CFBundleIconFile" in
// "Contents/Info.plist" (then "AppIcon"), ".icns" added when the name has no extension, taken
// from "Contents/Resources" only. Anything else draws the generic application icon.
namespace AppBundleIcon {

// The icon file inside the bundle's resources folder, or none. A name that would reach outside
// that folder ("/", "..", or a link leading out) is refused.
std::optional<QString> iconFile(const QString &bundlePath);

// The bundle's icon fitted into `pixelSize` square pixels at two pixels per point; safe off the
// GUI thread.
QImage render(const QString &bundlePath, int pixelSize);
QImage genericIcon(int pixelSize);

} // namespace AppBundleIcon
} // namespace velmora
