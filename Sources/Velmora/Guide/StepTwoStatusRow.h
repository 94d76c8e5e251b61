#pragma once

#include "StepStageState.h"

#include <QWidget>
#include <functional>

namespace velmora {

class LivePulseDot;
class OneLineLabel;
class StepTwoBadge;
class TopChromeCapsuleButton;

// The line above the drag card: the badge, the status title and, at the right, the live
// indicator while the settings window shows this pane, or the button that turns live detection on.
class StepTwoStatusRow final : public QWidget {
    Q_OBJECT
public:
    explicit StepTwoStatusRow(QWidget *parent = nullptr);

    void setOnEnableLiveDetection(std::function<void()> action) { m_onEnable = std::move(action); }
    void sync(const StepStageState &state, AppLanguage language);

    OneLineLabel *titleLabel() const { return m_title; }
    TopChromeCapsuleButton *enableButton() const { return m_enable; }
    QWidget *liveIndicator() const { return m_live; }

private:
    StepTwoBadge *m_badge;
    OneLineLabel *m_title;
    QWidget *m_live;
    LivePulseDot *m_dot;
    OneLineLabel *m_liveText;
    TopChromeCapsuleButton *m_enable;
    std::function<void()> m_onEnable;
};

} // namespace velmora
