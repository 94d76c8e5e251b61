#pragma once

#include "PlaceholderScreen.h"

namespace velmora {

// The grid of permissions (placeholder until the real screen lands).
class PermissionPickerView final : public PlaceholderScreen {
    Q_OBJECT

public:
    explicit PermissionPickerView(AppModel &model, QWidget *parent = nullptr);

protected:
    void fill() override;
};

} // namespace velmora
