#pragma once

#include <QWidget>

namespace velmora {

class BarSlot;

// What the top and the footer bar share: a leading and a trailing slot for views supplied by a
// screen. Each bar lays the two slots out in its own row.
class BarSlots : public QWidget {
    Q_OBJECT
public:
    void setLeading(QWidget *view);
    void setTrailing(QWidget *view);
    QWidget *leading() const;
    QWidget *trailing() const;

protected:
    explicit BarSlots(QWidget *parent);

    BarSlot *leadingSlot() const { return m_leading; }
    BarSlot *trailingSlot() const { return m_trailing; }

private:
    BarSlot *m_leading;
    BarSlot *m_trailing;
};

} // namespace velmora
