#pragma once

#include <QObject>

class QMenu;

namespace velmora {

class AppModel;

// The language chooser inside a menu: follow the system (naming the language that resolves to),
// then each interface language by its native name; the chosen one is checked. Rebuilt each time
// the menu opens and whenever the model's preference changes; choosing a row goes to the model.
class LanguageMenuContent final : public QObject {
    Q_OBJECT

public:
    LanguageMenuContent(AppModel &model, QMenu *menu);

    void rebuild();

private:
    AppModel &m_model;
    QMenu *m_menu;
};

} // namespace velmora
