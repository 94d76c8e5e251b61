#pragma once

#include <QWidget>

class QVariantAnimation;

namespace velmora {

// A small turning arc: the guide is waiting for its steps.
class ActivitySpinner final : public QWidget {
    Q_OBJECT
public:
    explicit ActivitySpinner(QWidget *parent = nullptr);

    QSize sizeHint() const override { return QSize(22, 22); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation *m_turn;
};

} // namespace velmora
