#pragma once

#include "CompletionState.h"
#include "KeyedWidgets.h"

#include <QWidget>

namespace velmora {

class AppModel;
class CompletionStepChip;
class CompletionSuccessBadge;
class OneLineLabel;
class VantelButton;
class WrappingFlowLayout;

// The screen after the last step: the success badge, the title and the summary, one chip per
// step, and the buttons to set up the next app or open this one.
class GuideCompletionStage final : public QWidget {
    Q_OBJECT
public:
    GuideCompletionStage(AppModel &model, const QString &appPath, QWidget *parent = nullptr);

    void sync(const CompletionState &state, const QString &appName);
    // The entrance: false at once, true springs the badge in.
    void setEntered(bool entered);

    OneLineLabel *titleLabel() const { return m_title; }
    OneLineLabel *summaryLabel() const { return m_summary; }
    QList<CompletionStepChip *> chips() const { return m_chipList; }
    CompletionSuccessBadge *badge() const { return m_badge; }
    VantelButton *configureNextButton() const { return m_configureNext; }
    VantelButton *openAppButton() const { return m_openApp; }

private:
    AppModel &m_model;
    const QString m_appPath;
    CompletionSuccessBadge *m_badge;
    OneLineLabel *m_title;
    OneLineLabel *m_summary;
    QWidget *m_chipBox;
    WrappingFlowLayout *m_chipFlow;
    KeyedWidgets<CompletionStepChip> m_chips;
    QList<CompletionStepChip *> m_chipList;
    VantelButton *m_configureNext;
    VantelButton *m_openApp;
};

} // namespace velmora
