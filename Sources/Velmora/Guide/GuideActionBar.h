#pragma once

#include "GuideFooterState.h"
#include "VantelFooterBar.h"

#include <functional>

namespace velmora {

class EdgeSlideFade;
class FooterActionButton;
class InPlaceFade;
class OneLineLabel;

// The guide's bottom bar: on the left the overview's hint or the skip, granted or home button,
// on the right Previous and the main button. It only shows what GuideFooterState says and hands
// each click's action back to the screen.
class GuideActionBar final : public VantelFooterBar {
    Q_OBJECT
public:
    explicit GuideActionBar(QWidget *parent = nullptr);

    void setOnAction(std::function<void(GuideFooterButton::Action)> onAction) { m_onAction = std::move(onAction); }
    void sync(const GuideFooterState &state, AppLanguage language);

    const GuideFooterState &state() const { return m_state; }
    OneLineLabel *hint() const { return m_hint; }
    FooterActionButton *leadingButton() const { return m_leading; }
    FooterActionButton *previousButton() const { return m_previous; }
    FooterActionButton *trailingButton() const { return m_trailing; }
    // The slots' cross-fades and Previous's slide, as they are drawn now.
    const InPlaceFade *leadingFade() const { return m_leadingFade; }
    const InPlaceFade *trailingFade() const { return m_trailingFade; }
    const EdgeSlideFade *previousSlide() const { return m_previousSlide; }

private:
    void apply(FooterActionButton *button, const std::optional<GuideFooterButton> &look, AppLanguage language);
    void run(const std::optional<GuideFooterButton> &button);

    GuideFooterState m_state;
    std::function<void(GuideFooterButton::Action)> m_onAction;
    OneLineLabel *m_hint;
    FooterActionButton *m_leading;
    FooterActionButton *m_previous;
    FooterActionButton *m_trailing;
    InPlaceFade *m_leadingFade;
    InPlaceFade *m_trailingFade;
    EdgeSlideFade *m_previousSlide;
    bool m_synced = false;
};

} // namespace velmora
