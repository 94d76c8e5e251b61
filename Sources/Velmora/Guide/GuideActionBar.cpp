#include "GuideActionBar.h"

#include "FooterActionButton.h"
#include "KitFont.h"
#include "OneLineLabel.h"
#include "StackLayout.h"
#include "VT.h"

namespace velmora {

GuideActionBar::GuideActionBar(QWidget *parent)
    : VantelFooterBar(false, parent)
    , m_hint(new OneLineLabel({}, QFont(), VT::textTertiary()))
    , m_leading(new FooterActionButton({}))
    , m_previous(new FooterActionButton({}))
    , m_trailing(new FooterActionButton({}))
{
    setLeading(StackLayout::rowOf(0, {m_hint, m_leading}, Qt::AlignVCenter));
    setTrailing(StackLayout::rowOf(4, {m_previous, m_trailing}, Qt::AlignVCenter));
    connect(m_leading, &QAbstractButton::clicked, this, [this] { run(m_state.leading); });
    connect(m_previous, &QAbstractButton::clicked, this, [this] { run(m_state.previous); });
    connect(m_trailing, &QAbstractButton::clicked, this, [this] { run(m_state.trailing); });
}

void GuideActionBar::apply(FooterActionButton *button, const std::optional<GuideFooterButton> &look,
                           AppLanguage language)
{
    button->setVisible(look.has_value());
    if (!look)
        return;
    button->setTitle(look->title.resolved(language));
    button->setSymbol(look->symbol);
    button->setKeycap(look->keycap);
    button->setProminent(look->prominent);
    button->setTint(look->emerald ? std::optional<QColor>(VT::emerald()) : std::nullopt);
}

void GuideActionBar::sync(const GuideFooterState &state, AppLanguage language)
{
    m_state = state;
    m_hint->setVisible(state.hint.has_value());
    m_hint->setTextFont(KitFont::system(11.5, QFont::Normal, language));
    m_hint->setText(state.hint ? state.hint->resolved(language) : QString());
    apply(m_leading, state.leading, language);
    apply(m_previous, state.previous, language);
    apply(m_trailing, state.trailing, language);
}

void GuideActionBar::run(const std::optional<GuideFooterButton> &button)
{
    if (button && m_onAction)
        m_onAction(button->action);
}

} // namespace velmora
