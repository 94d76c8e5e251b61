#pragma once

#include "GuideFooterState.h"
#include "GuideState.h"
#include "PrimaryActionProvider.h"
#include "TabOrderScope.h"

#include <QWidget>

namespace velmora {

class AppModel;
class CoalescedSync;
class GuideActionBar;
class GuideCentre;
class GuideProgressHeaderBar;
class GuideTopBar;
struct PermissionDefinition;

// The guide of one application: the top bar, the progress header, the centre (the current
// step's stage, the all-steps overview or the completion screen) and the bottom bar. It keeps
// only whether the overview is open; everything else is read from the model in one queued sync
// per event-loop turn and shown by widgets updated in place. Left and Right move between steps,
// Escape closes the overview or goes back; Ctrl+Return reaches it as its primary action.
class AppGuideView final : public QWidget, public PrimaryActionProvider, public TabOrderScope {
    Q_OBJECT

public:
    AppGuideView(AppModel &model, const QString &appURL, const QString &appPath, QWidget *parent = nullptr);

    const QString &appURL() const { return m_appURL; }
    const QString &appPath() const { return m_appPath; }
    bool showsAllSteps() const { return m_showAllSteps; }
    const GuideState &state() const { return m_state; }

    // Step one on a drag step, the trigger card's open-settings button on a trigger step; nothing
    // (false) on the overview, the completion screen or without steps.
    bool performPrimaryAction() override;
    // Reading order: the top bar, the header, the centre, the bottom bar (the stage is rebuilt for
    // every step, so the window's focus chain alone would put it last).
    QList<QWidget *> tabOrder() const override;

    GuideTopBar *topBar() const { return m_topBar; }
    GuideProgressHeaderBar *header() const { return m_header; }
    GuideCentre *centre() const { return m_centre; }
    GuideActionBar *actionBar() const { return m_actionBar; }

    // Runs a pending sync now.
    void flushSync();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void sync();
    void setShowAllSteps(bool shown);
    void selectStep(int index);
    void addExtraStep(const PermissionDefinition &definition);
    void runFooterAction(GuideFooterButton::Action action);
    void alignModelWithShownStep();
    void previousStep();
    void nextStep(bool markCurrentGranted);
    void nextStepKey();
    void escape();

    AppModel &m_model;
    const QString m_appURL;
    const QString m_appPath;
    bool m_showAllSteps = false;
    bool m_appeared = false;
    GuideState m_state;

    CoalescedSync *m_sync;
    GuideTopBar *m_topBar;
    GuideProgressHeaderBar *m_header;
    GuideCentre *m_centre;
    GuideActionBar *m_actionBar;
};

} // namespace velmora
