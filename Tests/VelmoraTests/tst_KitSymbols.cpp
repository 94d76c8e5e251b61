/*
 * Follows symbol names along the path the kit draws them by: the catalog turns a name into a
 * resource path, the SVG there is loaded, and a tinted image is made from it. Interface names must
 * reach their own file, while the unmapped names tried here must end at the picture of
 * lock.shield. The permission tests start one step earlier, where an id and a fallback name become
 * a symbol and an accent. The bundled presets join both halves, since the names they yield must be
 * mapped. The badge test then carries one permission through a change of language and of
 * definition.
 */
#include "AppLanguageEnvironment.h"
#include "PermissionBadge.h"
#include "PermissionVisualSpec.h"
#include "PresetStore.h"
#include "SymbolCatalog.h"
#include "SymbolIcon.h"

#include <QSvgRenderer>
#include <QTextDocument>
#include <QtTest>

using namespace velmora;

// Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row, so
// renaming one of a pair without the other cuts the test off from its rows.
class KitSymbolsTest : public QObject {
    Q_OBJECT
private slots:
    void everyInterfaceSymbolHasAnIcon_data();
    void everyInterfaceSymbolHasAnIcon();
    void unknownNamesDrawTheFallback_data();
    void unknownNamesDrawTheFallback();
    void permissionLooks_data();
    void permissionLooks();
    void builtInPermissionsDrawMappedSymbols();
    void badgeNamesItsPermission();
};

void KitSymbolsTest::everyInterfaceSymbolHasAnIcon_data()
{
    QTest::addColumn<QString>("name");
    // Every symbol the screens and the kit draw, and the symbols of the built-in permissions.
    const QStringList names{
        "accessibility", "app", "applescript", "arrow.down.app", "arrow.down.left.and.arrow.up.right",
        "arrow.left", "arrow.right", "arrow.up.forward.app", "arrow.up.right", "arrow.up.right.square",
        "bluetooth", "bolt.shield", "calendar", "camera", "checklist", "checkmark", "checkmark.circle.fill",
        "checkmark.shield.fill", "chevron.left", "chevron.right", "chevron.up", "chevron.up.chevron.down",
        "circle", "doc.on.doc", "dot.radiowaves.left.and.right", "ellipsis", "exclamationmark.circle.fill",
        "exclamationmark.triangle.fill", "externaldrive", "folder", "gearshape.2", "hammer", "hand.draw",
        "hand.pinch.fill", "internaldrive", "keyboard", "lightbulb", "list.bullet", "location", "lock.fill",
        "lock.shield", "macwindow", "magnifyingglass", "mic", "network", "person.crop.circle", "photo", "pin",
        "pin.fill", "play", "plus", "rectangle.dashed.badge.record", "square.grid.2x2", "square.grid.3x3",
        "square.stack.3d.up", "switch.2", "text.bubble", "waveform", "waveform.and.mic", "xmark",
        "xmark.circle.fill"};
    // The symbol doubles as the row's tag, so a failure names the icon concerned.
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void KitSymbolsTest::everyInterfaceSymbolHasAnIcon()
{
    QFETCH(QString, name);
    QVERIFY(SymbolCatalog::isMapped(name));
    const QString path = SymbolCatalog::resourcePath(name);
    // For "lock.fill" this is ":/symbols/lock.fill.svg". A correct path does not prove that the
    // resource was built in, so the renderer loads it next.
    QCOMPARE(path, ":/symbols/" + name + ".svg");
    QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
    // The tinted rendering has ink in it.
    const QImage drawn = SymbolIcon::image(name, 32, Qt::white);
    // A valid SVG can still paint nothing. Both loops watch `inked` and stop at the first pixel
    // whose alpha is above zero.
    bool inked = false;
    for (int y = 0; y < drawn.height() && !inked; ++y)
        for (int x = 0; x < drawn.width() && !inked; ++x)
            inked = qAlpha(drawn.pixel(x, y)) > 0;
    QVERIFY(inked);
}

void KitSymbolsTest::unknownNamesDrawTheFallback_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("user preset symbol") << "sparkles.rectangle.stack";
    QTest::newRow("empty") << "";
    QTest::newRow("other letter case") << "Lock.Shield.Fill";
    // Put between prefix and suffix, this gives ":/symbols/../symbols/lock.fill.svg", which leads
    // back to an icon that exists. It must count as unmapped all the same.
    QTest::newRow("path out of the prefix") << "../symbols/lock.fill";
    QTest::newRow("absolute") << "/usr/share/bootstrap-icons/svg/alarm";
}

void KitSymbolsTest::unknownNamesDrawTheFallback()
{
    QFETCH(QString, name);
    QVERIFY(!SymbolCatalog::isMapped(name));
    QCOMPARE(SymbolCatalog::resourcePath(name), SymbolCatalog::resourcePath("lock.shield"));
    // The image comes from another function than the path, so equal paths alone would not show
    // that the same picture is drawn.
    QCOMPARE(SymbolIcon::image(name, 24, Qt::white), SymbolIcon::image("lock.shield", 24, Qt::white));
}

void KitSymbolsTest::permissionLooks_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("symbol");
    // True where the accent must equal the one an unknown id gets, false where it must differ from
    // it.
    QTest::addColumn<bool>("neutral");
    QTest::newRow("accessibility") << "accessibility" << "lock.shield" << "accessibility" << false;
    // The id's own symbol wins over the fallback: "hammer" goes in and "gearshape.2" comes out.
    QTest::newRow("automation") << "automation" << "hammer" << "gearshape.2" << false;
    QTest::newRow("appleEvents shares automation's row") << "appleEvents" << "lock.shield" << "gearshape.2" << false;
    QTest::newRow("bluetooth") << "bluetooth" << "bluetooth" << "dot.radiowaves.left.and.right" << false;
    QTest::newRow("unknown id keeps the fallback") << "systemAdministration" << "lock.shield" << "lock.shield" << true;
    QTest::newRow("fallback passed on unchanged") << "custom" << "sparkles" << "sparkles" << true;
    QTest::newRow("letter case differs") << "Camera" << "lock.shield" << "lock.shield" << true;
    QTest::newRow("empty id") << "" << "lock.shield" << "lock.shield" << true;
}

void KitSymbolsTest::permissionLooks()
{
    QFETCH(QString, id);
    QFETCH(QString, fallback);
    QFETCH(QString, symbol);
    QFETCH(bool, neutral);
    const PermissionVisualSpec spec = PermissionVisualSpec::spec(id, fallback);
    QCOMPARE(spec.symbol, symbol);
    // The neutral accent is taken from an id without a row instead of being written out as a
    // colour, so the palette can change without touching this test. "Camera" must match it,
    // "bluetooth" must not.
    QCOMPARE(spec.accent == PermissionVisualSpec::spec("no such id", "x").accent, neutral);
}

void KitSymbolsTest::builtInPermissionsDrawMappedSymbols()
{
    const PresetConfig config = PresetStore::loadBundled();
    // With an empty list the loop below would pass without checking a thing.
    QVERIFY(!config.permissions.isEmpty());
    for (const PermissionDefinition &permission : config.permissions) {
        QVERIFY2(SymbolCatalog::isMapped(permission.symbolName()), qPrintable(permission.symbolName()));
        // The look can replace the definition's own symbol, as it does for "automation", so the
        // name that comes out is checked as well as the one that goes in.
        const QString drawn = PermissionVisualSpec::spec(permission.id, permission.symbolName()).symbol;
        QVERIFY2(SymbolCatalog::isMapped(drawn), qPrintable(drawn));
    }
}

void KitSymbolsTest::badgeNamesItsPermission()
{
    const PresetConfig config = PresetStore::loadBundled();
    const PermissionDefinition camera = *std::find_if(config.permissions.begin(), config.permissions.end(),
                                                      [](const auto &p) { return p.id == "camera"; });
    QWidget screen;
    // The language is set on the parent before the badge exists, and the badge picks it up from
    // there. The later switch to Spanish also touches the parent alone, and the same badge must
    // follow.
    AppLanguageEnvironment::set(&screen, AppLanguage::ja);
    auto *badge = new PermissionBadge(camera, 40, false, &screen);
    QCOMPARE(badge->accessibleName(), camera.localizedShortTitle(AppLanguage::ja));
    QCOMPARE(badge->symbol(), "camera");
    AppLanguageEnvironment::set(&screen, AppLanguage::es);
    QCOMPARE(badge->accessibleName(), camera.localizedShortTitle(AppLanguage::es));

    // A title from the user's copy is shown as text.
    PermissionDefinition custom = camera;
    // The copy still carries camera's details. A new id and a cleared symbol leave nothing that
    // leads to camera's icon, so lock.shield is expected below.
    custom.id = "customPermission";
    custom.title = "<b>Mine</b> & yours";
    custom.englishTitle.reset();
    custom.symbol.reset();
    badge->setDefinition(custom);
    QCOMPARE(badge->symbol(), "lock.shield");
    QTextDocument tip;
    // Reads the tooltip as rich text, the way Qt would show it. Unescaped tags would vanish here
    // and the plain text would no longer match.
    tip.setHtml(badge->toolTip());
    QCOMPARE(tip.toPlainText(), custom.localizedShortTitle(AppLanguage::es));
    // Makes sure the title with markup is the one being compared; a title without tags would pass
    // the line above just as well.
    QVERIFY(tip.toPlainText().contains("<b>"));
}

// The widgets need an application object, which this macro creates. The moc include after it is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(KitSymbolsTest)
#include "tst_KitSymbols.moc"
