#pragma once

#include "PlaceholderScreen.h"

namespace velmora {

// The application picker (placeholder until the real screen lands): every scanned application.
class AppPickerView final : public PlaceholderScreen {
    Q_OBJECT

public:
    explicit AppPickerView(AppModel &model, QWidget *parent = nullptr);

protected:
    void fill() override;
};

} // namespace velmora
