#pragma once

#include "PermissionStageState.h"
#include "VantelFooterBar.h"

namespace velmora {

class AppModel;
class FooterActionButton;
class LivePulseDot;
class OneLineLabel;
class PlainTextButton;
class SymbolView;

// The stage's bottom bar: how many roster apps are marked, how many are selected and "reset
// marks" at the leading end; live detection (its switch-on button, or its pulse while it reads
// this pane) and back at the trailing end.
class PermissionStageBottomBar : public VantelFooterBar {
    Q_OBJECT
public:
    explicit PermissionStageBottomBar(AppModel &model, QWidget *parent = nullptr);

    void sync(const PermissionStageState &state);

    OneLineLabel *enabledText() const { return m_enabledText; }
    OneLineLabel *selectedText() const { return m_selectedText; }
    PlainTextButton *resetButton() const { return m_reset; }
    FooterActionButton *liveButton() const { return m_live; }
    QWidget *liveIndicator() const { return m_liveIndicator; }
    OneLineLabel *liveText() const { return m_liveText; }
    FooterActionButton *backButton() const { return m_back; }

signals:
    void resetPressed();
    void livePressed();
    void backPressed();

private:
    AppModel &m_model;
    QWidget *m_counts;
    SymbolView *m_check;
    OneLineLabel *m_enabledText;
    OneLineLabel *m_selectedText;
    PlainTextButton *m_reset;
    FooterActionButton *m_live;
    QWidget *m_liveIndicator;
    OneLineLabel *m_liveText;
    FooterActionButton *m_back;
};

} // namespace velmora
