#pragma once

#include <QWidget>

namespace velmora {

// Shown over the whole window while files are dragged over it: a dashed frame and a label
// asking to drop. It takes no clicks and no drops of its own; the root view handles the drop.
class DarkDropTargetOverlay final : public QWidget {
    Q_OBJECT

public:
    explicit DarkDropTargetOverlay(QWidget *parent = nullptr);

    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velmora
