#pragma once

#include "ChecklistState.h"
#include "ChromeButton.h"

namespace velmora {

// One step in the all-steps overview: its number in the whole guide, symbol, short title and
// status; the current step is lit and carries a bar at its leading edge. A click jumps to it.
class StepChecklistRow final : public ChromeButton {
    Q_OBJECT
public:
    explicit StepChecklistRow(QWidget *parent = nullptr);

    void setRow(const ChecklistRowState &row, const QString &statusText);
    const ChecklistRowState &row() const { return m_row; }
    QString statusText() const { return m_statusText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    qreal outlineRadius() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor numberColor() const;
    QColor symbolColor() const;
    QColor titleColor() const;
    void paintTrailing(QPainter &painter, const QRectF &area) const;

    ChecklistRowState m_row;
    QString m_statusText;
};

} // namespace velmora
