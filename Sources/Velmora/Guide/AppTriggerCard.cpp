/*
 * Shows a permission step that the app itself has to trigger, with a header, one of three possible
 * bodies and two buttons. The constructor builds all the parts once with empty texts; sync() then
 * derives a TriggerCardState and fills in texts, fonts, colours and visibility in place. It must
 * run before the card is of use, as it also stores the permission, app name and prompt that later
 * clicks work with. A click goes through run(), which picks the model calls from the action in the
 * last derived state.
 */
#include "AppTriggerCard.h"

#include "AppIconView.h"
#include "AppModel.h"
#include "DropShadow.h"
#include "KitFont.h"
#include "L10n.h"
#include "OneLineLabel.h"
#include "PlainParagraph.h"
#include "SymbolView.h"
#include "TriggerPromptBox.h"
#include "TriggerStatusCapsule.h"
#include "VT.h"
#include "VantelButton.h"
#include "WrappingFlowLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velmora {

namespace {

// A symbol beside a paragraph, top-aligned, the symbol nudged down to the first line.
QHBoxLayout *symbolBeside(QWidget *symbol, QWidget *text, qreal spacing, int symbolTop)
{
    // The row is returned without a parent, so the caller must add it to a layout that is
    // installed on a widget; that widget then owns the symbol and the text. The stretch below the
    // symbol takes the extra height beside a paragraph of several lines and keeps the symbol at
    // the top.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(spacing));
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, symbolTop, 0, 0);
    column->addWidget(symbol);
    column->addStretch(1);
    row->addLayout(column);
    row->addWidget(text, 1);
    return row;
}

} // namespace

AppTriggerCard::AppTriggerCard(AppModel &model, const QString &appPath, QWidget *parent)
    : GuidePanel(16, parent)
    , m_model(model)
    , m_appPath(appPath)
    , m_icon(new AppIconView(appPath, 48, 8))
    , m_name(new OneLineLabel({}, QFont(), VT::textPrimary()))
    , m_capsule(new TriggerStatusCapsule)
    , m_subtitle(new PlainParagraph({}, QFont(), VT::textSecondary(), 0))
    , m_check(new SymbolView(QStringLiteral("checkmark.circle.fill"), 20, VT::emerald()))
    , m_callout(new GuidePanel(10))
    , m_calloutText(new PlainParagraph({}, QFont(), VT::withOpacity(VT::textPrimary(), 0.88), 2.5))
    , m_promptPart(new QWidget)
    , m_promptBox(new TriggerPromptBox({}, {}, VT::primaryFill(), false))
    , m_hintBox(new GuidePanel(10))
    , m_hintText(new PlainParagraph({}, QFont(), VT::textSecondary(), 2.5))
    , m_primary(new VantelButton(VantelPrimaryButtonStyle{VT::primaryFill(), VT::primaryFill(), {}}, {}))
    , m_secondary(new VantelButton(VantelSecondaryButtonStyle{}, {}))
{
    setFill(VT::verticalGradient({VT::white(0.054), VT::white(0.032)}));
    DropShadow::apply(this, VT::black(0.22), 12, QPointF(0, 5));
    // No margins or spacing are set here, because they depend on whether the window is pinned;
    // sync() sets them.
    auto *card = new QVBoxLayout(this);

    auto *header = new QHBoxLayout;
    header->setSpacing(13);
    header->addWidget(m_icon);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(3);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    nameRow->addWidget(m_name, 0);
    nameRow->addWidget(m_capsule, 0);
    // Takes up the spare width, so that the capsule stays right after the name instead of drifting
    // to the edge.
    nameRow->addStretch(1);
    titles->addLayout(nameRow);
    titles->addWidget(m_subtitle);
    header->addLayout(titles, 1);
    header->addWidget(m_check, 0, Qt::AlignVCenter);
    card->addLayout(header);

    m_callout->setFill(VT::withOpacity(VT::amber(), 0.08));
    m_callout->setBorder(VT::withOpacity(VT::amber(), 0.28), 0.75);
    auto *callout = new QVBoxLayout(m_callout);
    callout->setContentsMargins(12, 10, 12, 10);
    callout->addLayout(symbolBeside(new SymbolView(QStringLiteral("switch.2"), 12, VT::amber()), m_calloutText, 8, 2));
    card->addWidget(m_callout);

    auto *promptPart = new QVBoxLayout(m_promptPart);
    promptPart->setContentsMargins(0, 0, 0, 0);
    promptPart->setSpacing(7);
    promptPart->addWidget(m_promptBox);
    auto *promptSkip = new PlainParagraph({}, QFont(), VT::textTertiary(), 0);
    promptSkip->setContentsMargins(2, 0, 2, 0);
    promptPart->addWidget(promptSkip);
    // The skip hint exists twice, once under the prompt box and once in the hint box. Both are
    // listed here so that sync() gives them the same text and font.
    m_skipHints.append(promptSkip);
    card->addWidget(m_promptPart);
    connect(m_promptBox, &TriggerPromptBox::copyRequested, this, &AppTriggerCard::copyFromBox);

    m_hintBox->setFill(VT::withOpacity(VT::surfaceRecessed(), 0.62));
    m_hintBox->setBorder(VT::white(0.07), 0.7);
    auto *hint = new QVBoxLayout(m_hintBox);
    hint->setContentsMargins(12, 10, 12, 10);
    hint->setSpacing(6);
    hint->addLayout(symbolBeside(new SymbolView(QStringLiteral("lightbulb"), 11, VT::textSecondary()), m_hintText, 7, 2));
    auto *hintSkip = new PlainParagraph({}, QFont(), VT::textTertiary(), 0);
    // 18 is the symbol's 11 plus the gap of 7 passed to symbolBeside() above; change them
    // together.
    hintSkip->setContentsMargins(18, 0, 0, 0);  // lines up with the hint's text
    hint->addWidget(hintSkip);
    m_skipHints.append(hintSkip);
    card->addWidget(m_hintBox);

    // Side by side; in a card too narrow for both (the pinned panel) the second one wraps.
    auto *buttons = new WrappingFlowLayout(10);
    buttons->addWidget(m_primary);
    buttons->addWidget(m_secondary);
    card->addLayout(buttons);
    // The action is read from m_state at the moment of the click, so one connection serves for the
    // card's whole life while sync() changes what the button does.
    connect(m_primary, &QAbstractButton::clicked, this, [this] { run(m_state.primary.action); });
    connect(m_secondary, &QAbstractButton::clicked, this, [this] { run(m_state.secondary.action); });
}

void AppTriggerCard::applyButton(VantelButton *button, const TriggerCardState::Button &look)
{
    // The state holds its texts unresolved; they are put into the model's language only here, so a
    // language change needs nothing but another sync.
    button->setTitle(look.title.resolved(m_model.language()));
    button->setSymbol(look.symbol, look.symbolPoints);
}

void AppTriggerCard::sync(const PermissionDefinition &permission, const GuideStepStatus &status, const QString &appName,
                          const QColor &accent)
{
    const AppLanguage language = m_model.language();
    const bool pinned = m_model.isPinned();
    // Kept as copies, because the buttons use them long after this call has returned and its
    // reference arguments may be gone.
    m_permission = permission;
    m_appName = appName;
    // Looked up before the state is derived, since whether a prompt exists is one of the inputs to
    // that choice.
    m_prompt = permission.localizedEffectiveTriggerPrompt(language);
    m_state = TriggerCardState::derive(permission.id, status, m_prompt.has_value(), appName);

    // The cast is unchecked and relies on the constructor having installed a QVBoxLayout; if that
    // changes to another class, this line must follow.
    auto *card = static_cast<QVBoxLayout *>(layout());
    const int padding = pinned ? 16 : 20;
    card->setContentsMargins(padding, padding, padding, padding);
    card->setSpacing(pinned ? 13 : 15);
    // A plain tone is passed on as no tint at all, not as a colour; any other tone is turned into
    // its colour for the rim.
    const std::optional<QColor> rim = m_state.rimTint == GuideTone::plain
                                        ? std::nullopt
                                        : std::optional<QColor>(guideToneColor(m_state.rimTint, {}));
    setBorder(VT::specularRim(false, rim), 0.85);

    m_icon->setIconSize(pinned ? 44 : 48);
    m_name->setTextFont(KitFont::system(pinned ? 15.5 : 16, QFont::DemiBold, language));
    m_name->setText(appName);
    m_capsule->setStatus(m_state.capsule.resolved(language), m_state.capsuleTone);
    m_subtitle->setTextFont(KitFont::system(12, QFont::Normal, language));
    m_subtitle->setColor(m_state.subtitleWarns ? VT::withOpacity(VT::amber(), 0.92) : VT::textSecondary());
    m_subtitle->setText(m_state.subtitle.resolved(language));
    m_check->setVisible(m_state.showsCheckmark);

    using Body = TriggerCardState::Body;
    // The body is a single value, so at most one of the callout, the prompt part and the hint box
    // is visible; the box layout gives hidden ones no room. Their texts are refreshed either way.
    m_callout->setVisible(m_state.body == Body::disabledCallout);
    m_calloutText->setTextFont(KitFont::system(12, QFont::Normal, language));
    m_calloutText->setText(m_model.t(QStringLiteral("guide.disabledInListCallout"), {appName}));
    m_promptPart->setVisible(m_state.body == Body::promptBox);
    // A permission may have no prompt; the box then gets an empty string in place of the missing
    // value.
    m_promptBox->setPrompt(m_prompt.value_or(QString()));
    m_promptBox->setLabel(m_model.t(QStringLiteral("guide.copyAndSendTo"), {appName}));
    m_promptBox->setAccent(accent);
    m_promptBox->setCompact(pinned);
    m_hintBox->setVisible(m_state.body == Body::manualHint);
    m_hintText->setTextFont(KitFont::system(12, QFont::Normal, language));
    m_hintText->setText(permission.localizedEffectiveTriggerHint(language));
    for (PlainParagraph *skip : m_skipHints) {
        skip->setTextFont(KitFont::system(11, QFont::Normal, language));
        skip->setText(L10n::tr(QStringLiteral("guide.skipHint"), language));
    }

    applyButton(m_primary, m_state.primary);
    applyButton(m_secondary, m_state.secondary);
}

void AppTriggerCard::openSettings()
{
    m_model.openSettings(m_permission);
}

void AppTriggerCard::run(TriggerCardState::Action action)
{
    switch (action) {
    case TriggerCardState::Action::openSettings:
        openSettings();
        return;
    case TriggerCardState::Action::launch:
        launch();
        return;
    case TriggerCardState::Action::copyAndLaunch:
        copyAndLaunch();
        return;
    }
}

void AppTriggerCard::launch()
{
    m_model.launchApp(m_appPath);
    m_model.flashStatus(m_model.t(QStringLiteral("status.launchedApp"), {m_appName}));
}

void AppTriggerCard::copyAndLaunch()
{
    // Without a prompt to copy, the app is just launched and the banner names the permission
    // instead. The test of m_prompt also protects the dereference below, so keep both conditions.
    if (!m_state.copyAndLaunchCopies || !m_prompt) {
        m_model.launchApp(m_appPath);
        m_model.flashStatus(m_model.t(QStringLiteral("guide.launchedTriggerBanner"),
                                      {m_appName, m_permission.localizedShortTitle(m_model.language())}));
        return;
    }
    m_model.copyTriggerPrompt(*m_prompt, m_model.t(QStringLiteral("guide.copiedAndLaunchedBanner"), {m_appName}));
    // The number goes up with each copy, for instance from 4 to 5, so a second copy of the same
    // prompt still hands the box a new value, which a plain true would not.
    m_promptBox->setExternalCopyToken(++m_promptCopyToken);
    // Launched without a toast of its own: the copy's banner is the one left showing.
    m_model.launchApp(m_appPath);
}

void AppTriggerCard::copyFromBox()
{
    // The box's own copy button launches nothing and leaves the token alone, which only counts
    // copies started by the card's buttons.
    if (m_prompt)
        m_model.copyTriggerPrompt(*m_prompt, m_model.t(QStringLiteral("guide.copiedSendBanner"), {m_appName}));
}

} // namespace velmora
