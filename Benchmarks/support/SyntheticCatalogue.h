#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmora::bench {

// A tree of application bundles made for a benchmark, as real catalogues look: Info.plists with
// identity, version and usage keys; every hundredth bundle an AI agent by name; optionally the
// three property-list forms in turn, some bundles one folder deeper, InfoPlist.strings in three
// languages for every tenth and an icon file in every bundle (hard links to one of two files).
struct CatalogueShape {
    int bundleCount = 1000;
    QStringList roots;              // the application folders; bundles go to the first, every fifth to the last
    bool mixedFormats = true;       // XML, binary and old-style text in turn; else XML only
    bool subfolders = true;         // every eighth bundle inside a "Suite" folder
    bool localizedStrings = true;   // every tenth bundle has en, de and ja InfoPlist.strings
    enum class Icons { none, single512, fullSet } icons = Icons::none;
};

struct SyntheticCatalogue {
    QStringList bundles;  // in the order they were made
};

// "Bench App 0007", or "Copilot Bench 0100" for every hundredth (an agent by its name).
QString benchAppName(int index);

SyntheticCatalogue makeCatalogue(const CatalogueShape &shape);

// The icon files: one 512-pixel representation (what Qt's writer makes), or the full modern set
// from 16 to 1024 pixels as PNG entries, largest first.
QByteArray singleRepresentationIcns();
QByteArray fullSetIcns();
// The pixel sizes of fullSetIcns's entries, in file order.
QList<int> fullSetSizes();

void writeFile(const QString &path, const QByteArray &bytes);

} // namespace velmora::bench
