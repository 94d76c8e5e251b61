#pragma once

#include <QScrollArea>

namespace velmora {

// A vertical scroll area of the dark screens: no frame, a see-through background, a thin light
// scroll bar, and its widget resized to the visible width.
class DarkScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit DarkScrollArea(QWidget *parent = nullptr);
};

} // namespace velmora
