#pragma once

#include "ChromeButton.h"

namespace velmora {

// One segment of the progress track as the keyboard and screen readers see it: one of the kit's
// buttons (Tab, Space or Return, the focus ring) over the segment's cell. The track draws it and
// takes the pointer for it.
class GuideSegmentCell final : public ChromeButton {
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
