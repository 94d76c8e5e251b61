#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// What the open panel shows.
struct AppChooserRequest {
    QString title;             // the panel's title
    QString prompt;            // the confirm button's text
    QString startDirectory;    // where the panel opens; the home folder when it does not exist
    bool operator==(const AppChooserRequest &) const = default;
};

// The open panel for application bundles (".app" folders). Modal, main thread only.
class AppChooser {
public:
    virtual ~AppChooser() = default;

    // The absolute paths chosen, in the panel's order (several may be chosen); empty when the
    // user cancelled. Bundles are not opened as folders; callers still check each path.
    virtual QStringList chooseApps(const AppChooserRequest &request) = 0;
};

} // namespace velmora
