#pragma once

#include "FloatingCapsule.h"

#include <QWidget>

namespace velmora {

// The status toast: a check mark and the model's text, shown verbatim. It takes no clicks.
class DarkStatusToast final : public QWidget {
    Q_OBJECT

public:
    explicit DarkStatusToast(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // While it comes and goes.
    void setOpacity(qreal opacity);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    FloatingCapsule::LabelRow row() const;

    QString m_text;
    qreal m_opacity = 1;
};

} // namespace velmora
