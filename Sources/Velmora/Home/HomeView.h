#pragma once

#include "PlaceholderScreen.h"

namespace velmora {

// The start screen with its two ways in (placeholder until the real screen lands).
class HomeView final : public PlaceholderScreen {
    Q_OBJECT

public:
    explicit HomeView(AppModel &model, QWidget *parent = nullptr);

protected:
    void fill() override;
};

} // namespace velmora
