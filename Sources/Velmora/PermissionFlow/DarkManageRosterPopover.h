#pragma once

#include "InstalledApp.h"

#include <QFrame>
#include <QHash>
#include <QSet>

class QVBoxLayout;

namespace velmora {

class AppModel;
class ManageRosterRow;
class PlainTextButton;
class RosterSearchField;

// Edits the agent roster (the model's agent shelf) from the stage: every installed app, in the
// model's order, with a mark on those on the shelf; a click adds or removes one and the popover
// stays open while the marks follow the model. It keeps only its search text; its rows are kept
// by app identity and updated in place.
class DarkManageRosterPopover : public QFrame {
    Q_OBJECT
public:
    explicit DarkManageRosterPopover(AppModel &model, QWidget *parent = nullptr);

    // Shows it under `anchor`, its right edge at the anchor's, kept on the anchor's screen.
    void popUnder(QWidget *anchor);

    QString query() const;
    void setQuery(const QString &query);
    ManageRosterRow *row(const QString &appID) const { return m_rows.value(appID); }
    QList<ManageRosterRow *> displayedRows() const;
    RosterSearchField *searchField() const { return m_search; }
    PlainTextButton *chooseOtherButton() const { return m_chooseOther; }
    PlainTextButton *resetButton() const { return m_reset; }

    static constexpr int popoverWidth = 276;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void scheduleSync();
    void sync();
    void toggle(ManageRosterRow *row);

    AppModel &m_model;
    RosterSearchField *m_search;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
    PlainTextButton *m_chooseOther;
    PlainTextButton *m_reset;
    QHash<QString, ManageRosterRow *> m_rows;
    QStringList m_order;
    bool m_syncScheduled = false;
};

} // namespace velmora
