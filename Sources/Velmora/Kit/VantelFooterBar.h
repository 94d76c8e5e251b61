#pragma once

#include <QWidget>

namespace velmora {

class BarSlot;

// The 40-point bar at the bottom of a screen: a leading and a trailing view. A seamless bar
// draws neither its background nor its top hairline.
class VantelFooterBar : public QWidget {
    Q_OBJECT
public:
    explicit VantelFooterBar(bool seamless = false, QWidget *parent = nullptr);

    void setSeamless(bool seamless);
    void setLeading(QWidget *view);
    void setTrailing(QWidget *view);

    bool isSeamless() const { return m_seamless; }
    QWidget *leading() const;
    QWidget *trailing() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BarSlot *m_leading;
    BarSlot *m_trailing;
    bool m_seamless;
};

} // namespace velmora
