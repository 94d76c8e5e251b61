#pragma once

#include <QPointer>
#include <QWidget>

namespace velmora {

// A place in a bar that holds one view supplied by a screen (a single control, or a widget the
// screen composed). It takes ownership; a replaced view is deleted later. Empty slots are hidden.
class BarSlot : public QWidget {
    Q_OBJECT
public:
    explicit BarSlot(QWidget *parent = nullptr);

    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }

private:
    QPointer<QWidget> m_content;
};

} // namespace velmora
