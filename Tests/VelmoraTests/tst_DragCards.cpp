// The drag cards: their derived state as tables, the relock rules, and what the cards drag.

#include "AppLanguageEnvironment.h"
#include "BatchHeroDragCard.h"
#include "HeroAppDragCard.h"
#include "L10n.h"
#include "MultiAppDragRegionView.h"
#include "PaintedText.h"
#include "RedragButton.h"

#include <QAccessible>
#include <QTextDocument>
#include <QtTest>

using namespace velmora;

// Lets QTest columns and QFETCH carry these types by value.
Q_DECLARE_METATYPE(HeroAppDragCardInputs)
Q_DECLARE_METATYPE(HeroAppDragCardViewState)
Q_DECLARE_METATYPE(CardText)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The path the hero card is given and that the drag test expects back as its only URL.
const QString app = QStringLiteral("/Applications/Agent.app");

// Passing {} for the protection means that no reason comes from the model, which lets a row set
// the later flags while the card works out its lock from the live status and the granted flag
// alone.
HeroAppDragCardInputs inputs(LivePermissionStatus live, std::optional<DragProtectionReason> protection = std::nullopt,
                             bool granted = false, bool pinned = false)
{
    HeroAppDragCardInputs in;
    in.appURL = app;
    in.appName = QStringLiteral("Agent");
    in.targetPermissionTitle = QStringLiteral("Accessibility");
    in.isGranted = granted;
    in.liveStatus = live;
    in.dragProtection = protection;
    in.isPinned = pinned;
    return in;
}

// The values are positional, so they depend on the member order of HeroAppDragCardViewState. The
// first one is false in all rows here.
HeroAppDragCardViewState view(bool dragging, bool unlocked)
{
    return {false, dragging, unlocked};
}

// Used for the arguments inside expected summaries: derive() puts resolved English names into a
// cue or help text, while the text itself is compared by its key.
QString en(const char *key)
{
    return L10n::tr(QString::fromLatin1(key), AppLanguage::en);
}

// The texts tests check the cards in: not the process default, so a text looked up in the wrong
// language shows.
const AppLanguage interfaceLanguage = AppLanguage::ja;

// Each argument goes in as given. A name that is itself translated has to be resolved with ja()
// first, as the rows for covered permissions do.
QString ja(const char *key, const QStringList &args = {})
{
    FormatArgs formatArgs;
    for (const QString &arg : args)
        formatArgs.append(FormatArg(arg));
    return L10n::tr(QString::fromLatin1(key), formatArgs, interfaceLanguage);
}

// What a person reads in a tooltip.
QString toolTipText(const QWidget *widget)
{
    // The tooltip is parsed as HTML, so markup and escaped characters do not enter the comparison.
    // An empty tooltip gives an empty string.
    QTextDocument document;
    document.setHtml(widget->toolTip());
    return document.toPlainText();
}

QString accessibleDescription(QWidget *widget)
{
    // Without an accessible interface this returns an empty string, so the comparison fails
    // instead of the test crashing.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

// A screen whose language changes to the interface language after `card` was built under it in
// another one: the card must look its texts up again.
template <typename Card, typename Inputs>
Card *cardOnScreen(QWidget &screen, const Inputs &in)
{
    // The order matters: the card is built under Spanish and the switch comes afterwards. Setting
    // the final language first would let a card pass that looks its texts up only once, when it is
    // built.
    AppLanguageEnvironment::set(&screen, AppLanguage::es);
    auto *card = new Card(in, &screen);
    AppLanguageEnvironment::set(&screen, interfaceLanguage);
    // Wide enough that no line is elided.
    screen.resize(1400, 120);
    // The card is a child of the screen, so the returned pointer is valid only while the caller's
    // screen lives.
    card->setGeometry(0, 0, 1400, card->sizeHint().height());
    screen.show();
    return card;
}

// The row of one derived state, as "locked|cue|pill|badge|trailing|title|help".
QString summary(const HeroDragCardState &s)
{
    // A trailing value other than the handle or the locked pill is written as "redrag". The handle
    // shows its own text key, so normal, pinned and dragging handles stay distinct in the table.
    const QString trailing = s.trailing == HeroDragCardState::Trailing::dragHandle   ? s.handle.text.key
                           : s.trailing == HeroDragCardState::Trailing::lockedPill ? QStringLiteral("lockedPill")
                                                                                    : QStringLiteral("redrag");
    // Fields hold text keys, not translations, so new wording does not break the rows. Absent
    // parts become "-" and arguments follow in parentheses. A free card for Accessibility gives
    // "open|dragCard.cueNormal(Accessibility)|-|-|common.dragAndHold|-|-".
    return QStringList{s.isLocked ? "locked" : "open",
                       s.cue.key + (s.cue.args.isEmpty() ? QString() : "(" + s.cue.args.join(", ") + ")"),
                       s.statusPill ? s.statusPill->text.key + (s.statusPill->tint == CardTint::amber ? "/amber" : "/green") : "-",
                       s.cornerBadge ? s.cornerBadge->symbol : "-",
                       trailing,
                       s.trailingTitle.isEmpty() ? "-" : s.trailingTitle.key,
                       s.help.isEmpty() ? "-" : s.help.key + (s.help.args.isEmpty() ? QString() : "(" + s.help.args.join(", ") + ")")}
        .join('|');
}

// The result depends only on the count, and a shorter list is a prefix of a longer one. Tests can
// therefore call it again to build the expected URLs instead of keeping the list they passed in.
QList<InstalledApp> apps(int count)
{
    QList<InstalledApp> list;
    for (int i = 0; i < count; ++i) {
        // This local hides the path constant of the same name inside the loop.
        InstalledApp app;
        app.url = QStringLiteral("/Applications/App%1.app").arg(i);
        app.name = QStringLiteral("App %1").arg(i);
        list.append(app);
    }
    return list;
}

// A press moved far enough to drag, released; offscreen the drag is refused at once.
void dragOnce(MultiAppDragRegionView *region)
{
    // The pointer travels 20 pixels, twice the default start distance of QApplication. The events
    // go straight to the region, so it has to be visible and larger than the points used.
    QTest::mousePress(region, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(region, QPoint(40, 20));
    QTest::mouseRelease(region, Qt::LeftButton, {}, QPoint(40, 20));
}

} // namespace

// QTest calls a slot once for each row of the slot with the same name and the suffix _data. A slot
// without such a partner runs once.
class DragCardsTest : public QObject {
    Q_OBJECT
private slots:
    void heroState_data();
    void heroState();
    void heroRelocks_data();
    void heroRelocks();
    void heroDragsItsAppAndRelocksOnlyWhenAccepted();
    void heroTextsInTheInterfaceLanguage_data();
    void heroTextsInTheInterfaceLanguage();
    void batchState_data();
    void batchState();
    void batchDragsEveryApp();
    void batchTextsInTheInterfaceLanguage_data();
    void batchTextsInTheInterfaceLanguage();
    void cardsDescribeTheirCue();
};

// Each row pairs the card's inputs and its local view state with the summary() line they must
// give. Neighbouring rows mostly differ in one input, so a failing row points to the rule that
// changed.
void DragCardsTest::heroState_data()
{
    QTest::addColumn<HeroAppDragCardInputs>("in");
    QTest::addColumn<HeroAppDragCardViewState>("local");
    QTest::addColumn<QString>("expected");
    using Live = LivePermissionStatus;
    // The cue takes the short title of the covering permission, the help text its full title. Both
    // are looked up here so that the rows do not depend on the English wording.
    const QString screen = en("permission.screenRecording.shortTitle");
    const QString helpCovered = "dragCard.unlockHelpCovered(" + en("permission.screenRecording.title") + ", "
                              + en("permission.audioCapture.settingsSectionName") + ")";
    // No protection title goes with this reason. Unless a row sets coveredByTitle, the cue has to
    // find a name from the permission id.
    const auto covered = DragProtectionReason::coveredByPermission(QStringLiteral("screenRecording"));

    QTest::newRow("free") << inputs(Live::unknown) << view(false, false)
                          << "open|dragCard.cueNormal(Accessibility)|-|-|common.dragAndHold|-|-";
    QTest::newRow("free, pinned") << inputs(Live::unknown, {}, false, true) << view(false, false)
                                  << "open|dragCard.cuePinned(Accessibility)|-|-|common.drag|-|-";
    // Dragging changes the cue and the handle's text, but does not lock the card.
    QTest::newRow("dragging") << inputs(Live::unknown) << view(true, false)
                              << "open|dragCard.cueDropInto(Accessibility)|-|-|common.dragging|-|-";
    QTest::newRow("switch read as on") << inputs(Live::enabled, {}, true) << view(false, false)
                                       << "locked|dragCard.cueLiveEnabled|guide.statusSystemEnabled/green|checkmark.circle.fill|lockedPill|common.locked|dragCard.lockedHelp";
    // The unlock flag is set, yet the expected line equals that of the row before. A switch read
    // as on cannot be overridden locally, whether the reason comes from the model or from the live
    // status.
    QTest::newRow("switch on cannot be unlocked") << inputs(Live::enabled, DragProtectionReason::liveEnabled(), true)
                                                  << view(false, true)
                                                  << "locked|dragCard.cueLiveEnabled|guide.statusSystemEnabled/green|checkmark.circle.fill|lockedPill|common.locked|dragCard.lockedHelp";
    QTest::newRow("listed but off") << inputs(Live::disabledInList) << view(false, false)
                                    << "locked|dragCard.cueDisabledNormal|dragCard.badgeInList/amber|exclamationmark.circle.fill|redrag|dragCard.stillDrag|dragCard.unlockHelpDisabled";
    QTest::newRow("listed but off, pinned") << inputs(Live::disabledInList, {}, false, true) << view(false, false)
                                            << "locked|dragCard.cueDisabledPinned|dragCard.badgeInList/amber|exclamationmark.circle.fill|redrag|dragCard.stillDrag|dragCard.unlockHelpDisabled";
    // Unlocking opens the card and swaps the re-drag button for the handle, but the amber pill and
    // the badge stay, because the app is still listed as off.
    QTest::newRow("listed but off, unlocked") << inputs(Live::disabledInList) << view(false, true)
                                              << "open|dragCard.cueUnlockedDisabled|dragCard.badgeInList/amber|exclamationmark.circle.fill|common.dragAndHold|-|-";
    // The drop cue wins over the unlocked cue, while the pill and badge are left as they were.
    QTest::newRow("listed but off, unlocked, dragging") << inputs(Live::disabledInList) << view(true, true)
                                                        << "open|dragCard.cueDropInto(Accessibility)|dragCard.badgeInList/amber|exclamationmark.circle.fill|common.dragging|-|-";
    // The granted flag changes only the badge symbol, from the exclamation mark to the check mark.
    // The lock, the cue and the amber pill still follow the live status.
    QTest::newRow("listed but off while marked granted") << inputs(Live::disabledInList, {}, true) << view(false, false)
                                                         << "locked|dragCard.cueDisabledNormal|dragCard.badgeInList/amber|checkmark.circle.fill|redrag|dragCard.stillDrag|dragCard.unlockHelpDisabled";
    QTest::newRow("marked granted") << inputs(Live::unknown, {}, true) << view(false, false)
                                    << "locked|dragCard.cueMarkedGranted|guide.statusEnabled/green|checkmark.circle.fill|redrag|dragCard.redrag|dragCard.unlockHelpMarked";
    // Once unlocked, the cue is the ordinary one for a free card. The green pill and the badge
    // remain, since they follow the granted flag and not the lock.
    QTest::newRow("marked granted, unlocked") << inputs(Live::unknown, {}, true) << view(false, true)
                                              << "open|dragCard.cueNormal(Accessibility)|guide.statusEnabled/green|checkmark.circle.fill|common.dragAndHold|-|-";
    QTest::newRow("covered without a title") << inputs(Live::unknown, covered) << view(false, false)
                                             << "locked|dragCard.cueCoveredNormal(" + screen + ")|dragCard.badgeCoveredByScreen/green|checkmark.shield.fill|redrag|dragCard.stillDrag|" + helpCovered;
    // A given title replaces the looked-up name in the cue only. The help text still uses the
    // permission's full title, so helpCovered serves both rows.
    HeroAppDragCardInputs titled = inputs(Live::unknown, covered, false, true);
    titled.coveredByTitle = QStringLiteral("Screen");
    QTest::newRow("covered with a title, pinned") << titled << view(false, false)
                                                  << "locked|dragCard.cueCoveredPinned(Screen)|dragCard.badgeCoveredByScreen/green|checkmark.shield.fill|redrag|dragCard.stillDrag|" + helpCovered;
    // After unlocking, the cue names the settings section to drop into and no longer the covering
    // permission.
    QTest::newRow("covered, unlocked") << inputs(Live::unknown, covered) << view(false, true)
                                       << "open|dragCard.cueUnlockedCoveredNormal(" + en("permission.audioCapture.settingsSectionName") + ")|dragCard.badgeCoveredByScreen/green|checkmark.shield.fill|common.dragAndHold|-|-";
    // The model's reason wins over what the settings window shows.
    QTest::newRow("model's reason first") << inputs(Live::enabled, DragProtectionReason::markedGranted()) << view(false, false)
                                          << "locked|dragCard.cueMarkedGranted|-|-|redrag|dragCard.redrag|dragCard.unlockHelpMarked";
}

void DragCardsTest::heroState()
{
    QFETCH(HeroAppDragCardInputs, in);
    QFETCH(HeroAppDragCardViewState, local);
    QFETCH(QString, expected);
    // First checks the derivation alone, with English passed in explicitly and no widget involved.
    const HeroDragCardState state = HeroDragCardState::derive(in, local, AppLanguage::en);
    QCOMPARE(summary(state), expected);
    // Amber is reserved for the listed-but-off state. The other rows, the unprotected ones
    // included, must report emerald.
    QCOMPARE(state.protectionTint, state.isDisabledInList ? CardTint::amber : CardTint::emerald);

    // The widget shows the same state: a drag region exactly when it is draggable.
    HeroAppDragCard card(in);
    // Called also for the row whose switch is on. The call must leave that card locked, which the
    // checks below confirm.
    if (local.unlockedForRedrag)
        card.unlockForRedrag();
    card.resize(480, card.sizeHint().height());
    // isVisible() is true only when the parent is shown too, so the visibility checks need the
    // card on screen.
    card.show();
    QCOMPARE(card.dragRegion()->isVisible(), !card.state().isLocked);
    // A locked card does not always offer the button: with the switch read as on, it shows the
    // locked pill and the button has to stay hidden.
    QCOMPARE(card.redragButton()->isVisible(), card.state().trailing == HeroDragCardState::Trailing::redragButton);
    if (!local.isDragging)
        QCOMPARE(summary(card.state()), expected);
}

// All rows start from a card that is marked granted and unlocked by hand. They differ in the new
// inputs, which decide whether that unlock survives.
void DragCardsTest::heroRelocks_data()
{
    QTest::addColumn<HeroAppDragCardInputs>("before");
    QTest::addColumn<HeroAppDragCardInputs>("after");
    QTest::addColumn<bool>("stillUnlocked");
    using Live = LivePermissionStatus;
    // The model's reason and the granted flag are both set, so a row can take one away and leave
    // the other.
    const HeroAppDragCardInputs marked = inputs(Live::unknown, DragProtectionReason::markedGranted(), true);
    HeroAppDragCardInputs nextStep = marked;
    // Only the target changes here and the protection reason stays, so the row shows that an
    // unlock belongs to one target.
    nextStep.targetPermissionTitle = QStringLiteral("Screen Recording");
    HeroAppDragCardInputs pinned = marked;
    pinned.isPinned = true;
    QTest::newRow("a new target relocks") << marked << nextStep << false;
    QTest::newRow("protection gone relocks") << marked << inputs(Live::unknown) << false;
    QTest::newRow("switch read as on relocks") << marked << inputs(Live::enabled, DragProtectionReason::liveEnabled(), true) << false;
    // The reason changes from marked granted to listed but off. Both can be unlocked by hand, so
    // the user's choice carries over.
    QTest::newRow("another unlockable reason keeps it")
        << marked << inputs(Live::disabledInList, DragProtectionReason::disabledInList(), true) << true;
    QTest::newRow("pinning keeps it") << marked << pinned << true;
    // The model no longer gives a reason, but a granted card with an unknown live status still
    // counts as marked granted, so the protection has not gone away.
    QTest::newRow("the same reason from the live status keeps it") << marked << inputs(Live::unknown, {}, true) << true;
}

void DragCardsTest::heroRelocks()
{
    QFETCH(HeroAppDragCardInputs, before);
    QFETCH(HeroAppDragCardInputs, after);
    QFETCH(bool, stillUnlocked);
    HeroAppDragCard card(before);
    card.show();
    QVERIFY(card.state().isLocked);
    // Goes through the real button and not unlockForRedrag(), so the button's connection to the
    // view state is covered too.
    QTest::mouseClick(card.redragButton(), Qt::LeftButton);
    QVERIFY(card.viewState().unlockedForRedrag);
    QVERIFY(!card.state().isLocked);
    // The inputs are replaced on the same card. The unlock is local state that the inputs do not
    // contain, so setInputs() has to decide whether to keep it.
    card.setInputs(after);
    QCOMPARE(card.viewState().unlockedForRedrag, stillUnlocked);
    // A relocked card locks again when a protection comes back.
    card.setInputs(before);
    // With the original protection back, the lock depends on the unlock flag alone. In a row that
    // relocked, the card is locked again; in the others it stays open.
    QCOMPARE(card.state().isLocked, !card.viewState().unlockedForRedrag);
}

void DragCardsTest::heroDragsItsAppAndRelocksOnlyWhenAccepted()
{
    // A granted app with an unknown live status starts out locked by the marked-granted rule, so
    // the test has an unlock to lose.
    HeroAppDragCard card(inputs(LivePermissionStatus::unknown, {}, true));
    QList<QPair<QStringList, bool>> ended;
    int clicks = 0;
    // The view state must have left dragging before the callback runs. QVERIFY returns only from
    // the lambda, so on failure nothing is appended and the later comparison of the list fails as
    // well.
    card.setOnDragEnded([&](const QStringList &urls, bool accepted) {
        QVERIFY(!card.viewState().isDragging);
        ended.append({urls, accepted});
    });
    card.setOnClickHint([&] { ++clicks; });
    card.resize(480, card.sizeHint().height());
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));

    // Locked: nothing to drag or click; the button unlocks it.
    QVERIFY(!card.dragRegion()->isVisible());
    // Without unlocking, the drag region stays hidden and the simulated drag would have no visible
    // target.
    card.unlockForRedrag();
    QVERIFY(card.dragRegion()->isVisible());
    dragOnce(card.dragRegion());
    // The end of the drag is reported once, with the app's path and false, even though no target
    // took the drop.
    QCOMPARE(ended, (QList<QPair<QStringList, bool>>{{QStringList{app}, false}}));
    QVERIFY2(card.viewState().unlockedForRedrag, "a refused drop keeps the card unlocked");

    // A press and release without movement is a click, also with Alt held. The total of one shows
    // too that the release after the refused drag was not counted.
    QTest::mouseClick(card.dragRegion(), Qt::LeftButton, Qt::AltModifier, QPoint(20, 20));
    QCOMPARE(clicks, 1);
}

// The texts a person reads on the card: the painted cue and trailing element, the re-drag button's
// title and the tooltips, each resolved in the screen's language.
void DragCardsTest::heroTextsInTheInterfaceLanguage_data()
{
    // An empty buttonTip or cardTip means that no tooltip may be set. The cue and the trailing
    // text have to be non-empty in every row.
    QTest::addColumn<HeroAppDragCardInputs>("in");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<QString>("cue");
    QTest::addColumn<QString>("trailing");  // the handle's, the locked pill's or the re-drag button's text
    QTest::addColumn<QString>("buttonTip");
    QTest::addColumn<QString>("cardTip");
    using Live = LivePermissionStatus;
    const auto covered = DragProtectionReason::coveredByPermission(QStringLiteral("screenRecording"));
    // The section name is an argument of two texts. It is resolved in the interface language, so
    // an argument left in the earlier language makes the row fail.
    const QString section = ja("permission.audioCapture.settingsSectionName");

    QTest::newRow("free") << inputs(Live::unknown) << false << ja("dragCard.cueNormal", {"Accessibility"})
                          << ja("common.dragAndHold") << "" << "";
    QTest::newRow("free, pinned") << inputs(Live::unknown, {}, false, true) << false << ja("dragCard.cuePinned", {"Accessibility"})
                                  << ja("common.drag") << "" << "";
    // The only row with a tooltip on the card itself. This state has no re-drag button to carry
    // the explanation, so it moves to the card.
    QTest::newRow("switch read as on") << inputs(Live::enabled, {}, true) << false << ja("dragCard.cueLiveEnabled")
                                       << ja("common.locked") << "" << ja("dragCard.lockedHelp");
    QTest::newRow("listed but off") << inputs(Live::disabledInList) << false << ja("dragCard.cueDisabledNormal")
                                    << ja("dragCard.stillDrag") << ja("dragCard.unlockHelpDisabled") << "";
    QTest::newRow("listed but off, unlocked") << inputs(Live::disabledInList) << true << ja("dragCard.cueUnlockedDisabled")
                                              << ja("common.dragAndHold") << "" << "";
    QTest::newRow("marked granted") << inputs(Live::unknown, {}, true) << false << ja("dragCard.cueMarkedGranted")
                                    << ja("dragCard.redrag") << ja("dragCard.unlockHelpMarked") << "";
    // Translated names sit inside translated texts. The cue takes the short title, and the
    // button's help takes the full title and then the section.
    QTest::newRow("covered, pinned") << inputs(Live::unknown, covered, false, true) << false
                                     << ja("dragCard.cueCoveredPinned", {ja("permission.screenRecording.shortTitle")})
                                     << ja("dragCard.stillDrag")
                                     << ja("dragCard.unlockHelpCovered", {ja("permission.screenRecording.title"), section}) << "";
    QTest::newRow("covered, unlocked") << inputs(Live::unknown, covered) << true
                                       << ja("dragCard.cueUnlockedCoveredNormal", {section}) << ja("common.dragAndHold") << "" << "";
}

void DragCardsTest::heroTextsInTheInterfaceLanguage()
{
    QFETCH(HeroAppDragCardInputs, in);
    QFETCH(bool, unlocked);
    QFETCH(QString, cue);
    QFETCH(QString, trailing);
    QFETCH(QString, buttonTip);
    QFETCH(QString, cardTip);
    // contains() is true for an empty string, so an empty expected text would let the checks on
    // the painted text pass without testing anything.
    QVERIFY(!cue.isEmpty() && !trailing.isEmpty());

    QWidget screen;
    auto *card = cardOnScreen<HeroAppDragCard>(screen, in);
    // The unlock comes after the language change, so the texts of the open state are also looked
    // up in the new language.
    if (unlocked)
        card->unlockForRedrag();
    const QString painted = paintedText(card);
    // On failure the message prints all the painted text, which shows whether the line is missing,
    // elided or in another language.
    QVERIFY2(painted.contains(cue), qPrintable(painted));
    QVERIFY2(painted.contains(trailing), qPrintable(painted));
    if (card->redragButton()->isVisible())
        QCOMPARE(card->redragButton()->title(), trailing);
    // A hidden button must have lost its tooltip, so unlocking a card has to clear the text as
    // well as hide the button.
    QCOMPARE(toolTipText(card->redragButton()), card->redragButton()->isVisible() ? buttonTip : QString());
    QCOMPARE(toolTipText(card), cardTip);
}

// A screen reader hears the cue line (the batch card's headline and subtitle) as the card's
// description, also after the card is updated in place.
void DragCardsTest::cardsDescribeTheirCue()
{
    QWidget screen;
    auto *hero = cardOnScreen<HeroAppDragCard>(screen, inputs(LivePermissionStatus::unknown));
    QCOMPARE(accessibleDescription(hero), ja("dragCard.cueNormal", {"Accessibility"}));
    // The same card is updated, not rebuilt. A description set only on construction would still
    // announce the normal cue here.
    hero->setInputs(inputs(LivePermissionStatus::unknown, DragProtectionReason::coveredByPermission(QStringLiteral("screenRecording"))));
    QCOMPARE(accessibleDescription(hero), ja("dragCard.cueCoveredNormal", {ja("permission.screenRecording.shortTitle")}));

    QWidget otherScreen;
    auto *batch = cardOnScreen<BatchHeroDragCard>(
        otherScreen, BatchHeroDragCardInputs{apps(2), QStringLiteral("Agents"), {}, QStringLiteral("Camera"), {}, false});
    // The headline is shown as given and the subtitle is translated. They are joined by a line
    // break, in that order.
    QCOMPARE(accessibleDescription(batch), QStringLiteral("Agents\n") + ja("dragCard.batchCueNormal", {"Camera"}));
}

void DragCardsTest::batchState_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<bool>("dragging");
    // override is a keyword only in certain places of a declaration, so it is valid as a column
    // and variable name.
    QTest::addColumn<std::optional<QString>>("override");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("overflow");
    QTest::addColumn<bool>("pill");
    QTest::addColumn<QString>("subtitle");
    // A row value must have exactly the type of its column. A bare std::nullopt would have its own
    // type, so the empty optional is given a typed name.
    const std::optional<QString> none;
    const std::optional<QString> mine = QStringLiteral("Three agents & more");
    // Four icons are shown and the other two make up the overflow, which the pill announces.
    QTest::newRow("six") << 6 << false << false << none << 4 << 2 << true << "dragCard.batchCueNormal(Camera)";
    // Pinned cards show one icon fewer, so six apps split into 3 and 3. The overflow is still
    // counted, although no pill shows it.
    QTest::newRow("six, pinned: no pill") << 6 << true << false << none << 3 << 3 << false << "dragCard.batchCuePinned(Camera)";
    QTest::newRow("one") << 1 << false << false << none << 1 << 0 << false << "dragCard.batchCueNormal(Camera)";
    QTest::newRow("none") << 0 << false << false << none << 0 << 0 << false << "dragCard.batchCueNormal(Camera)";
    // The leading "=" marks a subtitle taken from the caller and not from a text key. The
    // ampersand checks that it passes through unchanged.
    QTest::newRow("the screen's subtitle, verbatim") << 2 << false << false << mine << 2 << 0 << false << "=Three agents & more";
    QTest::newRow("dragging beats the screen's subtitle") << 2 << false << true << mine << 2 << 0 << false << "dragCard.cueDropInto(Camera)";
}

void DragCardsTest::batchState()
{
    QFETCH(int, count);
    QFETCH(bool, pinned);
    QFETCH(bool, dragging);
    QFETCH(std::optional<QString>, override);
    QFETCH(int, visible);
    QFETCH(int, overflow);
    QFETCH(bool, pill);
    QFETCH(QString, subtitle);
    const BatchDragCardState s = BatchDragCardState::derive(count, pinned, dragging, override, QStringLiteral("Camera"));
    QCOMPARE(s.visibleCount, visible);
    QCOMPARE(s.overflowCount, overflow);
    QCOMPARE(s.showsOverflowPill, pill);
    // Writes both kinds of subtitle in one form: "=" and the text for a verbatim one, or the key
    // with its arguments in parentheses, as in "dragCard.batchCueNormal(Camera)".
    const QString shown = s.verbatimSubtitle ? "=" + *s.verbatimSubtitle : s.subtitle.key + "(" + s.subtitle.args.join(", ") + ")";
    QCOMPARE(shown, subtitle);

    // Dragging is not part of the card's inputs, so a row with it set ends after the derived
    // state.
    if (dragging)
        return;
    BatchHeroDragCard card(BatchHeroDragCardInputs{apps(count), QStringLiteral("Agents"), override, QStringLiteral("Camera"), {}, pinned});
    QStringList front;
    // The icons must be the first apps in list order. With no apps, the expected list is empty as
    // well.
    for (const InstalledApp &a : apps(count).mid(0, visible))
        front.append(a.url);
    QCOMPARE(card.visibleIconPaths(), front);
}

void DragCardsTest::batchDragsEveryApp()
{
    // Built with two apps and pinned, so the later change to six shows that the drag does not use
    // the list from construction.
    BatchHeroDragCard card(BatchHeroDragCardInputs{apps(2), QStringLiteral("Agents"), {}, QStringLiteral("Camera"), {}, true});
    QList<QPair<QStringList, bool>> ended;
    int clicks = 0;
    card.setOnDragEnded([&](const QStringList &urls, bool accepted) { ended.append({urls, accepted}); });
    card.setOnClickHint([&] { ++clicks; });
    card.resize(480, card.sizeHint().height());
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));

    // The URLs are read when the drag starts: all six, though only three are drawn.
    card.setInputs(BatchHeroDragCardInputs{apps(6), QStringLiteral("Agents"), {}, QStringLiteral("Camera"), {}, true});
    QCOMPARE(card.visibleIconPaths().size(), 3);
    // Pinned, the card draws 3 of the 6 icons, so a drag limited to the drawn ones would report 3
    // URLs.
    dragOnce(card.dragRegion());
    QStringList all;
    for (const InstalledApp &a : apps(6))
        all.append(a.url);
    // One entry is expected, with the URLs in list order. The false comes from the drag being
    // refused.
    QCOMPARE(ended, (QList<QPair<QStringList, bool>>{{all, false}}));
    QCOMPARE(clicks, 0);

    // No apps: a press and move drags nothing, and the release counts as a click.
    card.setInputs(BatchHeroDragCardInputs{{}, QStringLiteral("Agents"), {}, QStringLiteral("Camera"), {}, false});
    // The same gesture as before, now on an empty card. The count of ended drags stays at 1 from
    // the first drag, and the click count goes from 0 to 1.
    dragOnce(card.dragRegion());
    QCOMPARE(ended.size(), 1);
    QCOMPARE(clicks, 1);
}

// Pinning changes both the subtitle and the shorter handle text, so the two rows cover each text
// in both forms.
void DragCardsTest::batchTextsInTheInterfaceLanguage_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("handle");
    QTest::newRow("normal") << false << ja("dragCard.batchCueNormal", {"Camera"}) << ja("common.dragAndHold");
    QTest::newRow("pinned") << true << ja("dragCard.batchCuePinned", {"Camera"}) << ja("common.drag");
}

// The painted subtitle and handle.
void DragCardsTest::batchTextsInTheInterfaceLanguage()
{
    QFETCH(bool, pinned);
    QFETCH(QString, subtitle);
    QFETCH(QString, handle);
    QWidget screen;
    auto *card = cardOnScreen<BatchHeroDragCard>(
        screen, BatchHeroDragCardInputs{apps(2), QStringLiteral("Agents"), {}, QStringLiteral("Camera"), {}, pinned});
    // The card was built under Spanish and then switched, so finding the Japanese texts here shows
    // that they were looked up again.
    const QString painted = paintedText(card);
    QVERIFY2(painted.contains(subtitle), qPrintable(painted));
    QVERIFY2(painted.contains(handle), qPrintable(painted));
}

// The cards are widgets, so the tests need a full QApplication.
QTEST_MAIN(DragCardsTest)
#include "tst_DragCards.moc"
