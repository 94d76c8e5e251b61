#pragma once

#include "GuideProgressHeaderState.h"

#include <QWidget>
#include <functional>

namespace velmora {

class FadeSwitch;
class GuideSegmentTrack;
class OneLineLabel;
class RollingTextLabel;
class TopChromeCapsuleButton;

// The strip at the top of the guide: the read-out of the position and the granted count (or of
// the step under the pointer), the toggle of the all-steps overview, and the segment track.
class GuideProgressHeaderBar final : public QWidget {
    Q_OBJECT
public:
    explicit GuideProgressHeaderBar(QWidget *parent = nullptr);

    void setOnSelectStep(std::function<void(int)> onSelectStep);
    void setOnToggleAllSteps(std::function<void()> onToggle) { m_onToggle = std::move(onToggle); }
    void sync(const GuideProgressHeaderState::Inputs &inputs, bool isPinned, AppLanguage language);

    const GuideProgressHeaderState &state() const { return m_state; }
    GuideSegmentTrack *track() const { return m_track; }
    TopChromeCapsuleButton *toggle() const { return m_toggle; }
    // The read-out's texts as shown, left to right.
    QStringList readout() const;
    // The step position of the default read-out and the hovered step's position.
    RollingTextLabel *progressFigure() const { return m_progress; }
    RollingTextLabel *positionFigure() const { return m_position; }
    // How opaque the default and the hover read-out are drawn now (0 to 1).
    qreal defaultReadoutOpacity() const;
    qreal hoverReadoutOpacity() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    GuideProgressHeaderState::Inputs m_inputs;
    GuideProgressHeaderState m_state;
    bool m_pinned = false;
    AppLanguage m_language = AppLanguage::en;
    std::function<void()> m_onToggle;

    FadeSwitch *m_readout = nullptr;
    QWidget *m_default;
    RollingTextLabel *m_progress;
    OneLineLabel *m_separator;
    RollingTextLabel *m_enabled;
    QWidget *m_hovered;
    RollingTextLabel *m_position;
    OneLineLabel *m_hoverTitle;
    OneLineLabel *m_hoverStatus;
    TopChromeCapsuleButton *m_toggle;
    GuideSegmentTrack *m_track;
};

} // namespace velmora
