#pragma once

#include "ChromeButton.h"
#include "PermissionMatrixIndicator.h"
#include "PermissionPickerState.h"

namespace velmora {

class HairlineBentoGrid;

// One permission of the picker: its symbol, short title and subtitle, how many agents carry its
// mark (and, on regular tiles, a progress bar). A click opens its stage. It paints its texts and
// reads them to screen readers: the title as its name, the subtitle, the count and the help text
// as its description.
class PermissionMatrixTile : public ChromeButton {
    Q_OBJECT
public:
    explicit PermissionMatrixTile(const PermissionMatrixTileInputs &inputs, QWidget *parent = nullptr);

    void setInputs(const PermissionMatrixTileInputs &inputs);
    const PermissionMatrixTileInputs &inputs() const { return m_inputs; }
    PermissionMatrixIndicator indicator() const;
    PermissionMatrixProgress progress() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    qreal outlineRadius() const override;

private:
    void apply();
    void paintIndicator(QPainter &painter, const QRectF &row, qreal hover) const;

    PermissionMatrixTileInputs m_inputs;
};

} // namespace velmora
