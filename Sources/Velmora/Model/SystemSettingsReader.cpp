/*
 * Reads the settings window through its accessibility tree and returns its title, the permission
 * its pane belongs to and the switches on it. The readCurrentPane overloads all go through read,
 * which checks trust, finds the settings process and either returns the remembered snapshot or
 * calls readApplication. That picks a window, maps its title to a permission and has WindowWalker
 * gather rows from lists, or loose named switches when no list gives any. Without trust, process,
 * window or title the result is nullopt; a known pane without switches gives a snapshot with no
 * sections.
 */
#include "SystemSettingsReader.h"

#include "Accessibility.h"
#include "SystemSettingsLinks.h"
#include "SystemSettingsPaneMatcher.h"
#include "Workspace.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace velmora::SystemSettingsReader {

namespace {

// The window is depth 0; nothing deeper is read.
constexpr int maxWindowDepth = 16;
// The row is depth 0; nothing deeper is read.
constexpr int maxRowDepth = 6;

// Identifier endings that carry meaning: Foo_Toggle is a switch that names its application Foo,
// while a text ending in _Title is preferred as the row's name.
const QString toggleSuffix = QStringLiteral("_Toggle");
const QString titleSuffix = QStringLiteral("_Title");

// Sheets, toolbars and menu bars lie outside the pane's content, so the window walks turn back at
// them.
bool isSkippedRole(const QString &role)
{
    return role == QLatin1String("AXSheet") || role == QLatin1String("AXToolbar") || role == QLatin1String("AXMenuBar");
}

bool isListRole(const QString &role)
{
    return role == QLatin1String("AXOutline") || role == QLatin1String("AXTable") || role == QLatin1String("AXList");
}

bool isSwitchRole(const QString &role)
{
    return role == QLatin1String("AXCheckBox") || role == QLatin1String("AXSwitch");
}

// Walks with one interface; every failed read or unexpected type counts as absent.
class WindowWalker {
public:
    // Keeps a reference, so the interface must outlive the walker.
    explicit WindowWalker(Accessibility &accessibility) : ax(accessibility) {}

    // Keeps an absent attribute (nullopt) apart from an empty array, which the choice between
    // AXRows and AXChildren depends on.
    std::optional<QList<AccessibilityElement>> axArray(const AccessibilityElement &element, const QString &attribute)
    {
        return ax.attribute(element, attribute).toElements();
    }

    // Numbers are turned into text, so an integer 5 reads as "5". An absent value and an empty
    // text both come back as an empty string.
    QString axString(const AccessibilityElement &element, const QString &attribute)
    {
        const AccessibilityValue value = ax.attribute(element, attribute);
        if (const auto text = value.toText())
            return *text;
        if (const auto integer = value.toInteger())
            return QString::number(*integer);
        if (const auto real = value.toReal())   // plain decimals: 0.00001, never 1e-05
            return QString::number(*real, 'f', QLocale::FloatingPointShortest);
        return {};
    }

    // Text made only of white space counts as absent, so the caller can go on to its next source.
    static std::optional<QString> nonEmpty(const QString &text)
    {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            return std::nullopt;
        return trimmed;
    }

    // Switch states may arrive as several types, tried in turn. For example, integer 2 is on, real
    // 0.5 is off and the text "TRUE" is on, while "yes" is off. Only a value of none of these
    // types gives nullopt, which callers treat as no switch state.
    std::optional<bool> axBoolValue(const AccessibilityElement &element)
    {
        const AccessibilityValue value = ax.attribute(element, QStringLiteral("AXValue"));
        if (const auto boolean = value.toBoolean())
            return *boolean;
        if (const auto integer = value.toInteger())
            return *integer != 0;
        if (const auto real = value.toReal())
            return std::abs(*real) >= 1.0;  // its integer part is not 0 (NaN is not)
        if (const auto text = value.toText())
            return *text == QLatin1String("1") || text->toLower() == QLatin1String("true");
        return std::nullopt;
    }

    QString role(const AccessibilityElement &element) { return axString(element, QStringLiteral("AXRole")); }
    QString identifier(const AccessibilityElement &element) { return axString(element, QStringLiteral("AXIdentifier")); }
    // An element whose children cannot be read is walked as a leaf.
    QList<AccessibilityElement> children(const AccessibilityElement &element)
    {
        return axArray(element, QStringLiteral("AXChildren")).value_or(QList<AccessibilityElement>());
    }
    // The description is compared exactly, so another spelling or language needs its own entry in
    // sidebarDescriptions.
    bool isSidebar(const AccessibilityElement &element)
    {
        return sidebarDescriptions().contains(axString(element, QStringLiteral("AXDescription")));
    }

    // The role of an element a window walk enters; none below the depth bound or for a sheet,
    // toolbar or menu bar, whose subtrees are never read.
    std::optional<QString> walkableRole(const AccessibilityElement &element, int depth)
    {
        if (depth > maxWindowDepth)
            return std::nullopt;
        QString elementRole = role(element);
        if (isSkippedRole(elementRole))
            return std::nullopt;
        return elementRole;
    }

    // Walks depth first and appends lists in the order it meets them. LivePaneSnapshot::entries
    // picks a section by position, so this order must be kept.
    void collectOutlineSections(const AccessibilityElement &element, int depth,
                                QList<QList<LiveAppSwitchEntry>> &sections)
    {
        const std::optional<QString> elementRole = walkableRole(element, depth);
        if (!elementRole)
            return;
        if (!isListRole(*elementRole)) {
            for (const AccessibilityElement &child : children(element))
                collectOutlineSections(child, depth + 1, sections);
            return;
        }
        // The sidebar is a list too, but its rows are not application switches.
        if (isSidebar(element))
            return;
        // A list's own subtree is never searched for further lists.
        std::optional<QList<AccessibilityElement>> rows = axArray(element, QStringLiteral("AXRows"));
        // The children stand in only when AXRows is absent; an AXRows that is present but empty
        // gives no rows.
        if (!rows)
            rows = axArray(element, QStringLiteral("AXChildren"));
        QList<LiveAppSwitchEntry> section;
        for (const AccessibilityElement &row : rows.value_or(QList<AccessibilityElement>())) {
            if (auto entry = extractSwitchEntry(row))
                section.append(*entry);
        }
        // Lists that gave no entry leave no section, so readApplication can take an empty result
        // as the sign to look for loose switches.
        if (!section.isEmpty())
            sections.append(section);
    }

    // Gathers switches that stand outside lists and carry their application's name in the
    // identifier. The caller owns seen, which must start empty for each window and be shared by
    // the whole walk.
    void collectDirectToggleGroups(const AccessibilityElement &element, int depth, QSet<QString> &seen,
                                   QList<LiveAppSwitchEntry> &entries)
    {
        const std::optional<QString> elementRole = walkableRole(element, depth);
        if (!elementRole)
            return;
        if (*elementRole == QLatin1String("AXOutline") && isSidebar(element))
            return;
        if (isSwitchRole(*elementRole)) {
            const QString elementIdentifier = identifier(element);
            if (elementIdentifier.endsWith(toggleSuffix)) {
                // A named switch whose state cannot be read adds nothing, and the walk goes on
                // into its children.
                if (const auto value = axBoolValue(element)) {
                    const QString name = elementIdentifier.chopped(toggleSuffix.size());
                    // Names are compared without regard to case and the first wins: after
                    // Foo_Toggle, a later foo_Toggle is ignored. The entry keeps the spelling it
                    // was found with.
                    const QString key = name.toLower();
                    if (!name.isEmpty() && !seen.contains(key)) {
                        seen.insert(key);
                        entries.append(LiveAppSwitchEntry{name, *value});
                    }
                    // A switch with a readable state ends this branch, even when its name is empty
                    // or already seen.
                    return;
                }
            }
        }
        for (const AccessibilityElement &child : children(element))
            collectDirectToggleGroups(child, depth + 1, seen, entries);
    }

    // Scans the whole row before deciding, because the name and the switch can come in either
    // order. A row without a state or a name gives no entry.
    std::optional<LiveAppSwitchEntry> extractSwitchEntry(const AccessibilityElement &row)
    {
        RowFacts facts;
        scan(row, 0, facts);

        // A switch with the toggle suffix outranks a plain one, wherever each stands in the row.
        const std::optional<bool> state = facts.namedToggle ? std::optional<bool>(facts.namedToggle->value)
                                                            : facts.plainSwitchValue;
        // Visible text is preferred to the identifier. A row with the text Foo and a switch
        // foo.bar_Toggle is named Foo; without the text it is named foo.bar.
        std::optional<QString> name = facts.titleText ? facts.titleText : facts.plainText;
        if (!name && facts.namedToggle)
            name = facts.namedToggle->name;
        if (!state || !name || name->isEmpty())
            return std::nullopt;
        return LiveAppSwitchEntry{*name, *state};
    }

private:
    struct NamedToggle {
        bool value = false;
        std::optional<QString> name;
    };
    // What one scan has found so far, kept by source so that extractSwitchEntry can rank the
    // sources afterwards.
    struct RowFacts {
        std::optional<QString> titleText;
        std::optional<QString> plainText;
        std::optional<NamedToggle> namedToggle;
        std::optional<bool> plainSwitchValue;
    };

    // Fills facts across the whole subtree down to the depth bound. For plain texts and plain
    // switches the first found is kept; for marked titles and named toggles a later one replaces
    // an earlier one.
    void scan(const AccessibilityElement &element, int depth, RowFacts &facts)
    {
        if (depth > maxRowDepth)
            return;
        const QString elementRole = role(element);
        const QString elementIdentifier = identifier(element);
        if (elementRole == QLatin1String("AXStaticText")) {
            // The title is read only when the value is absent or blank.
            std::optional<QString> text = nonEmpty(axString(element, QStringLiteral("AXValue")));
            if (!text)
                text = nonEmpty(axString(element, QStringLiteral("AXTitle")));
            if (text) {
                if (elementIdentifier.endsWith(titleSuffix))
                    facts.titleText = text;
                else if (!facts.plainText)
                    facts.plainText = text;
            }
        } else if (isSwitchRole(elementRole)) {
            if (const auto value = axBoolValue(element)) {
                if (elementIdentifier.endsWith(toggleSuffix)) {
                    const QString name = elementIdentifier.chopped(toggleSuffix.size());
                    // An identifier that is just the suffix gives no name, but its state still
                    // counts.
                    facts.namedToggle = NamedToggle{*value, name.isEmpty() ? std::nullopt : std::optional<QString>(name)};
                } else if (!facts.plainSwitchValue) {
                    facts.plainSwitchValue = value;
                }
            }
        }
        // Texts and switches are descended into as well, since their role does not end the scan.
        for (const AccessibilityElement &child : children(element))
            scan(child, depth + 1, facts);
    }

    Accessibility &ax;
};

// Prefers the window identified as main, then the first standard window, then the first of all.
// The list must not be empty; readApplication checks that before calling.
AccessibilityElement chooseWindow(WindowWalker &walker, const QList<AccessibilityElement> &windows)
{
    for (const AccessibilityElement &window : windows) {
        if (walker.identifier(window) == QLatin1String("main"))
            return window;
    }
    for (const AccessibilityElement &window : windows) {
        if (walker.axString(window, QStringLiteral("AXSubrole")) == QLatin1String("AXStandardWindow"))
            return window;
    }
    return windows.first();
}

} // namespace

// The set is built on the first call and the same one is returned from then on.
const QSet<QString> &sidebarDescriptions()
{
    static const QSet<QString> descriptions{
        QStringLiteral("边栏"),    QStringLiteral("側邊欄"),       QStringLiteral("Sidebar"),
        QStringLiteral("sidebar"), QStringLiteral("サイドバー"),   QStringLiteral("사이드바"),
        QStringLiteral("Barra lateral"), QStringLiteral("barra lateral"),
    };
    return descriptions;
}

namespace {

// Takes the first running application with the settings bundle identifier; nullopt means that none
// is running.
std::optional<qint64> settingsProcess(Workspace &workspace)
{
    const QString settingsBundleID = SystemSettingsLinks::systemSettingsBundleID();
    for (const RunningApplication &application : workspace.runningApplications()) {
        if (application.bundleIdentifier == settingsBundleID)
            return application.processIdentifier;
    }
    return std::nullopt;
}

// Performs the full read, without any memory of earlier ones.
std::optional<LivePaneSnapshot> readApplication(WindowWalker &walker, const AccessibilityElement &application,
                                                const std::optional<PresetConfig> &config)
{
    const auto windows = walker.axArray(application, QStringLiteral("AXWindows"));
    if (!windows || windows->isEmpty())
        return std::nullopt;

    const AccessibilityElement window = chooseWindow(walker, *windows);
    LivePaneSnapshot snapshot;
    snapshot.windowTitle = walker.axString(window, QStringLiteral("AXTitle"));
    if (snapshot.windowTitle.isEmpty())
        return std::nullopt;

    snapshot.permissionID = SystemSettingsPaneMatcher::permissionID(snapshot.windowTitle, config);
    // A window that is no permission's pane is still reported by its title, but its contents are
    // not walked.
    if (!snapshot.permissionID)
        return snapshot;

    walker.collectOutlineSections(window, 0, snapshot.sections);
    if (!snapshot.sections.isEmpty())
        return snapshot;

    // Reached only when no list gave an entry. The loose switches then form a single section.
    QSet<QString> seenNames;
    QList<LiveAppSwitchEntry> namedSwitches;
    walker.collectDirectToggleGroups(window, 0, seenNames, namedSwitches);
    if (!namedSwitches.isEmpty())
        snapshot.sections.append(namedSwitches);
    return snapshot;
}

// The path shared by all overloads. A null memo turns remembering off; the two early returns below
// leave a given memo as it was.
std::optional<LivePaneSnapshot> read(Accessibility &accessibility, Workspace &workspace,
                                     const std::optional<PresetConfig> &config, quint64 configGeneration,
                                     ReadingMemo *memo)
{
    if (!accessibility.isProcessTrusted())
        return std::nullopt;
    const std::optional<qint64> processIdentifier = settingsProcess(workspace);
    if (!processIdentifier)
        return std::nullopt;

    WindowWalker walker(accessibility);
    const AccessibilityElement application = accessibility.applicationElement(*processIdentifier);
    // Reuse is allowed only if the interface says its elements never change and the application
    // element is not null.
    const bool remembered = memo && accessibility.elementsNeverChange() && !application.isNull();
    // Process and configuration generation must match as well, because the generation stands for
    // the configuration that turned the title into a permission. A hit returns before any window
    // is read.
    if (remembered && memo->application == application && memo->processIdentifier == *processIdentifier
        && memo->configGeneration == configGeneration)
        return memo->snapshot;
    std::optional<LivePaneSnapshot> snapshot = readApplication(walker, application, config);
    // A window read anew that says what it said before keeps the last reading, so that whoever
    // holds that one tells the two equal without comparing their rows.
    if (memo && memo->snapshot == snapshot)
        snapshot = memo->snapshot;
    // When reuse is not allowed the memo is emptied, so it does not carry this reading into the
    // next call.
    if (memo)
        *memo = remembered ? ReadingMemo{application, *processIdentifier, configGeneration, snapshot} : ReadingMemo{};
    return snapshot;
}

} // namespace

// Reads afresh on each call; the generation of 0 has no effect without a memo.
std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &accessibility, Workspace &workspace,
                                                const std::optional<PresetConfig> &config)
{
    return read(accessibility, workspace, config, 0, nullptr);
}

// Looks for the settings process in the shared workspace. The caller keeps the memo between calls
// and must pass a new generation whenever the configuration changes.
std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &accessibility, const std::optional<PresetConfig> &config,
                                                quint64 configGeneration, ReadingMemo &memo)
{
    return read(accessibility, Workspace::shared(), config, configGeneration, &memo);
}

// Remembers in the same way, but searches the workspace the caller passes in.
std::optional<LivePaneSnapshot> readCurrentPane(Accessibility &accessibility, Workspace &workspace,
                                                const std::optional<PresetConfig> &config, quint64 configGeneration,
                                                ReadingMemo &memo)
{
    return read(accessibility, workspace, config, configGeneration, &memo);
}

} // namespace velmora::SystemSettingsReader
