#pragma once

#include "AppGuideStep.h"
#include "StepStageState.h"

#include <QWidget>

namespace velmora {

class AppModel;
class AppTriggerCard;
class HeroAppDragCard;
class OneLineLabel;
class PermissionBadge;
class PlainParagraph;
class StepOneSettingsButton;
class StepTwoStatusRow;

// The stage of one step (one permission): its header, the open error, and either the drag step
// (open the pane, then drag the app's card into its list) or the in-app trigger card. Built for
// one permission and updated in place on every sync, so its drag card survives a poll.
class StepStageView final : public QWidget {
    Q_OBJECT
public:
    StepStageView(AppModel &model, const AppGuideStep &step, const QString &appPath, QWidget *parent = nullptr);

    QString permissionID() const { return m_step.id(); }
    bool isDragStep() const { return m_step.definition.dragSupported; }

    void sync(const AppGuideStep &step, const QString &appName);
    // What Ctrl+Return does here: step one on a drag step, the card's open-settings button otherwise.
    void performPrimaryAction();

    const StepStageState &state() const { return m_state; }
    StepOneSettingsButton *stepOneButton() const { return m_stepOne; }
    StepTwoStatusRow *stepTwoRow() const { return m_stepTwo; }
    HeroAppDragCard *dragCard() const { return m_card; }
    AppTriggerCard *triggerCard() const { return m_trigger; }

private:
    void openPane();
    void cardClicked();
    void cardDragEnded(const QStringList &urls, bool accepted);
    void applyLayout();

    AppModel &m_model;
    AppGuideStep m_step;
    const QString m_appPath;
    StepStageState m_state;

    PermissionBadge *m_badge;
    OneLineLabel *m_title;
    PlainParagraph *m_note;
    QWidget *m_error;
    PlainParagraph *m_errorText;
    StepOneSettingsButton *m_stepOne = nullptr;
    StepTwoStatusRow *m_stepTwo = nullptr;
    HeroAppDragCard *m_card = nullptr;
    AppTriggerCard *m_trigger = nullptr;
};

} // namespace velmora
