#pragma once

#include "ChromeButton.h"

namespace velmora {

// A button that is only its title, in one font and colour, a little brighter under the pointer:
// the stage's "reset marks" and the roster popover's two bottom buttons.
class PlainTextButton : public ChromeButton {
    Q_OBJECT
public:
    PlainTextButton(const QString &title, qreal points, QFont::Weight weight, const QColor &color,
                    QWidget *parent = nullptr);

    void setTitle(const QString &title) { setTitleText(title); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont font() const;

    qreal m_points;
    QFont::Weight m_weight;
    QColor m_color;
};

} // namespace velmora
