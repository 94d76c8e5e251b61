#pragma once

#include "GuidePanel.h"
#include "PermissionDefinition.h"
#include "TriggerCardState.h"

namespace velmora {

class AppIconView;
class AppModel;
class OneLineLabel;
class PlainParagraph;
class SymbolView;
class TriggerPromptBox;
class TriggerStatusCapsule;
class VantelButton;

// The card of a permission the app must ask for itself: the app and its state, then a prompt to
// copy into the app, a hint for triggering the request by hand, or a callout when the app is
// listed but switched off; its buttons copy and launch, launch, or open the settings pane.
class AppTriggerCard final : public GuidePanel {
    Q_OBJECT
public:
    AppTriggerCard(AppModel &model, const QString &appPath, QWidget *parent = nullptr);

    void sync(const PermissionDefinition &permission, const GuideStepStatus &status, const QString &appName,
              const QColor &accent);

    // The card's open-settings button, which Ctrl+Return runs.
    void openSettings();

    const TriggerCardState &state() const { return m_state; }
    VantelButton *primaryButton() const { return m_primary; }
    VantelButton *secondaryButton() const { return m_secondary; }
    TriggerPromptBox *promptBox() const { return m_promptBox; }

private:
    void run(TriggerCardState::Action action);
    void launch();
    void copyAndLaunch();
    void copyFromBox();
    void applyButton(VantelButton *button, const TriggerCardState::Button &look);

    AppModel &m_model;
    const QString m_appPath;
    PermissionDefinition m_permission;
    QString m_appName;
    std::optional<QString> m_prompt;
    TriggerCardState m_state;
    int m_promptCopyToken = 0;

    AppIconView *m_icon;
    OneLineLabel *m_name;
    TriggerStatusCapsule *m_capsule;
    PlainParagraph *m_subtitle;
    SymbolView *m_check;
    GuidePanel *m_callout;
    PlainParagraph *m_calloutText;
    QWidget *m_promptPart;
    TriggerPromptBox *m_promptBox;
    GuidePanel *m_hintBox;
    PlainParagraph *m_hintText;
    QList<PlainParagraph *> m_skipHints;
    VantelButton *m_primary;
    VantelButton *m_secondary;
};

} // namespace velmora
