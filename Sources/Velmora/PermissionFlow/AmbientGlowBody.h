#pragma once

#include <QWidget>

namespace velmora {

class AmbientDarkGlow;

// The middle of a by-permission screen: the ambient glow along its top, behind whatever the
// screen lays out in it.
class AmbientGlowBody : public QWidget {
    Q_OBJECT
public:
    explicit AmbientGlowBody(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    AmbientDarkGlow *m_glow;
};

} // namespace velmora
