#pragma once

#include "TopChromeCapsuleButton.h"

class QMenu;

namespace velmora {

// The guide's "more" capsule in the top bar: it opens its menu of the app's actions below itself.
class GuideMoreButton final : public TopChromeCapsuleButton {
    Q_OBJECT
public:
    explicit GuideMoreButton(QWidget *parent = nullptr);

    QMenu *menu() const { return m_menu; }

private:
    QMenu *m_menu;
};

} // namespace velmora
