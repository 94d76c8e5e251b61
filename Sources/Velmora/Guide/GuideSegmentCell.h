#pragma once

#include <QAbstractButton>

namespace velmora {

// One segment of the progress track as the keyboard and screen readers see it: a focusable,
// named button over the segment's cell (with the kit's focus ring). The track draws it and takes
// the pointer for it.
class GuideSegmentCell final : public QAbstractButton {
    Q_OBJECT
public:
    explicit GuideSegmentCell(int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
};

} // namespace velmora
