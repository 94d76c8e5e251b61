/*
 * Builds the start screen once and then keeps it in step with the model. Model signals schedule a
 * coalesced sync, which derives a fresh HomeState and pushes it into texts, preview tiles and
 * sizes. The first show event turns on the entrance flag, whose changing value moves the hero and
 * cards and sets the hero's opacity. The icon's glow and shadow are painted by the screen itself,
 * so whatever moves or fades the hero must also repaint the screen.
 */
#include "HomeView.h"

#include "AmbientDarkGlow.h"
#include "AnimatedFlag.h"
#include "AppLanguageEnvironment.h"
#include "AppModel.h"
#include "AppIconView.h"
#include "CoalescedSync.h"
#include "CoreError.h"
#include "DropShadow.h"
#include "EntryModeCard.h"
#include "FooterActionButton.h"
#include "HomeEntranceHolder.h"
#include "HomeHero.h"
#include "HomePlaceholderTile.h"
#include "HomePreviewRow.h"
#include "KeycapLabel.h"
#include "KitFont.h"
#include "LanguageMenuContent.h"
#include "MenuCapsuleButton.h"
#include "OneLineLabel.h"
#include "PermissionBadge.h"
#include "PlainParagraph.h"
#include "PlainText.h"
#include "PresetStore.h"
#include "SymbolView.h"
#include "VT.h"
#include "VantelFooterBar.h"
#include "VantelTopBar.h"
#include "WindowDragArea.h"

#include <QAction>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace velmora {

namespace {
constexpr qreal heroRise = 8;
constexpr qreal cardsRise = 12;
// Width for the cards without their side padding; the constructor adds the wide padding on both
// sides, 660 + 2 * 36 = 732.
constexpr int cardsMaxWidth = 660;
constexpr int warningMaxWidth = 560;
const Spring entranceSpring{0.44, 0.86, 0};

// Sizes that shrink in the narrow pinned panel.
struct HomeMetrics {
    int cardsPadding;
    int cardsSpacing;
    int contentSpacing;
    qreal previewSize;
    int previewSpacing;

    // The values follow the order in which the fields are declared, so a field added or moved
    // there must be moved here too: a wide window gets padding 36, card spacing 16, content
    // spacing 30, tiles of 30 and 7 between them.
    static HomeMetrics of(bool pinned)
    {
        return pinned ? HomeMetrics{16, 10, 22, 22, 5} : HomeMetrics{36, 16, 30, 30, 7};
    }
};

// Adding an item to the layout makes the holder its parent, so items may come without one. With a
// null parent the holder itself must be placed by the caller, as the footer does.
QWidget *row(QWidget *parent, std::initializer_list<QWidget *> items, int spacing)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *item : items)
        layout->addWidget(item, 0, Qt::AlignVCenter);
    return holder;
}
} // namespace

// Members are initialized in the order the header declares them, not in the order of this list.
// The hero must therefore stay declared before its holder, and the two preview rows before the
// cards that take them.
HomeView::HomeView(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_ambientGlow(new AmbientDarkGlow(Qt::white, this))
    , m_topBar(new VantelTopBar(QString(), false))
    , m_optionsButton(new MenuCapsuleButton(QStringLiteral("ellipsis")))
    , m_menu(new QMenu(this))
    , m_hero(new HomeHero)
    , m_heroHolder(new HomeEntranceHolder(m_hero))
    , m_appPreview(new HomePreviewRow)
    , m_permissionPreview(new HomePreviewRow)
    , m_byAppCard(new EntryModeCard(m_appPreview))
    , m_byPermissionCard(new EntryModeCard(m_permissionPreview))
    , m_warningText(new PlainParagraph(QString(), QFont(), VT::amber(), 2))
    , m_entrance(new AnimatedFlag(this, Motion::spring(entranceSpring)))
    , m_sync(new CoalescedSync(this, [this] { sync(); }))
{
    // Top bar: the options menu at the trailing end.
    // The hero fades by itself: its icon's shadow and glow are painted here, under it.
    m_heroHolder->setFades(false);
    m_topBar->setWindowDragArea(new WindowDragArea);
    m_topBar->setTrailing(m_optionsButton);
    m_optionsButton->setMenu(m_menu);
    buildMenu();

    // The two ways in.
    m_byAppCard->setShortcut(KeycapLabel::withCommand(QStringLiteral("1")));
    m_byPermissionCard->setShortcut(KeycapLabel::withCommand(QStringLiteral("2")));
    connect(m_byAppCard, &QAbstractButton::clicked, &m_model, &AppModel::goToPickApp);
    connect(m_byPermissionCard, &QAbstractButton::clicked, &m_model, &AppModel::goToPickPermission);
    auto *cards = new QWidget;
    // The limit uses the wide padding in both modes. Pinned, the padding is 16 a side, so the two
    // cards and their gap could fill up to 732 - 32 = 700.
    cards->setMaximumWidth(cardsMaxWidth + 2 * HomeMetrics::of(false).cardsPadding);
    cards->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Margins and spacing are left to syncMetrics, since they differ between the pinned and the
    // wide layout.
    m_cardsRow = new QHBoxLayout(cards);
    m_cardsRow->addWidget(m_byAppCard, 1);
    m_cardsRow->addWidget(m_byPermissionCard, 1);
    m_cardsHolder = new HomeEntranceHolder(cards);

    // The configuration warning, while there is one.
    auto *warningSymbol = new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 12, VT::amber());
    m_warningText->setMaximumLineCount(3);
    m_warningText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_warningLine = new QWidget;
    auto *warningRow = new QHBoxLayout(m_warningLine);
    warningRow->setContentsMargins(24, 0, 24, 0);
    warningRow->setSpacing(6);
    warningRow->addStretch(1);
    warningRow->addWidget(warningSymbol, 0, Qt::AlignTop);
    warningRow->addWidget(m_warningText, 100);  // as wide as its text allows, then centred
    warningRow->addStretch(1);
    m_warningLine->hide();

    // Main area: the hero and the cards centred in what the bars leave.
    auto *main = new QWidget;
    auto *mainColumn = new QVBoxLayout(main);
    mainColumn->setContentsMargins(0, 0, 0, 0);
    mainColumn->setSpacing(0);
    // This spacer and the one below the content both expand, so spare height gathers around the
    // content. Their 10 and 28 are preferred heights, from which they can also shrink.
    mainColumn->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_content = new QVBoxLayout;
    m_content->setSpacing(0);
    m_content->addWidget(m_heroHolder, 0, Qt::AlignHCenter);
    // syncMetrics finds this spacing as item 1 of the layout, so nothing may be inserted before it
    // without changing that index.
    m_content->addSpacing(HomeMetrics::of(false).contentSpacing);
    auto *cardsLine = new QHBoxLayout;
    // The side stretches have factor 0 against the cards' 1: the cards are served first and the
    // sides get what the cards cannot take.
    cardsLine->addStretch(0);
    cardsLine->addWidget(m_cardsHolder, 1);
    cardsLine->addStretch(0);
    m_content->addLayout(cardsLine);
    m_content->addSpacing(18);
    m_content->addWidget(m_warningLine);
    mainColumn->addLayout(m_content);
    mainColumn->addItem(new QSpacerItem(0, 28, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Footer: the drop hint and the open panel.
    auto *footer = new VantelFooterBar(true);
    // The hint and the open button start without text; syncTexts fills them in and sets the hint's
    // font.
    m_dropHint = new OneLineLabel(QString(), QFont(), VT::textTertiary());
    footer->setLeading(row(nullptr, {new SymbolView(QStringLiteral("arrow.down.app"), 11, VT::textTertiary()), m_dropHint}, 6));
    m_openButton = new FooterActionButton(QString(), QString(), KeycapLabel::withCommand(QStringLiteral("O")));
    connect(m_openButton, &QAbstractButton::clicked, &m_model, &AppModel::chooseAppWithPanel);
    footer->setTrailing(m_openButton);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topBar);
    column->addWidget(main, 1);
    column->addWidget(footer);
    // The glow is in no layout and shares the window area with the bars and the main area, so it
    // has to go to the bottom of the stack to stay behind them.
    m_ambientGlow->lower();

    // The icon's glow is painted here, behind the hero, wherever the hero is drawn.
    m_hero->installEventFilter(this);
    m_heroHolder->installEventFilter(this);
    connect(m_entrance, &AnimatedFlag::valueChanged, this, &HomeView::applyEntrance);
    // The flag reports only changes, so the starting position and opacity must be applied by hand.
    applyEntrance(0);

    // The loop variable takes one type from the whole list, so a signal added here must have the
    // same signature as the others. Language affects fonts and texts, pinning affects tile and
    // layout sizes.
    for (auto change : {&AppModel::changed, &AppModel::languageChanged, &AppModel::isPinnedChanged})
        connect(&m_model, change, m_sync, &CoalescedSync::schedule);
    // Called directly rather than scheduled, so the state and the widgets are filled when the
    // constructor returns.
    sync();
}

// Items are created blank and recorded with their title keys; syncTexts writes the words, so a
// language change relabels the menu without rebuilding it. This must run before the first sync,
// which uses the configuration header created here.
void HomeView::buildMenu()
{
    addMenuItem(m_menu, QStringLiteral("home.chooseOtherApp"), &HomeView::chooseOtherApp);
    addMenuItem(m_menu, QStringLiteral("home.rescanApps"), &HomeView::rescanApps);
    m_menu->addSeparator();
    m_languageMenu = m_menu->addMenu(QString());
    // A submenu is labelled through its own action, which lets it share the title list with the
    // plain items.
    m_menuTitles.append({m_languageMenu->menuAction(), QStringLiteral("language.menuTitle")});
    new LanguageMenuContent(m_model, m_languageMenu);
    m_menu->addSeparator();
    // A header row rather than a menu section, whose text the menu would not widen itself for.
    m_configSection = m_menu->addAction(QString());
    // Disabled, so it reads as a header and cannot be triggered. It stays out of the title list
    // because its text needs the configuration's description as an argument.
    m_configSection->setEnabled(false);
    addMenuItem(m_menu, QStringLiteral("menu.editCustomPresets"), &HomeView::editCustomPresets);
    addMenuItem(m_menu, QStringLiteral("common.showInFinder"), &HomeView::showConfigInFileManager);
    addMenuItem(m_menu, QStringLiteral("menu.reloadConfig"), &HomeView::reloadConfig);
}

// The menu owns the new action. Its text stays empty until the next syncTexts looks up the
// recorded key.
QAction *HomeView::addMenuItem(QMenu *menu, const QString &titleKey, void (HomeView::*slot)())
{
    QAction *item = menu->addAction(QString());
    connect(item, &QAction::triggered, this, slot);
    m_menuTitles.append({item, titleKey});
    return item;
}

// Null for a key that was not recorded, which includes the configuration header's;
// configSectionHeader gives that one.
QAction *HomeView::menuAction(const QString &titleKey) const
{
    for (const auto &[action, key] : m_menuTitles) {
        if (key == titleKey)
            return action;
    }
    return nullptr;
}

// addMenuItem accepts only HomeView members without parameters, so the menu reaches the model
// through small slots like this one.
void HomeView::chooseOtherApp()
{
    m_model.chooseAppWithPanel();
}

void HomeView::rescanApps()
{
    m_model.refreshCatalog(false);
}

void HomeView::editCustomPresets()
{
    m_model.editCustomPresets();
}

void HomeView::showConfigInFileManager()
{
    // The copy is made first when there is none; a failure here just closes the menu.
    try {
        m_model.revealInFileManager(PresetStore::ensureUserConfig());
    } catch (const CoreError &) {
    }
}

void HomeView::reloadConfig()
{
    m_model.reloadConfig();
}

// Asks isHidden rather than isVisible: a line inside a screen not yet shown is not visible, though
// its warning is already set.
QString HomeView::configWarningText() const
{
    return m_warningLine->isHidden() ? QString() : m_warningText->text();
}

qreal HomeView::entranceProgress() const
{
    return m_entrance->value();
}

// The state must be rebuilt first, because the texts and previews read it. The metrics depend only
// on whether the model is pinned.
void HomeView::sync()
{
    m_state = HomeState::build(HomeState::Inputs::of(m_model));
    syncTexts();
    syncPreviews();
    syncMetrics();
}

// Fonts are set together with the words because KitFont chooses them by language.
void HomeView::syncTexts()
{
    const AppLanguage language = m_model.language();
    // Hides QObject::tr within this function: the words come from the model by key, not from Qt's
    // translation files.
    const auto tr = [this](const char *key) { return m_model.t(QLatin1String(key)); };

    QFont title = KitFont::system(27, QFont::DemiBold, language);
    // Absolute spacing is in pixels: letters sit 0.65 closer together than the font places them.
    title.setLetterSpacing(QFont::AbsoluteSpacing, -0.65);
    m_hero->setFonts(title, KitFont::system(13, QFont::Normal, language));
    m_hero->setTexts(tr("Lumaret"), tr("home.subtitle"));
    m_byAppCard->setTexts(tr("home.byAppTitle"), tr("home.byAppSubtitle"), m_state.byAppMeta.resolved(language));
    m_byPermissionCard->setTexts(tr("home.byPermissionTitle"), tr("home.byPermissionSubtitle"),
                                 m_state.byPermissionMeta.resolved(language));

    const QString moreOptions = tr("common.moreOptions");
    // The button is made with a symbol alone, so its words go into the tooltip and the accessible
    // name.
    m_optionsButton->setToolTip(PlainText::toolTip(moreOptions));
    m_optionsButton->setAccessibleName(moreOptions);
    for (const auto &[action, key] : std::as_const(m_menuTitles))
        action->setText(PlainText::title(m_model.t(key)));
    m_configSection->setText(PlainText::title(m_model.t(QStringLiteral("home.configSection"), {m_model.configSourceDescription()})));

    m_dropHint->setTextFont(KitFont::system(11.5, QFont::Normal, language));
    m_dropHint->setText(tr("home.footerDropHint"));
    m_openButton->setTitle(tr("home.openAppButton"));

    // The model's text of a configuration that could not be used, shown as it stands.
    const QString warning = m_state.configWarning.value_or(QString());
    const QFont warningFont = KitFont::system(12, QFont::Medium, language);
    m_warningText->setTextFont(warningFont);
    m_warningText->setText(warning);
    m_warningText->setToolTip(PlainText::toolTip(warning));
    // Caps the paragraph at its one-line width so that the row's stretches can centre a short
    // warning. The 2 covers the fraction cut off by int: 300.7 gives 302, while 900 is held to 560
    // and has to wrap.
    m_warningText->setMaximumWidth(
        std::min(warningMaxWidth, int(QFontMetricsF(warningFont).horizontalAdvance(warning)) + 2));
    // Decided by whether a warning exists, not by its length, so an empty warning would still show
    // the line.
    m_warningLine->setVisible(m_state.configWarning.has_value());
}

// Hands each preview row a list of items, each with an id, a function that makes its tile and one
// that updates a tile. The updaters cast without a check, so each must be given only a tile of the
// kind its own maker creates. The lambdas capture copies because the items outlive the loop
// variables.
void HomeView::syncPreviews()
{
    const qreal size = HomeMetrics::of(m_model.isPinned()).previewSize;
    QList<HomePreviewRow::Item> apps;
    for (const QString &path : std::as_const(m_state.previewAppPaths)) {
        apps.append({path, [path, size] { return new AppIconView(path, size, 2); },
                     [size](QWidget *tile) { static_cast<AppIconView *>(tile)->setIconSize(size); }});
    }
    if (m_state.showsPlaceholderTile) {
        // This id stands among the app identities, so it must not equal one of them.
        apps.append({QStringLiteral("placeholder"), [size] { return new HomePlaceholderTile(size); },
                     [size](QWidget *tile) { static_cast<HomePlaceholderTile *>(tile)->setTileSize(size); }});
    }
    m_appPreview->setItems(apps);

    QList<HomePreviewRow::Item> permissions;
    for (const PermissionDefinition &definition : std::as_const(m_state.previewPermissions)) {
        permissions.append({definition.id, [definition, size] { return new PermissionBadge(definition, size, false); },
                            [definition, size](QWidget *tile) {
                                auto *badge = static_cast<PermissionBadge *>(tile);
                                // The item's id is only the definition's id, so the definition is
                                // passed again in case its other fields differ.
                                badge->setDefinition(definition);
                                badge->setBadgeSize(size);
                            }});
    }
    m_permissionPreview->setItems(permissions);
}

// Applies the sizes that depend on pinning; repeating it with the same mode changes nothing.
void HomeView::syncMetrics()
{
    const bool pinned = m_model.isPinned();
    const HomeMetrics metrics = HomeMetrics::of(pinned);
    m_cardsRow->setContentsMargins(metrics.cardsPadding, 0, metrics.cardsPadding, 0);
    m_cardsRow->setSpacing(metrics.cardsSpacing);
    m_appPreview->setSpacing(metrics.previewSpacing);
    m_permissionPreview->setSpacing(metrics.previewSpacing);
    m_byAppCard->setCompact(pinned);
    m_byPermissionCard->setCompact(pinned);
    // Item 0 is the hero's holder and item 1 the gap below it, 22 when pinned and 30 otherwise. If
    // another kind of item stood there, the gap would silently keep its size.
    if (auto *spacing = m_content->itemAt(1)->spacerItem())
        spacing->changeSize(0, metrics.contentSpacing, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A spacer does not tell its layout about a new size; without this the old gap could remain.
    m_content->invalidate();
}

// Starts the entrance on the first show only; hiding and showing the same screen again does not
// replay it. It cannot start in the constructor, because AnimatedFlag jumps straight to its end
// while its owner is not visible.
void HomeView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_appeared)
        return;
    m_appeared = true;
    m_entrance->set(true);
}

// The hero's opacity is set separately because its holder has fading turned off. The repaint is
// for the glow and shadow, which use that opacity.
void HomeView::applyEntrance(qreal progress)
{
    m_heroHolder->setProgress(progress, heroRise);
    m_hero->setOpacity(progress);
    m_cardsHolder->setProgress(progress, cardsRise);
    update();
}

// The icon's place on the screen depends on the hero within its holder and on the holder within
// its parents, so both are watched. Events are only observed and go on to the base class.
bool HomeView::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_hero || watched == m_heroHolder) && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        update();
    return QWidget::eventFilter(watched, event);
}

void HomeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Placed by hand at the top edge, across the full width and at the glow's own height, since no
    // layout does it.
    m_ambientGlow->setGeometry(0, 0, width(), m_ambientGlow->sizeHint().height());
}

void HomeView::paintEvent(QPaintEvent *)
{
    // The hero icon's glow (a soft blue light around it) and its shadow, fading with the hero.
    const QRectF icon(m_hero->mapTo(this, m_hero->iconRect().topLeft()), QSizeF(m_hero->iconRect().size()));
    const QPointF center = icon.center();
    const QColor blue = QColor::fromRgbF(0.36f, 0.66f, 1.0f);
    QRadialGradient glow(center, 82);
    // The stops are fractions of the radius 82. The glow keeps full strength for 8 points (about
    // 0.098), drops to 0.03 at 45 points (about 0.549) and ends at 82, the edge of the 164-point
    // square filled below.
    const qreal start = 8.0 / 82;
    glow.setColorAt(0, VT::withOpacity(blue, 0.095));
    glow.setColorAt(start, VT::withOpacity(blue, 0.095));
    glow.setColorAt(start + (1 - start) / 2, VT::withOpacity(blue, 0.03));
    glow.setColorAt(1, Qt::transparent);
    QPainter painter(this);
    // Applies to both the glow and the shadow, so they fade together with the hero.
    painter.setOpacity(m_hero->opacity());
    painter.fillRect(QRectF(center - QPointF(82, 82), QSizeF(164, 164)), glow);
    const qreal room = 16;
    const QImage &iconShadow = iconShadowAtRatio(devicePixelRatioF());
    // Takes the blur margin off both sides, fits the remaining shape to the icon, then adds the
    // margin back for drawing. With a 64-point icon and a 96-point image: 96 - 32 = 64, drawn 96
    // wide and 7 points below the icon's centre.
    QSizeF shadow = iconShadow.deviceIndependentSize() - QSizeF(2 * room, 2 * room);
    shadow.scale(icon.size(), Qt::KeepAspectRatio);
    const QRectF shadowRect(center + QPointF(0, 7) - QPointF(shadow.width(), shadow.height()) / 2 - QPointF(room, room),
                            shadow + QSizeF(2 * room, 2 * room));
    painter.drawImage(shadowRect, iconShadow);
}

// Keeps one shadow and makes it again only when the ratio changes, as when the window moves to a
// screen of another density. The reference stays good until such a change.
const QImage &HomeView::iconShadowAtRatio(qreal ratio)
{
    // Blurred at the ratio it is drawn at, which the first paint knows: a blur of more pixels
    // than the screen shows costs start-up time and shows nothing more.
    if (m_iconShadow.isNull() || m_iconShadow.devicePixelRatio() != ratio) {
        const QImage &icon = m_hero->icon();
        // An icon of 128 pixels at ratio 2 measures 64 points, so a screen of ratio 1 needs 64
        // pixels and one of ratio 2 can use the icon unscaled.
        const QSize pixels = (icon.deviceIndependentSize() * ratio).toSize();
        QImage source = icon.size() == pixels ? icon : icon.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // QImage copies on write, so this leaves the hero's own icon with its ratio.
        source.setDevicePixelRatio(ratio);
        m_iconShadow = DropShadow::image(source, VT::black(0.45), 16);
    }
    return m_iconShadow;
}

} // namespace velmora
