#pragma once

#include <QWidget>

namespace velmora {

// The window's dark base under every screen. There is no behind-window blur here, so it is the
// opaque colour of the glass the blur would show.
class DarkGlassBackdrop final : public QWidget {
    Q_OBJECT

public:
    explicit DarkGlassBackdrop(QWidget *parent = nullptr);

    static QColor baseColor();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velmora
