#pragma once

#include "PermissionRosterScope.h"

#include <QWidget>

namespace velmora {

class RosterSearchField;
class ScopePillBar;
class SelectAllButton;
class TopChromeCapsuleButton;

// The stage's row above its grid: the two roster scopes, the search field, select all (drag
// permissions with apps shown) and the button that opens the roster popover. It holds no state:
// it reports what the person does and shows what the stage gives it.
class RosterControlBar : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QString agentsTitle;
        QString allAppsTitle;
        PermissionRosterScope scope = PermissionRosterScope::agents;
        QString searchText;
        QString searchPlaceholder;
        QString clearSearchHelp;
        bool showsSelectAll = false;
        QString selectAllTitle;
        bool hasSelection = false;
        QString manageHelp;
        bool pinned = false;
    };

    explicit RosterControlBar(QWidget *parent = nullptr);

    void sync(const Inputs &inputs);

    ScopePillBar *scopePills() const { return m_pills; }
    RosterSearchField *searchField() const { return m_search; }
    SelectAllButton *selectAllButton() const { return m_selectAll; }
    TopChromeCapsuleButton *manageButton() const { return m_manage; }

signals:
    void scopePressed(PermissionRosterScope scope);
    void searchEdited(const QString &text);
    void selectAllPressed();
    void managePressed();

private:
    ScopePillBar *m_pills;
    RosterSearchField *m_search;
    SelectAllButton *m_selectAll;
    TopChromeCapsuleButton *m_manage;
};

} // namespace velmora
