#pragma once

#include "AppChooser.h"

class QWidget;

namespace velmora {

// The open panel as a non-native QFileDialog that selects folders, several at once, and takes an
// entered ".app" folder as a choice instead of opening it (a bundle is an item, not a folder).
class FileDialogAppChooser final : public AppChooser {
public:
    // `parent` (may be null, not owned) is the window the dialog is modal to.
    explicit FileDialogAppChooser(QWidget *parent = nullptr);

    QStringList chooseApps(const AppChooserRequest &request) override;

    void setParentWindow(QWidget *parent) { m_parent = parent; }

private:
    QWidget *m_parent;
};

} // namespace velmora
