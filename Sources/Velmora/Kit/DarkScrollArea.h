#pragma once

#include <QScrollArea>

namespace velmora {

// A frameless vertical scroll area on the dark canvas: transparent behind its content, a thin
// light scroll bar, no horizontal scrolling, no Tab stop of its own. Its content follows the
// viewport's width. Only the scroll bar carries a style sheet, so the content's widgets keep the
// plain style (a large grid of tiles polishes fast).
class DarkScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit DarkScrollArea(QWidget *parent = nullptr);

    // setWidget() with the content left transparent.
    void setContentWidget(QWidget *content);
};

} // namespace velmora
