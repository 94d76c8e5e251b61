#pragma once

#include "CapsuleTag.h"

#include <QWidget>

namespace velmora {

// A widget that shows one CapsuleTag at its own size: the guide's small status capsules and chips.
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
