#pragma once

#include "CapsuleTag.h"

#include <QWidget>

namespace velmora {

// A widget that shows one CapsuleTag at its own size, for capsules that stand alone in a layout
// (status capsules, chips); subclasses set the tag.
class CapsuleTagWidget : public QWidget {
    Q_OBJECT
public:
    explicit CapsuleTagWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void setTag(const CapsuleTag &tag);

    void paintEvent(QPaintEvent *event) override;

private:
    CapsuleTag m_tag;
};

} // namespace velmora
