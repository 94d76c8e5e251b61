#pragma once

#include <QWidget>

namespace velmora {

class AnimatedFlag;

// The emerald ring and disc with the check at the top of the completion screen; it springs in
// (grows and fades in) when the screen is entered.
class CompletionSuccessBadge final : public QWidget {
    Q_OBJECT
public:
    explicit CompletionSuccessBadge(QWidget *parent = nullptr);

    void setEntered(bool entered, bool animate);
    bool isEntered() const;

    QSize sizeHint() const override { return QSize(84, 84); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AnimatedFlag *m_entered;
};

} // namespace velmora
