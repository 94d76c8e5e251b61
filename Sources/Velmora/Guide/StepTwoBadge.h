#pragma once

#include "StepTwoStatus.h"

#include <QWidget>

namespace velmora {

// The 18-point round mark before the step-two status: the step's number, or a check or a switch
// in the status colour.
class StepTwoBadge final : public QWidget {
    Q_OBJECT
public:
    explicit StepTwoBadge(QWidget *parent = nullptr);

    void setBadge(StepTwoStatus::Badge badge);
    StepTwoStatus::Badge badge() const { return m_badge; }

    QSize sizeHint() const override { return QSize(18, 18); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    StepTwoStatus::Badge m_badge = StepTwoStatus::Badge::number;
};

} // namespace velmora
