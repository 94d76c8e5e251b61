/*
 * Lays out the footer of the permission stage once and then mirrors a finished
 * PermissionStageState into it. sync() decides nothing about permissions itself; it translates
 * texts and maps the counts and the live-control value to visibility and colour. The model is read
 * for language and translation, and presses leave as signals, so the owner has to connect them and
 * call sync() again after the state changes.
 */
#include "PermissionStageBottomBar.h"

#include "AppModel.h"
#include "FooterActionButton.h"
#include "KitFont.h"
#include "L10n.h"
#include "LivePulseDot.h"
#include "OneLineLabel.h"
#include "PlainTextButton.h"
#include "StackLayout.h"
#include "SymbolView.h"
#include "VT.h"

#include <QHBoxLayout>

namespace velmora {

PermissionStageBottomBar::PermissionStageBottomBar(AppModel &model, QWidget *parent)
    : VantelFooterBar(false, parent), m_model(model), m_counts(new QWidget),
      m_check(new SymbolView(QStringLiteral("checkmark.circle.fill"), 11, VT::textTertiary())),
      m_enabledText(new OneLineLabel(QString(), QFont(), VT::textTertiary())),
      m_selectedText(new OneLineLabel(QString(), QFont(), VT::textPrimary())),
      m_reset(new PlainTextButton(QString(), 11.5, QFont::Medium, VT::textSecondary())),
      m_live(new FooterActionButton(QString(), QStringLiteral("bolt.shield"))), m_liveIndicator(new QWidget),
      m_liveText(new OneLineLabel(QString(), QFont(), VT::textTertiary())),
      m_back(new FooterActionButton(QString(), QString(), QStringLiteral("Esc")))
{
    QHBoxLayout *counts = StackLayout::row(m_counts, 10);
    counts->addWidget(StackLayout::rowOf(4, {m_check, m_enabledText}));
    counts->addWidget(m_selectedText);
    counts->addWidget(m_reset);
    setLeading(m_counts);

    QHBoxLayout *indicator = StackLayout::row(m_liveIndicator, 4);
    indicator->setContentsMargins(0, 0, 4, 0);
    indicator->addWidget(new LivePulseDot(VT::emerald()));
    indicator->addWidget(m_liveText);
    setTrailing(StackLayout::rowOf(6, {m_live, m_liveIndicator, m_back}));

    // The button signals are passed on as the bar's own, so the owner need not know which button
    // sits behind an action.
    connect(m_reset, &QAbstractButton::clicked, this, &PermissionStageBottomBar::resetPressed);
    connect(m_live, &QAbstractButton::clicked, this, &PermissionStageBottomBar::livePressed);
    connect(m_back, &QAbstractButton::clicked, this, &PermissionStageBottomBar::backPressed);
}

void PermissionStageBottomBar::sync(const PermissionStageState &state)
{
    const AppLanguage lang = m_model.language();
    // Hides the check, the texts and the reset button in one go when there is no permission whose
    // marks could be counted.
    m_counts->setVisible(state.permission.has_value());
    m_check->setColor(state.grantedCount > 0 ? VT::emerald() : VT::textTertiary());
    // Fonts are set on each sync, not just at construction, because the font is chosen by language
    // and the language may have changed.
    m_enabledText->setTextFont(KitFont::system(11.5, QFont::Normal, lang));
    // The total is the roster before the search filter: with 8 apps and 3 of them counted as
    // granted, the values stay 3 and 8 while a search shows just 2.
    m_enabledText->setText(
        m_model.t(QStringLiteral("permFlow.footerEnabled"), {state.grantedCount, int(state.baseRoster.size())}));
    m_selectedText->setTextFont(KitFont::system(11.5, QFont::Medium, lang));
    m_selectedText->setText(m_model.t(QStringLiteral("permFlow.footerSelected"), {state.selectedCount}));
    // This count includes selected apps that the search hides, so the text can be visible although
    // no tile on show is selected.
    m_selectedText->setVisible(state.selectedCount > 0);
    m_reset->setTitle(L10n::tr(QStringLiteral("permFlow.resetMarks"), lang));
    m_reset->setVisible(state.grantedCount > 0);

    using LiveControl = PermissionStageState::LiveControl;
    m_live->setTitle(L10n::tr(QStringLiteral("permFlow.autoDetectShort"), lang));
    // The button and the indicator further down test the same enum value, so at most one of them
    // is visible, and with none both are hidden.
    m_live->setVisible(state.liveControl == LiveControl::enableButton);
    m_liveText->setTextFont(KitFont::system(11, QFont::Normal, lang));
    m_liveText->setText(L10n::tr(QStringLiteral("guide.liveDetecting"), lang));
    m_liveIndicator->setVisible(state.liveControl == LiveControl::detecting);
    m_back->setTitle(L10n::tr(QStringLiteral("common.back"), lang));
}

} // namespace velmora
